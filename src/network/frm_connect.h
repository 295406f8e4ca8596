#pragma once
// The two-player set-up dialog and the network start variants, as the setup
// screen and the main window's load reach them. Completed with the network
// game: until then the dialog answers as a Cancel and the starts do nothing.

// Set when the dialog was cancelled or its settings could not be read.
inline bool gbolConnectCancelled = false;

// Shows frmConnect modally; on closing it leaves gbytGameType, gbolIsMaster
// and gbytMyPlayerNumber for the chosen side, or gbolConnectCancelled.
void showFrmConnect();

void NewGame2PlayerNetMasterP();
void NewGame2PlayerNetSlaveP();
void ResumeGame2PlayerNetMasterP();
void ResumeGame2PlayerNetSlaveP();
