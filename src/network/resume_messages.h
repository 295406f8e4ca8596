#pragma once
// The slave's side of a network game whose world comes from a file (a saved
// game resumed, or a player-made map against a human): the master streams
// the author (66), the game's state (59), the allowance (64), one row of
// squares at a time (57), every piece's record (34, 27) and the city names
// (26). Each message is checked whole before anything of it is stored, and
// the world is checked whole before it is built: a world that does not hold
// together ends the start, and the slave never plays on it.

#include <optional>
#include <string>

namespace datain {
class Fields;

void receiveMapAuthor(const Fields& f);       // 66
void receiveSavedGameState(const Fields& f);  // 59
void receiveAllowanceRestore(const Fields& f); // 64
void receiveSavedTerrainRow(const Fields& f); // 57
// 34 and 27 while the slave takes the master's saved world.
bool isResumeTransfer();
void receiveSavedPieceRecord(const Fields& f);
void receiveSavedMission(const Fields& f);
// 26 of the stream: the names, then the rebuild and the slave's final step.
void receiveSavedCityNames(const Fields& f);
} // namespace datain

// What is wrong with the world the stream left in the piece array, or nothing
// when it holds together: every live piece on a square, every square's top
// piece a live piece standing there (or none), every cargo list naming live
// riders on its container's square, both capitals live cities.
std::optional<std::string> resumedWorldFaultF();
