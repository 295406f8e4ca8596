#pragma once
// The main window's play controls switched off while a start builds or
// receives the world, and on again when it is ready.

// Disables the buy pictures and button, the radar and its button, the chat
// buttons, the info bar, the chat box, both scroll bars and the File,
// Reports, Orders, Preferences and Help menus; hides the map view.
void ConnectionDisableControlsP();
// Enables all of them but the buy button and the window again, shows the map
// view, sets the info bar's height to 34 and shows the chat controls in a
// network game, hides them in any other. From then on the remembered menu
// choices are written when changed.
void ConnectionEnableControlsP();
