#pragma once

// Set when this machine sent its surrender notice to the other machine in a
// network game; only then is an acknowledgement taken.
inline bool gbolSurrenderNoticeSent = false;

// The local side gives up: its capital falls and the game ends.
void SurrenderP();
