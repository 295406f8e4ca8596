#include "network/frm_connect.h"

#include "setup/game_state.h"

// Completed with the network game.
void ResumeGame2PlayerNetMasterP() {}
void ResumeGame2PlayerNetSlaveP() {}
