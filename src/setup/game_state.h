#pragma once
// What kind of game this is and who this machine plays: set by the setup
// screen and the start steps before and while a world is built.

#include <cstdint>

namespace GameType {
inline constexpr uint8_t OnePlayer = 1, Network = 3, PlayByMail = 4, MapMaker = 5;
}

inline uint8_t gbytGameType = 0;
inline bool isNetworkGame() { return gbytGameType == GameType::Network; }
// True on the machine that hosts the game, and in every one-player game.
inline bool gbolIsMaster = true;
// 1, or 2 on the joining machine of a network game.
inline uint8_t gbytMyPlayerNumber = 1;
// True once the world is built or received and play has begun.
inline bool gbolIsGameStarted = false;
