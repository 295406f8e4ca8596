#pragma once
// What saving and resuming a game keep beside the piece array.

#include <cstdint>
#include <string>
#include <vector>

// Set by the turn driver around an autosave: no dialog, Autosave.tvg.
inline bool gbolIsAutoSaving = false;
// The name last chosen in the save dialog, its next default.
inline std::string gstrLastGameFile;

// In a resumed game against the computer: the computer's pieces whose images
// were shown when it was saved (entries 1 to the count; entry 0 unused).
inline int16_t gintShownPieceCount = 0;
inline std::vector<int32_t> glngShownPieces;
