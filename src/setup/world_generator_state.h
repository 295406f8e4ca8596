#pragma once
// The world generator's working state. The per-game initialization prepares
// the start-square register, the generator fills the rest, and the balancing
// pass reads the capitals' corners afterwards.

#include <cstdint>
#include <vector>

// Corners of the map, counted clockwise from the top left.
namespace Corner {
inline constexpr uint8_t TopLeft = 1, TopRight = 2, BottomRight = 3, BottomLeft = 4;
}

// Columns x rows.
inline int32_t TotalSquares = 0;
// Walk steps to take, and taken so far; a square walked twice counts twice.
inline int32_t LandTarget = 0;
inline int32_t LandSteps = 0;
// The square the current walk stands on; the oil and city loops reuse it for
// their candidate square.
inline int32_t WalkSquare = 0;
// The offset of the next walk step.
inline int16_t StepOffset = 0;
// The terrain of the last land square drawn.
inline uint8_t LandTile = 0;
// The answer of BuildingMapUsedSpaceP.
inline bool IsStartSquareUsed = false;
// The start squares of this generation's walks: entries 1 to
// StartSquareCount - 1 are taken, entry StartSquareCount is the free slot the
// next new start fills (entry 0 unused).
inline std::vector<int32_t> StartSquareList;
inline int32_t StartSquareCount = 0;
// True until Green's capital is placed.
inline bool IsFirstCapital = true;
inline uint8_t GreenCapitalCorner = 0;
inline uint8_t RedCapitalCorner = 0;

// The counts the generator aims at: neutral city sites, and of them the
// island and inland cities, and the oil fields.
inline int16_t gintNumOfCitySites = 0;
inline int16_t gintNumOfIslandCities = 0;
inline int16_t gintNumOfInlandCities = 0;
inline int16_t gintNumOfOilWells = 0;
