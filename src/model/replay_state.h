#pragma once

#include <cstdint>

// Replay recording is on for this game; only a saved game can switch it on,
// from its file.
inline bool gbolMovieRecording = false;

// A replay is being watched (set by the replay start); the integrity total
// is then 0.
inline bool gbolWatchingMovie = false;

// The replay player's state: 0 first start, 1 playing, 2 paused, 3 stopped.
namespace MovieState {
inline constexpr int16_t FirstStart = 0, Playing = 1, Paused = 2, Stopped = 3;
}
inline int16_t gintMovieState = 0;
// Set by Stop: the next start rebuilds the sprites.
inline bool gbolMovieStopped = false;
// The frame the next start plays first.
inline int32_t glngMovieResumeFrame = 0;
// Seconds waited before each paced event, 0 to 1 in steps of 0.05.
inline float gsngMovieDelay = 0.4f;
