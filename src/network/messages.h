#pragma once
// One builder for every message the two machines exchange. Each writes its
// code's layout (network/messages_layout.h): the two-digit code, the fields
// in order and the end mark; Nd fields are zero-padded to N digits.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PieceInfo;

// Zero-padded decimal of at least width digits; a negative number keeps its
// sign in front of the padding, a wider number keeps all its digits.
std::string zeroPadded(int64_t value, int width);

// "10": the chat line.
std::string chatMessage(const std::string& line);
// "11": columns(3) economic balancing, all terrain visible (flags) start
// mode(1) master's secret number(5) playing a map with a human (flag).
std::string gameSettingsMessage(int16_t columns, bool balancing, bool allVisible, uint8_t startMode,
                                int16_t masterSecret, bool mapWithHuman);
// One square of a row of 12 and of 57.
struct TerrainEntry {
    int32_t index;
    uint8_t Typ;
    int16_t Val;
};
// "12": row(3), then index(5) Typ(2) Val(2) for each square of the row.
std::string newTerrainRowMessage(int16_t row, const std::vector<TerrainEntry>& squares);
// "14", "52", "60": no fields.
std::string oceansDugMessage();
std::string slaveReadyMessage();
std::string invalidSecretMessage();
// "15": the progress value; "16": a row text. Neither has a sender in play.
std::string progressValueMessage(int32_t value);
std::string masterRowMessage(const std::string& row);
// One city of 17: square(5) Val(3).
struct CityEntry {
    int32_t Loc;
    int16_t Val;
};
// "17": the highest piece index(5), then one entry per city.
std::string newCitiesMessage(int32_t totNumOfPieces, const std::vector<CityEntry>& cities);
// A text as the messages carry it between the two machines, and as both
// machines then hold it: UTF-8, a peer's one-byte letters read as the
// letters they are, and one "?" for each character no message carries (a
// control character, and "~", which the end mark and the separator of the
// player names are built of) or that would turn the writing around it (a
// direction embedding, override or isolate). A text in this form is its own
// carried form.
std::string carriedText(std::string_view text);
// A player name or a map's author as both machines hold it: carried, then
// cut as the 15-byte field of a saved game or a map file holds it. The name
// shown in play is then the one a save gives back, and a master whose names
// come from an earlier build's files holds what the slave receives.
std::string carriedName(std::string_view text);
// "18": the sender's player name, as the messages carry it.
std::string playerNameMessage(const std::string& name);
// "19": sprite code(2) top(4) left(4) index(5) owner(1).
std::string pieceImageMessage(uint8_t spriteCode, int16_t top, int16_t left, int32_t index, uint8_t owner);
// "20": index(5) Typ(2) Cat(1) Loc(5) Own(1) Str(2) Spd(2) Val(3) Ord(1) Mis(1) Hnt(1).
std::string pieceCreatedMessage(int32_t index, uint8_t Typ, uint8_t Cat, int32_t Loc, uint8_t Own, int16_t Str,
                                int16_t Spd, int16_t Val, uint8_t Ord, uint8_t Mis, int32_t Hnt);
// "21": piece(5) the square it stands on now(5).
std::string unitMovedMessage(int32_t piece, int32_t square);
// "22": no fields.
std::string endTurnMessage();
// "23": attacker(5) defender(5) roll(2) hit number(2) city bombing (flag) distance(1).
std::string attackResultMessage(int32_t attacker, int32_t defender, uint8_t roll, int16_t hitNumber, bool cityBombing,
                                int16_t distance);
