#pragma once

// Replay recording is on for this game; only a saved game can switch it on,
// from its file.
inline bool gbolMovieRecording = false;
