#pragma once
// The piece array: every map square, city, unit, structure and mine of the
// world is one record of Gpiece, and its index is its identity everywhere.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PieceInfo {
    uint8_t Cat = 0;
    uint8_t Typ = 0;
    int32_t Loc = 0;
    uint8_t Own = 0;
    int16_t Str = 0;
    int16_t Spd = 0;
    int16_t Fue = 0;
    int16_t Val = 0;
    uint8_t Ord = 0;
    uint8_t Mis = 0;
    int32_t Des = 0;
    int32_t Pat = 0;
    std::string PatStr;
    int32_t Hnt = 0;
    bool Alv = false;
    int16_t Age = 0;
    int16_t Bat = 0;
    std::string Cry;
    uint8_t OcT = 0;
    int32_t OcI = 0;
    std::string PathStr;

    bool operator==(const PieceInfo&) const = default;
};

// Indexes 0 to glngGpieceUpperBound; index 0 exists and is never a piece.
inline std::vector<PieceInfo> Gpiece;

inline int32_t glngGpieceUpperBound = 0;
inline int16_t gintMapColumns = 0;
inline int16_t gintMapRows = 0;
inline int32_t glngNumOfSquares = 0;
inline uint8_t gbytTileSize = 32;
inline int32_t glngFirstCityIndex = 0;
inline uint8_t gbytTotNumOfCities = 0;
inline int32_t glngTotNumOfPieces = 0;
inline int32_t glngNextPieceIndex = 0;
inline int32_t glngLastUsedIndex = 0;
// A piece counter every start resets and the constructors keep.
inline int32_t glngPieceSlotCounter = 0;
inline int32_t glngGreenCapital = 0;
inline int32_t glngRedCapital = 0;
inline int32_t gCPI = 0;

// Checked access: an index outside the array throws, and the calling
// procedure's guard logs it.
inline PieceInfo& piece(int32_t index) { return Gpiece.at(static_cast<size_t>(index)); }

// The array's ranges: the squares 1 to squareCount(), then the cities from
// glngFirstCityIndex, then the units, mines and structures.
inline int32_t squareCount() { return int32_t{gintMapColumns} * gintMapRows; }
inline bool isOnMap(int32_t square) { return square >= 1 && square <= squareCount(); }
inline int32_t firstUnitIndex() { return glngFirstCityIndex + gbytTotNumOfCities; }
inline bool isCityIndex(int32_t index) { return index >= glngFirstCityIndex && index < firstUnitIndex(); }

namespace Cat {
inline constexpr uint8_t Dead = 0, Square = 1, CityOrStructure = 2, Land = 3, Air = 4, Sea = 5;
}

namespace Typ {
inline constexpr uint8_t Infantry = 1, Engineer = 2, Spy = 3, Artillery = 4, LiteTank = 5, HeavyTank = 6,
    Fighter = 7, Bomber = 8, HeavyBomber = 9, TransportChopper = 10, Appache = 11, TacticalMissile = 12,
    NuclearMissile = 13, Destroyer = 14, Submarine = 15, Transport = 16, InvasionCraft = 17, Cruiser = 18,
    AircraftCarrier = 19, Battleship = 20, IcbmSub = 21, Mine = 22, City = 23, AirBase = 24, OilRig = 25,
    Patriot = 26, NeutralCity = 27, Clear = 28, Forest = 29, Mountain = 30, Wasteland = 31, Water = 32,
    WaterOil = 33, LandOil = 34, Border = 35;
}

// Infantry to ICBM Sub: the types that move and fight.
inline bool isUnitType(uint8_t type) { return type >= Typ::Infantry && type <= Typ::IcbmSub; }

// The category of a unit or mine type: Land up to the Heavy Tank, Air up to
// the Nuclear Missile, Sea after.
inline uint8_t unitCategory(uint8_t type)
{
    if (type <= Typ::HeavyTank)
        return Cat::Land;
    return type <= Typ::NuclearMissile ? Cat::Air : Cat::Sea;
}

namespace Own {
inline constexpr uint8_t Green = 1, Red = 2, Neutral = 3;
}

namespace Ord {
inline constexpr uint8_t None = 1, Sentry = 2, Destination = 3, Repair = 4, Bombed = 5;
}

namespace Mis {
inline constexpr uint8_t None = 1, Patrol = 2, Explore = 3, Hunt = 4, Repair = 5, Waiting = 6, Darkness = 7,
    HullUp = 8, BuildRigs = 9, BuildPatriots = 10, RemoveDarkness = 11;
}

// Views of a map square: Mis is this machine's, Ord the other player's.
namespace View {
inline constexpr uint8_t Explored = 1, Unexplored = 7;
}

namespace OcT {
inline constexpr uint8_t Empty = 1, Unit = 2, Container = 3, City = 4;
}

// OcI 1 means no piece on top: square 1 is never an occupant.
inline constexpr int32_t NoOccupant = 1;

namespace Dir {
inline constexpr uint8_t Same = 0, NW = 1, N = 2, NE = 3, E = 4, SE = 5, S = 6, SW = 7, W = 8;
}

int32_t GetMaxGpieceArraySizeF();
// The same bound for a map of columns x rows, from the sizes alone (for the
// file readers, which check a file before the game takes its sizes).
inline int32_t pieceArrayBound(int32_t columns, int32_t rows) { return columns * rows + 4 * columns + 200; }

// Whatever changes the map's shape for movement (a square's terrain, a city
// placed, a new piece array) says so here, so what is derived from the shape
// (the seas of ai/water_regions.h) is derived again before it is used.
void terrainChanged();
uint64_t terrainChangeCount();

int16_t GetICIF(int32_t piece);
int32_t GetGpieceIndex(int16_t image);
int32_t GetGindexFromImageLocationF(int32_t piece);
