#pragma once
// The information window frmMessage, as the rest of the game drives it: set
// the inputs, then show the window modally or modeless; after a modal
// showing, read the answers. The window reads its inputs once, when it
// loads, and never resets them: each keeps the previous message's value
// until a caller changes it.

#include <cstdint>
#include <string>

class QDialog;

// ---- Inputs ----
inline std::string gstrMessageCaption;
// Also the text of many message boxes elsewhere.
inline std::string gstrMessageText;
// A piece type code 1 to 35 or a picture-only code 36 to 46; must fit a byte.
inline int16_t gintMessagePicture = 0;
// 1 Green, 2 Red, 3 neutral (0 with the picture-only codes).
inline uint8_t gbytMessageOwner = 0;
// Frames of the picture's animation; 0 is a still picture.
inline uint8_t gbytMessageFrames = 0;
inline bool gbolHideMessageOk = false;
// The small window, while a game or replay file is being written.
inline bool gbolIsSaving = false;
// The piece (or square) the picture stands for; a click on the picture
// lists the pieces on its square.
inline int32_t glngMessagePiece = 0;

// ---- Outputs ----
// Set by "Activate Unit"; the caller clears it after reading it.
inline bool gbolActivateChosen = false;
// The piece of the list row last pressed (also written by the loading screen).
inline int32_t glngChosenPiece = 0;

// Loads the window with the inputs as they stand and waits until it closes.
// A window still on the screen holds another message: shown beside the map
// it gives way, shown modal it waits for its answer beside this one.
void showMessageWindowModal();
// The window as showMessageWindowModal shows it next, loaded with the inputs
// as they stand.
QDialog& loadedMessageWindow();
// Loads the window and shows it without waiting, with the focus, as a
// window the player asked for; the caller keeps working and closes it with
// unloadMessageWindow(). A window still on the screen is dealt with as
// showMessageWindowModal does.
void showMessageWindowModeless();
// The window a save keeps up while it writes: the saving picture's eight
// frames, no OK button, shown without waiting. A menu the player has open
// stays open.
void showSavingWindow(const std::string& caption, const std::string& text);
// Writes over what the load put in the caption or the message, and shows the
// change at once (for callers that keep working while the window is up).
// A window that is not loaded is loaded first.
void setMessageWindowCaption(const std::string& caption);
void setMessageWindowText(const std::string& text);
// Closes the window if it is loaded.
void unloadMessageWindow();
bool isMessageWindowLoaded();
