#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The one-player starts, run by the main window's load: a new random world,
// a saved game and a player-made map. All three run one frame: progress
// window, first step, initialize, build, controls enabled, preferences,
// progress window closed, set-up windows let go, shared timer armed.

void NewGame1PlayerP();
void ResumeGame1PlayerP();
void NewGame1PlayerFromMapP();

// The build steps of the two file starts (setup/paint_from_file.cpp): they
// bring a world read from a file onto the screen. The saved game shows what
// the player saw when saving; the map starts dark around this side's pieces.
void ResumeGame1PlayerBuildMapP();
void NewGame1PlayerFromMapBuildMapP();

// The parts of those build steps the network's file start shares. The side
// panel's day, funds and income captions.
void showStartLabelsP(const char* procedureName);
// The income bars. A saved game's are drawn as play drew them: each side's
// income after its capital's efficiency, which the saved incomes (taken
// before it) are not. A map's measure the incomes it brought against all
// the cities hold.
void showFileIncomeBarsP(bool savedGame);
// One image per live piece from the first city on, at its square, hidden,
// with its picture composed, then body for it; the progress bar counts every
// piece under progressText, unless that is empty.
void loadPieceImagesP(const char* procedureName, const std::string& progressText,
                      const std::function<void(int32_t)>& body);
// The piece is the one its square shows on top.
bool isTopPiece(int32_t piece);
// Only the top piece of a square shows: every live unit beneath one is hidden.
void hideUnitsBeneathTopP();
// Every live top piece chosen is shown in front, and the darkness around it
// lifted and its neighbours sighted, without the sighting sound.
void showAndLightPiecesP(const char* procedureName, const std::function<bool(int32_t)>& chosen);
