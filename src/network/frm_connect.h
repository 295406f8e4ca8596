#pragma once
// The two-player set-up dialog, as the setup screen and the resume road
// reach it.

// Set when the dialog was cancelled or its settings could not be read.
inline bool gbolConnectCancelled = false;

// Shows frmConnect modally (network/frm_connect_form.h); on closing it leaves
// gbytGameType, gbolIsMaster, gbytMyPlayerNumber, the port, the address and
// the secret number for the chosen side, or gbolConnectCancelled.
void showFrmConnect();