// "24": piece(5) key(2), the key always 83 (S).
std::string sentryOrderMessage(int32_t piece);
// "25": current piece(5) walk index(5).
std::string currentUnitMessage(int32_t piece, int32_t walkIndex);
// "26": the city names joined by "-".
std::string cityNamesMessage(const std::string& joinedNames);
// "27": index(5) Mis(2).
std::string missionMessage(int32_t index, uint8_t Mis);
// "28": piece(5).
std::string activateUnitMessage(int32_t piece);
// "29": index(5) choice(2), then the structure's name ("" for terrain).
std::string buildMessage(int32_t index, uint8_t choice, const std::string& name);
// "30": container index(5), then its cargo string.
std::string cargoMessage(int32_t container, const std::string& cargo);
// "31": victim(5) bomber(5) city(5).
std::string cityBombedMessage(int32_t victim, int32_t bomber, int32_t city);
// "32" / "33": the balance, unpadded, as the whole payload.
std::string ownFundsMessage(int32_t balance);
std::string yourFundsMessage(int32_t balance);
// "34": the whole record: index(5) Cat(1) Typ(2) Loc(5) Own(1) Str(2) Spd(2)
// Fue(2) Val(3) Ord(1) Des(5) Pat(5) Hnt(5) alive(1) Age(4) Bat(5) OcT(1)
// OcI(5), then Cry as the rest.
std::string pieceRecordMessage(int32_t index, const PieceInfo& p);
// "35": the square left(5) its top piece before the step(5).
std::string departureMessage(int32_t square, int32_t occupant);
// "36": the aircraft out of fuel(5) the target of its step(5).
std::string unitLostMessage(int32_t aircraft, int32_t target);
// "37": missile(5) target(5).
std::string nuclearBlastMessage(int32_t missile, int32_t target);
// "38": missile(5) city(5); "42": missile(5) unit(5).
std::string cruiseMissileCityMessage(int32_t missile, int32_t city);
std::string cruiseMissileUnitMessage(int32_t missile, int32_t target);
// "39": missile(5) Patriot battery(5).
std::string patriotKillMessage(int32_t missile, int32_t shooter);
// "40": piece(5).
std::string waitOrderMessage(int32_t piece);
// "41": ship(5) mine(5).
std::string mineBlastMessage(int32_t ship, int32_t mine);
// "43": current unit(5) target piece(5) the piece removed(5).
std::string killUnitMessage(int32_t current, int32_t target, int32_t removed);
// "44": index(5); "45": "2" live there, "3" free.
std::string indexQueryMessage(int32_t index);
std::string indexReplyMessage(bool live);
// "46": piece(5).
std::string visibilityCheckMessage(int32_t piece);
// "48", "49": no fields.
std::string surrenderMessage();
std::string surrenderAcknowledgedMessage();
// "50": index(5).
std::string pieceDiedMessage(int32_t index);
// "51": maximum(5) value(5), then the progress text.
std::string masterProgressMessage(int32_t max, int32_t value, const std::string& text);
// "53": 1 a test, 2 the answer to one.
std::string connectionTestMessage(uint8_t step);
// "54": square(5).
std::string darknessRemovedMessage(int32_t square);
// "55": type(2) column(1) value(4).
std::string statisticMessage(uint8_t type, uint8_t column, int16_t value);
// "56": the slave's secret number(5).
std::string secretNumberMessage(int16_t slaveSecret);
// One square of 57: index(5) Typ(2) Val(2) the other side's view(1) OcT(1) OcI(5).
struct SavedTerrainEntry {
    int32_t index;
    uint8_t Typ;
    int16_t Val;
    uint8_t view;
    uint8_t OcT;
    int32_t OcI;
};
// "57": row(3), then one entry per square of the row.
std::string savedTerrainRowMessage(int16_t row, const std::vector<SavedTerrainEntry>& squares);
// "58": the slave's game id, unpadded.
std::string slaveGameIdMessage(int32_t gameId);
// Joins the two player names at the end of message 59.
inline constexpr std::string_view kPlayerNamesSeparator = "~23~";
// "59": the 22 header fields and the 156 counters of the saved game's
// state, in the layout's order, then the two names joined by "~23~".
std::string savedGameStateMessage(const std::vector<int64_t>& headerAndCounters, const std::string& names);
// "61", "62": the game version.
std::string versionMessage(int32_t version);
std::string versionReplyMessage(int32_t version);
// "63": the remaining Invasion Craft allowance(5); "64": the one to restore(5).
std::string allowanceReportMessage(int16_t allowance);
std::string allowanceRestoreMessage(int16_t allowance);
// "65": amount(3) percent(2).
std::string theftMessage(int32_t amount, int16_t percent);
// "66": the map's author.
std::string mapAuthorMessage(const std::string& author);
