/*
 * Read-only queries over the piece array, each a linear scan run inside guardF with a zero default
 * ({0, 0} for the array form). Most scan only units, from firstUnitIndex() to glngTotNumOfPieces,
 * through forEachUnit, whose visitor ends the scan by returning true, so a "first" match is the
 * lowest index. AiCountOfThisTypeF alone starts at glngFirstCityIndex, so cities count too. Counts
 * grow through checkedNarrow into int16_t, and AiIsThisTypeInThisCityArrayF sizes its result with
 * AiCountOfTypeInCityF.
 */
#include "ai/counts.h"

#include "model/containers.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"

namespace {

// Calls visit(i) for every unit index, upward; stops when visit returns true.
template <typename Visit>
void forEachUnit(Visit&& visit)
{
    // Cities sit below firstUnitIndex(), so they are never visited; the upper bound is inclusive.
    for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i)
        if (visit(i))
            return;
}

} // namespace

// Finds the live piece on the unit's square whose cargo list names the unit, lowest index first; 0
// when none. A cargo string shorter than 2 holds only its flag character and no entries, so it is
// skipped before cargoList parses it, and the unit is never taken as its own container.
int32_t AiFindUnitsContainerF(int32_t unit)
{
    return guardF("AiFindUnitsContainerF", int32_t{0}, [&] {
        const int32_t loc = piece(unit).Loc;
        int32_t found = 0;
        forEachUnit([&](int32_t i) {
            const PieceInfo& p = piece(i);
            if (i == unit || !p.Alv || p.Loc != loc || p.Cry.size() < 2)
                return false;
            for (int32_t carried : cargoList(p.Cry))
                if (carried == unit) {
                    found = i;
                    return true;
                }
            return false;
        });
        return found;
    });
}

int32_t AiIsThisTypeInThisCityF(uint8_t type, int32_t city)
{
    return guardF("AiIsThisTypeInThisCityF", int32_t{0}, [&] {
        const int32_t loc = piece(city).Loc;
        int32_t found = 0;
        forEachUnit([&](int32_t i) {
            const PieceInfo& p = piece(i);
            if (p.Typ == type && p.Alv && p.Loc == loc)
                found = i;
            // Returning found != 0 stops the scan at the first match, so no later match overwrites
            // it.
            return found != 0;
        });
        return found;
    });
}

int32_t AiIsThisTypeInThisContainerF(uint8_t type, int32_t container)
{
    return guardF("AiIsThisTypeInThisContainerF", int32_t{0}, [&] {
        for (int32_t carried : cargoList(piece(container).Cry))
            if (piece(carried).Typ == type)
                return carried;
        return int32_t{0};
    });
}

// Matches by Pat alone, so a unit counts wherever it stands.
int16_t AiCountOfTypeDefendingCityF(uint8_t type, uint8_t owner, int32_t city)
{
    return guardF("AiCountOfTypeDefendingCityF", int16_t{0}, [&] {
        int16_t count = 0;
        forEachUnit([&](int32_t i) {
            const PieceInfo& p = piece(i);
            if (p.Typ == type && p.Own == owner && p.Pat == city)
                count = checkedNarrow<int16_t>(count + 1);
            return false;
        });
        return count;
    });
}

int16_t AiCountOfTypeInCityF(uint8_t type, uint8_t owner, int32_t city)
{
    return guardF("AiCountOfTypeInCityF", int16_t{0}, [&] {
        const int32_t loc = piece(city).Loc;
        int16_t count = 0;
        forEachUnit([&](int32_t i) {
            const PieceInfo& p = piece(i);
            if (p.Typ == type && p.Own == owner && p.Loc == loc)
                count = checkedNarrow<int16_t>(count + 1);
            return false;
        });
        return count;
    });
}

int16_t AiCountOfThisTypeF(uint8_t type, uint8_t owner)
{
    return guardF("AiCountOfThisTypeF", int16_t{0}, [&] {
        int16_t count = 0;
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
            if (piece(i).Typ == type && piece(i).Own == owner)
                count = checkedNarrow<int16_t>(count + 1);
        return count;
    });
}

// best starts at 0, so the result is 0 when no live unit is on the square and when none costs more
// than 0; units of every owner are weighed.
int16_t AiCostOfMostExpensiveUnitHereF(int32_t here)
{
    return guardF("AiCostOfMostExpensiveUnitHereF", int16_t{0}, [&] {
        const int32_t loc = piece(here).Loc;
        int16_t best = 0;
        forEachUnit([&](int32_t i) {
            if (piece(i).Loc == loc && piece(i).Alv)
                best = std::max(best, GetCostF(i));
            return false;
        });
        return best;
    });
}

int32_t AiIndexOfMostExpensiveUnitHereF(int32_t here)
{
    return guardF("AiIndexOfMostExpensiveUnitHereF", int32_t{0}, [&] {
        const int32_t loc = piece(here).Loc;
        int16_t best = 0;
        int32_t found = 0;
        forEachUnit([&](int32_t i) {
            if (piece(i).Loc == loc && piece(i).Alv) {
                const int16_t cost = GetCostF(i);
                if (cost > best) {
                    best = cost;
                    found = i;
                }
            }
            return false;
        });
        return found;
    });
}

// The hits are read from glngSearchResults entries 1 to glngSearchResultCount; entry 0 is never
// read.
int32_t AiLandOilIndexF(int32_t here)
{
    return guardF("AiLandOilIndexF", int32_t{0}, [&] {
        SearchTerrainRadiusP(3, here);
        for (int32_t i = 1; i <= glngSearchResultCount; ++i) {
            const int32_t square = glngSearchResults.at(static_cast<size_t>(i));
            if (piece(square).Typ == Typ::LandOil)
                return square;
        }
        return int32_t{0};
    });
}

std::vector<int32_t> AiIsThisTypeInThisCityArrayF(uint8_t type, int32_t city)
{
    return guardF("AiIsThisTypeInThisCityArrayF", std::vector<int32_t>{0, 0}, [&] {
        const int16_t n = AiCountOfTypeInCityF(type, piece(city).Own, city);
        if (n == 0)
            return std::vector<int32_t>{0, 0};
        // Entry 0 stays 0 and units fill entries 1 to n, so for n = 2 the vector has 3 slots and
        // the scan stops once next reaches 3.
        std::vector<int32_t> units(static_cast<size_t>(n) + 1, 0);
        const int32_t loc = piece(city).Loc;
        size_t next = 1;
        // The owner is not tested here: at most n units of any side are listed.
        forEachUnit([&](int32_t i) {
            const PieceInfo& p = piece(i);
            if (p.Alv && p.Typ == type && p.Loc == loc)
                units[next++] = i;
            return next > static_cast<size_t>(n);
        });
        return units;
    });
}
