#pragma once
// The setup screen's choices: filled before the main window loads and read by
// the start variants, the world generator and the per-game initialization.
// Game type, master flag, player number, tile size and map size live with the
// game state and the piece array (setup/game_state.h, model/pieces.h).

#include <cstdint>
#include <string>

// 0 a new world (Play A Game, Map Maker), 1 a world from a file (saved game;
// a map against a human), 2 a map against the computer.
inline uint8_t gbytStartMode = 0;
// 1 to 10 against the computer, 0 against a human.
inline uint8_t gbytSkillLevel = 1;
// 0 Xtra Low, 1 Low, 2 Medium, 3 High, 4 Random, 5 a world from a file.
inline uint8_t gbytLandDensity = 4;
// 1 Low, 2 Medium, 3 High, 4 Random.
inline uint8_t gbytCityDensity = 4;
// The name typed on the setup screen, and the two sides' names.
inline std::string gstrSetupName;
inline std::string gstrPlayer1Name;
inline std::string gstrPlayer2Name;
// "Play A Map" with the Human opponent.
inline bool gbolPlayMapWithHuman = false;
// The game was started from a player-made map.
inline bool gbolPlayAMapChosen = false;
// "World Visible": no darkness over unexplored squares.
inline bool gbolIsAllTerrainVisible = false;
// "Economic And Oil Balanced World".
inline bool gbolIsEconomicBalancingOn = false;
// The hidden switch: every piece shown, no hiding of unseen enemy pieces.
inline bool gbolAllPiecesVisible = false;
// The intro has run in this program run.
inline bool gbolIntroPlayed = false;
