#pragma once
// A recorded game's frames as the replay player walks them: the storage side
// fills them from the replay file and writes rows with the same action codes;
// the replay display only reads them.

#include <cstdint>
#include <vector>

struct MovieFrameInfo {
    int32_t fldIndex = 0;
    uint8_t fldType = 0;
    uint8_t fldOwner = 0;
    uint8_t fldAlive = 0;
    uint8_t fldZorder = 0;
    int32_t fldLocation = 0;
    int32_t fldDayNumber = 0;
    uint8_t fldActionCode = 0;
    int32_t fldSpecial = 0;
};

// Replay action codes of a row.
namespace MovieAction {
inline constexpr uint8_t Placed = 0;        // placed or moved
inline constexpr uint8_t Destroyed = 1;
inline constexpr uint8_t Hit = 2;
inline constexpr uint8_t NuclearTarget = 3;
inline constexpr uint8_t PatriotShot = 4;   // special: the missile's square
inline constexpr uint8_t MissileRemoved = 5;
inline constexpr uint8_t SquareTerrain = 6; // index and location: the square
} // namespace MovieAction

// Entries 1 .. glngMovieLastFrame (entry 0 unused): frames 1 .. S are the
// map squares (only fldType, the terrain code), the rest the events.
inline std::vector<MovieFrameInfo> gMovieFrames;
inline int32_t glngMovieLastFrame = 0;
// The square of the recording side's capital, where the replay opens.
inline int32_t glngMovieViewPiece = 0;
