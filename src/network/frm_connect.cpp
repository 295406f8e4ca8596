#include "network/frm_connect.h"

#include "setup/game_state.h"

void showFrmConnect()
{
    // Completed with the network game: a Cancel, as the dialog's own
    // "Cancel" leaves it.
    gbytGameType = GameType::OnePlayer;
    gbolConnectCancelled = true;
}

// Completed with the network game.
void NewGame2PlayerNetMasterP() {}
void NewGame2PlayerNetSlaveP() {}
void ResumeGame2PlayerNetMasterP() {}
void ResumeGame2PlayerNetSlaveP() {}
