#pragma once
// The replay file (.tvv): a recorded game's rows of tblMovies turned into one
// binary file at the game's end, and read back into the frame array the
// replay player walks. Little-endian; the header, one terrain byte per
// square, then one 15-byte event record per frame after the squares.

#include "model/replay_frames.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The name last given to a replay file, offered again by the next save.
inline std::string gstrLastMovieFile;

// What the file's header holds besides the frame count.
struct MovieFileHeader {
    int32_t rows = 0;
    int32_t columns = 0;
    int32_t totalPieces = 0;
    bool allTerrainVisible = false;
    int32_t capitalSquare = 0;
};

// The file of a game whose recorded rows (in recording order, the squares'
// terrain rows first) are `frames` (entry 0 unused, as in gMovieFrames).
// Throws Overflow where a value passes the format's limits (a side over 255,
// an index, square or special over 32767) and a run-time error when there
// are fewer rows than squares.
std::string movieFileBytes(const MovieFileHeader& header, const std::vector<MovieFrameInfo>& frames);

// A replay file's header and frames, checked whole before anything is kept:
// sizes against the file's length, every square, index and code in range.
// Throws a run-time error naming what is wrong.
struct MovieFile {
    MovieFileHeader header;
    std::vector<MovieFrameInfo> frames; // entry 0 unused
};
MovieFile readMovieFileBytes(const std::string& bytes);

// Writes the replay file of the current game (glngGameId) from its rows and
// deletes them once the file is complete.
void MovieBuildMovieFileP();
// Reads the replay file at path into gMovieFrames and the map globals; a bad
// file throws and leaves them as they were.
void LoadMovieStartingMapP(const std::filesystem::path& path);
