#include "model/rules.h"

#include "model/error_log.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <array>

namespace {

// One row per type code 1 to 27, as GatherPieceDataP reads it. Fuel 1 is the
// value a type without fuel keeps; moveSound 0 means the move sound is not
// touched (mines, cities and structures).
struct TypeRules {
    const char* name;
    uint8_t strength, speed, fuel, damage, range;
    int16_t moveSound, attackSound;
};

constexpr std::array<TypeRules, 28> kTypeRules{{
    {"", 0, 0, 0, 0, 0, 0, 0},
    {"Infantry", 2, 2, 1, 2, 1, 17, 27},
    {"Engineer", 2, 2, 1, 1, 1, 17, 28},
    {"Spy", 2, 2, 1, 1, 1, 18, 28},
    {"Artillery", 3, 4, 1, 2, 2, 20, 29},
    {"Lite Tank", 4, 4, 1, 2, 1, 20, 30},
    {"Heavy Tank", 6, 4, 1, 2, 1, 20, 31},
    {"Fighter", 3, 9, 27, 2, 1, 21, 32},
    {"Bomber", 3, 8, 24, 2, 1, 21, 33},
    {"Heavy Bomber", 3, 7, 35, 2, 1, 21, 34},
    {"Transport Chopper", 3, 7, 14, 2, 1, 22, 35},
    {"Appache'", 3, 7, 21, 2, 1, 22, 35},
    {"Tactical Missile", 1, 8, 24, 6, 1, 23, 43},
    {"Nuclear Missile", 1, 11, 33, 24, 1, 23, 40},
    {"Destroyer", 12, 6, 1, 2, 1, 24, 37},
    {"Submarine", 7, 4, 1, 2, 1, 25, 36},
    {"Transport", 7, 4, 1, 2, 1, 19, 37},
    {"Invasion Craft", 14, 5, 1, 2, 1, 19, 37},
    {"Cruiser", 18, 4, 1, 3, 1, 19, 38},
    {"Aircraft Carrier", 18, 4, 1, 2, 1, 19, 38},
    {"Battleship", 24, 4, 1, 4, 2, 19, 38},
    {"ICBM Sub", 7, 4, 1, 2, 1, 25, 36},
    {"Mine", 1, 0, 1, 6, 1, 0, 37},
    {"City", 10, 0, 1, 2, 1, 0, 39},
    {"Air Base", 10, 0, 1, 2, 1, 0, 39},
    {"Oil Rig", 10, 0, 1, 2, 1, 0, 39},
    {"Patriot", 10, 0, 1, 2, 1, 0, 39},
    {"Neutral City", 5, 0, 1, 2, 1, 0, 39},
}};

bool hasRow(int32_t type) { return type >= 1 && type <= 27; }

int32_t resolveType(int32_t piece, const OptionalType& type)
{
    return type ? *type : int32_t{::piece(piece).Typ};
}

bool isCapital(int32_t piece) { return piece == glngGreenCapital || piece == glngRedCapital; }

// The capacity both capacity getters share; the carrier is where they part.
uint8_t sharedCapacity(int32_t type)
{
    switch (type) {
    case Typ::TransportChopper: return 3;
    case Typ::Transport: return 8;
    case Typ::InvasionCraft: return 16;
    case Typ::AircraftCarrier: return 10;
    case Typ::IcbmSub: return 6;
    case Typ::AirBase: return 48;
    default: return 0;
    }
}

} // namespace

uint8_t GetWeightF(uint8_t type)
{
    return guardF("GetWeightF", uint8_t{1}, [&]() -> uint8_t {
        switch (type) {
        case Typ::Artillery:
        case Typ::LiteTank:
        case Typ::Bomber:
        case Typ::NuclearMissile: return 2;
        case Typ::HeavyTank: return 4;
        case Typ::HeavyBomber: return 14;
        default: return 1;
        }
    });
}

