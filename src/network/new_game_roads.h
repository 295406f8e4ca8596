#pragma once
// The two start roads of a new network game, run by the main window's load:
// the master connects, generates and sends the world, paints its own and
// starts the turn loop; the slave listens, digs its water, and builds the
// rest of its world in the receiver as the master's messages arrive.

#include "model/pieces.h"

#include <cstdint>

void NewGame2PlayerNetMasterP();
void NewGame2PlayerNetSlaveP();
// The slave's road once the master's settings are in: its map of water,
// then message 14.
void NewGame2PlayerNetSlaveAfterSettingsP();
// The master's world transfer: one 12 per row, then 17 and 26.
void NewGame2PlayerNetMasterBuildSlaveP();

// Lets events run until flag is set; false when the start failed meanwhile.
bool waitForStartFlag(const bool& flag);

// The master's steps both of its roads share (a new world, or one from a
// file). The first: the progress window, and the main window laid out for
// play, under the road's procedure name.
void masterShowConnectingP(const char* procedureName);
// Connects to the slave as the connection dialog left it; false when no
// connection stands, the program then being ended.
bool masterConnectP();
// Waits for the slave's water (14), after which the slave's readiness is
// what counts; false when the start failed meanwhile.
bool masterAwaitSlaveOceansP(const char* procedureName);
// A square's value as its row (12, 57) carries it: two digits. A larger one
// (balanced oil) follows the row in the square's whole record (34), sent by
// sendWideSquareRecordsP, so no field of the row shifts and both machines
// hold the same value.
int16_t rowValue(const PieceInfo& square);
void sendWideSquareRecordsP(int32_t row);
// Message 26: the names of the cities.
void sendCityNamesP();
// Once the slave has painted its world: the master's name (18), play
// started, the set-up windows gone and the game loop's first tick armed.
void masterStartPlayP(const char* procedureName);
