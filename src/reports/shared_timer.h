#pragma once
// The main window's shared timer tmrShared does one job at a time; this
// names it. 2: the chat button blinks; 4: the end credits run; 5: the next
// tick starts the game loop; 6: it starts a replay. Any other value: no job.

#include <cstdint>

namespace SharedTimerMode {
inline constexpr uint8_t BlinkChat = 2;
inline constexpr uint8_t Credits = 4;
inline constexpr uint8_t StartGame = 5;
inline constexpr uint8_t WatchMovie = 6;
}

inline uint8_t gbytSharedTimerMode = 0;

// Arms the blink of "Read/Clear Message" for a chat text received. While a
// start of the game loop or a replay waits for its tick, the blink begins
// with that tick instead, so the start is never lost.
void armChatBlinkP();

// The other side ended its turn while a start of the game loop still waited
// for its tick: that end has run the loop, which starts once only, so the
// waiting start is dropped (a blink owed to a chat begins instead).
void dropWaitingGameStartP();
