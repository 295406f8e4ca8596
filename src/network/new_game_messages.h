#pragma once
// The messages of a new network game's start: settings, version, the
// slave's water and readiness, the master's progress, the world's rows,
// cities and names, the secret number and the player names. Each text is the
// two-digit code, fixed-position fields and the end mark.

#include <cstdint>
#include <string>
#include <vector>

// The version both machines must run; the saved-game file carries it too.
inline constexpr int16_t kGameVersion = 200;

// "11": columns(3) balancing flag, all-visible flag, start mode(1),
// the master's secret number(5), play-a-map flag.
std::string gameSettingsMessage(int16_t columns, bool balancing, bool allVisible, uint8_t startMode,
                                int16_t masterSecret, bool mapWithHuman);
// One square of a row of 12.
struct TerrainEntry {
    int32_t index;
    uint8_t Typ;
    int16_t Val;
};
// "12": row(3), then index(5) Typ(2) Val(2) for each square of the row.
std::string newTerrainRowMessage(int16_t row, const std::vector<TerrainEntry>& squares);
// "14", "52": no fields.
std::string oceansDugMessage();
std::string slaveReadyMessage();
// One city of 17: square(5) Val(3).
struct CityEntry {
    int32_t Loc;
    int16_t Val;
};
// "17": the highest piece index(5), then one entry per city.
std::string newCitiesMessage(int32_t totNumOfPieces, const std::vector<CityEntry>& cities);
// "18": the sender's player name.
std::string playerNameMessage(const std::string& name);
// "26": the city names joined by "-".
std::string cityNamesMessage(const std::string& joinedNames);
// "51": maximum(5) value(5), then the progress text.
std::string masterProgressMessage(int32_t max, int32_t value, const std::string& text);
// "56": the slave's secret number(5).
std::string secretNumberMessage(int16_t slaveSecret);
// "61", "62": the game version.
std::string versionMessage(int32_t version);
std::string versionReplyMessage(int32_t version);

// The names of 26 joined by "-". A "-" or "\" inside a name travels escaped
// by "\", so "Hed-Nacu" crosses whole.
std::string joinCityNames(const std::vector<std::string>& names);
// Splits the names back; false when the text ends inside an escape.
bool splitCityNames(const std::string& joined, std::vector<std::string>& names);

namespace datain {
class Fields;

// The receiving side (network/new_game_messages_in.cpp). Each takes its
// message only in this machine's role and start phase.
void receiveGameSettings(const Fields& f);   // 11
void receiveTerrainRow(const Fields& f);     // 12
void receiveOceansDug(const Fields& f);      // 14
void receiveProgressValue(const Fields& f);  // 15
void receiveNewCities(const Fields& f);      // 17
void receivePlayerName(const Fields& f);     // 18
void receiveCityNames(const Fields& f);      // 26
void receiveMasterProgress(const Fields& f); // 51
void receiveSlaveReady(const Fields& f);     // 52
void receiveSecretNumber(const Fields& f);   // 56
void receiveVersion(const Fields& f);        // 61
void receiveVersionReply(const Fields& f);   // 62
} // namespace datain

// Ends a network start that cannot go on: the player is told why, and the
// program ends. The roads stop waiting; nothing more of the
// world is built.
void failNetworkStart(const std::string& why);