void GetUnitWeightP(int32_t piece)
{
    // No handler of its own: a failure goes to the caller's handler, or is
    // skipped while errors are skipped silently.
    gbytUnitWeight = 1;
    try {
        // The loaded Nuclear Missile weighs 3 here, 2 in GetWeightF; the
        // capacity test on a move into a container relies on this one.
        const uint8_t type = ::piece(piece).Typ;
        gbytUnitWeight = type == Typ::NuclearMissile ? uint8_t{3} : GetWeightF(type);
    } catch (...) {
        if (!gbolErrorResumeNextOn)
            throw;
    }
}

uint8_t GetMaxCapacityF(uint8_t type)
{
    return guardF("GetMaxCapacityF", uint8_t{0}, [&] { return sharedCapacity(type); });
}

uint8_t GetCarryingCapacityF(int32_t piece, OptionalType type)
{
    return guardF("GetCarryingCapacityF", uint8_t{0}, [&]() -> uint8_t {
        const int32_t t = resolveType(piece, type);
        return t == Typ::AircraftCarrier ? 12 : sharedCapacity(t);
    });
}

uint8_t GetMaxStrengthF(int32_t piece, OptionalType type)
{
    return guardF("GetMaxStrengthF", uint8_t{0}, [&]() -> uint8_t {
        const int32_t t = resolveType(piece, type);
        if (!hasRow(t))
            return 0;
        // Whether bombed or not, a capital heals back to 20.
        if (t == Typ::City && piece != 0 && isCapital(piece))
            return 20;
        return kTypeRules[static_cast<size_t>(t)].strength;
    });
}

uint8_t GetMaxSpeedF(int32_t piece, OptionalType type)
{
    return guardF("GetMaxSpeedF", uint8_t{0}, [&]() -> uint8_t {
        const int32_t t = resolveType(piece, type);
        return hasRow(t) ? kTypeRules[static_cast<size_t>(t)].speed : 0;
    });
}

uint8_t GetMaxFuelF(int32_t piece)
{
    return guardF("GetMaxFuelF", uint8_t{0}, [&]() -> uint8_t {
        const int32_t t = ::piece(piece).Typ;
        return t >= Typ::Fighter && t <= Typ::NuclearMissile ? kTypeRules[static_cast<size_t>(t)].fuel : 0;
    });
}

int16_t GetCostF(int32_t piece)
{
    return guardF("GetCostF", int16_t{0}, [&]() -> int16_t {
        static constexpr std::array<int16_t, 23> kCost{
            0, 450, 550, 450, 810, 810, 1150, 925, 925, 925, 1800, 925,
            1200, 2200, 1600, 1800, 1000, 2000, 2400, 2900, 3400, 2000, 250};
        const size_t t = ::piece(piece).Typ;
        return t < kCost.size() ? kCost[t] : 0;
    });
}

uint8_t GetTerrainMoveCostF(uint8_t terrain)
{
    return guardF("GetTerrainMoveCostF", uint8_t{1}, [&]() -> uint8_t {
        switch (terrain) {
        case Typ::Mountain: return 2;
        case Typ::Border: return 0;
        default: return 1;
        }
    });
}

void GatherPieceDataP(int32_t piece)
{
    guardP("GatherPieceDataP", [&] {
        gbytRange = 1;
        gbytMaxSpeed = 4;
        gbytMaxFuel = 1;
        gbytDamage = 2;
        gbytMaxStrength = 3;
        const PieceInfo& p = ::piece(piece);
        // Terrain and unknown codes keep the name and sounds of the last
        // piece gathered.
        if (!hasRow(p.Typ))
            return;
        const TypeRules& rules = kTypeRules[p.Typ];
        gbytRange = rules.range;
        gbytMaxSpeed = rules.speed;
        gbytMaxFuel = rules.fuel;
        gbytDamage = rules.damage;
        gbytMaxStrength = rules.strength;
        gintAttackSound = rules.attackSound;
        gstrUnitTypeName = rules.name;
        if (p.Typ <= Typ::IcbmSub)
            gintMoveSound = rules.moveSound;
        // A bombed capital counts as an ordinary city until it is repaired.
        if (p.Typ == Typ::City && p.Ord != Ord::Bombed && isCapital(piece))
            gbytMaxStrength = 20;
    });
}
