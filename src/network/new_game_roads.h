#pragma once
// The two start roads of a new network game, run by the main window's load:
// the master connects, generates and sends the world, paints its own and
// starts the turn loop; the slave listens, digs its water, and builds the
// rest of its world in the receiver as the master's messages arrive.

void NewGame2PlayerNetMasterP();
void NewGame2PlayerNetSlaveP();
// The slave's road once the master's settings are in: its map of water,
// then message 14.
void NewGame2PlayerNetSlaveAfterSettingsP();
// The master's world transfer: one 12 per row, then 17 and 26.
void NewGame2PlayerNetMasterBuildSlaveP();

// Lets events run until flag is set; false when the start failed meanwhile.
bool waitForStartFlag(const bool& flag);
