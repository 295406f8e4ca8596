#pragma once
// The two-player set-up dialog and the network start variants, as the setup
// screen and the main window's load reach them. The starts are completed
// with the network game; until then they do nothing.

// Set when the dialog was cancelled or its settings could not be read.
inline bool gbolConnectCancelled = false;

// Shows frmConnect modally (network/frm_connect_form.h); on closing it leaves
// gbytGameType, gbolIsMaster, gbytMyPlayerNumber, the port, the address and
// the secret number for the chosen side, or gbolConnectCancelled.
void showFrmConnect();

void ResumeGame2PlayerNetMasterP();
void ResumeGame2PlayerNetSlaveP();
