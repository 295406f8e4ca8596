#pragma once
// What a new network game's start adds to the message catalogue: the city
// names' escape, and the receivers of the start's messages.

#include <cstdint>
#include <string>
#include <vector>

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

// A start message that could not even be read: when it is the part of the
// world this machine waits for now, the start cannot go on.
void failStartOnDamagedWorld(const std::string& text, const std::string& why);

// Ends a network start that cannot go on: the player is told why, and
// DataInP ends the program once it has logged the refusal. The roads stop
// waiting; nothing more of the world is built.
void failNetworkStart(const std::string& why);
