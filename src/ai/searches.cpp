/*
 * Searches the piece table for the computer: nearest, random or undefended pieces of a type,
 * landing squares, chopper targets and threat distances. Several searches leave their hits in
 * glngAiCandidates. Its entry 0 is filler, and entries 1 to glngAiCandidateCount are ordered by
 * ShellSortP around a given piece before the first is taken. Threat searches update
 * gintAiClosestThreatDistance and gintAiThreatDistance, and gbytAiPosture is derived from them:
 * posture 1 at 13 squares or less, 2 beyond.
 */
#include "ai/searches.h"

#include "ai/ai_state.h"
#include "ai/quick_paths.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"
#include "platform/random.h"

#include <cstdio>
#include <vector>

namespace {

int32_t lastCityIndex() { return glngFirstCityIndex + gbytTotNumOfCities - 1; }

bool matches(const PieceInfo& p, uint8_t owner, uint8_t type) { return p.Typ == type && p.Own == owner && p.Alv; }

// A uniform draw from 1 to n: Int(Rnd x n + 1), from the game's one generator
// (a reseed from the clock becomes a plain draw).
size_t drawOneTo(size_t n)
{
    const auto k = static_cast<size_t>(Rnd() * static_cast<float>(n)) + 1;
    // The min keeps k at most n should Rnd return 1.
    return std::min(k, n);
}

void setCandidates(const std::vector<int32_t>& found)
{
    glngAiCandidates.assign(1, 0);
    glngAiCandidates.insert(glngAiCandidates.end(), found.begin(), found.end());
    glngAiCandidateCount = static_cast<int32_t>(found.size());
}

// Whether a ship or land unit at origin can get next to the candidate.
bool reachable(int32_t origin, int32_t candidate)
{
    const uint8_t category = piece(origin).Cat;
    if (category == Cat::Sea)
        return AiFindPathWaterQuicklyF(origin, candidate);
    if (category == Cat::Land)
        return AiFindPathLandQuicklyF(origin, candidate);
    // Pieces that are neither ships nor land units count as reaching every candidate.
    return true;
}

} // namespace

// With no threat found the distance stays at the map's width, so any map wider than 13 gives
// posture 2.
void deriveAiPosture() { gbytAiPosture = gintAiClosestThreatDistance <= 13 ? 1 : 2; }

void refreshAiPosture()
{
    AiFindClosestThreatenedUnitF(Typ::City, Typ::NeutralCity);
    deriveAiPosture();
}

int32_t AiFindClosestUnitF(int32_t origin, uint8_t owner, uint8_t type, int16_t maxDistance, int32_t scanStart)
{
    return guardF("AiFindClosestUnitF", int32_t{0}, [&] {
        glngAiCandidateCount = 0;
        // scanStart 0 scans the pieces from the first city; otherwise the scan runs from scanStart
        // up to the last map square.
        const int32_t first = scanStart == 0 ? glngFirstCityIndex : scanStart;
        const int32_t last = scanStart == 0 ? glngTotNumOfPieces : int32_t{gintMapColumns} * gintMapRows;
        std::vector<int32_t> found;
        for (int32_t i = first; i <= last; ++i)
            if (i != origin && matches(piece(i), owner, type) && CheckDistanceF(origin, i) <= maxDistance)
                found.push_back(i);
        setCandidates(found);
        if (found.empty())
            return int32_t{0};
        ShellSortP(origin);
        const uint8_t category = piece(origin).Cat;
        // An origin that is neither ship nor land unit takes the nearest candidate without a path
        // test.
        if (category != Cat::Sea && category != Cat::Land)
            return glngAiCandidates.at(1);
        for (int32_t k = 1; k <= glngAiCandidateCount; ++k) {
            const int32_t candidate = glngAiCandidates.at(static_cast<size_t>(k));
            // Adjacent candidates skip the path test. The first reachable one in sorted order
            // wins, and 0 means none was reachable.
            if (CheckDistanceF(origin, candidate) == 1 || reachable(origin, candidate))
                return candidate;
        }
        return int32_t{0};
    });
}

// No error handling of its own: a failure goes to the caller's.
int32_t AiFindClosestToGreenCapitalForChopperF(int32_t chopper, uint8_t owner, uint8_t type, int16_t maxDistance)
{
    // Refreshes the posture as a side effect. Candidates within reach of the chopper are sorted
    // around the Green capital, so the one nearest it wins, with no path test.
    refreshAiPosture();
    if (piece(chopper).Typ != Typ::TransportChopper)
        return 0;
    std::vector<int32_t> found;
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
        if (matches(piece(i), owner, type) && CheckDistanceF(chopper, i) <= maxDistance)
            found.push_back(i);
    setCandidates(found);
    if (found.empty())
        return 0;
    ShellSortP(glngGreenCapital);
    return glngAiCandidates.at(1);
}

int32_t AiFindRandomUnitF(int32_t origin, uint8_t owner, uint8_t type, int16_t maxDistance)
{
    return guardF("AiFindRandomUnitF", int32_t{0}, [&] {
        std::vector<int32_t> found;
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i)
            if (matches(piece(i), owner, type) && CheckDistanceF(origin, i) <= maxDistance)
                found.push_back(i);
        if (found.empty())
            return int32_t{0};
        const uint8_t category = piece(origin).Cat;
        if (category != Cat::Sea && category != Cat::Land)
            return found[drawOneTo(found.size()) - 1];
        // Draws with replacement, up to three per candidate: 4 candidates give 12 tries before 0
        // is returned.
        for (size_t tries = 0; tries < 3 * found.size(); ++tries) {
            const int32_t drawn = found[drawOneTo(found.size()) - 1];
            if (reachable(origin, drawn))
                return drawn;
        }
        return int32_t{0};
    });
}

int32_t AiFindCLosestNonCpuCityForChopperF(int32_t chopper, int16_t radius)
{
    return guardF("AiFindCLosestNonCpuCityForChopperF", int32_t{0}, [&] {
        const PieceInfo& c = piece(chopper);
        if (c.Typ != Typ::TransportChopper)
            return int32_t{0};
        int16_t best = gintMapColumns;
        int32_t result = 0;
        const std::vector<int32_t> listed = searchRadiusList(radius, chopper);
        for (int32_t p : listed) {
            const PieceInfo& city = piece(p);
            const bool wanted = (city.Typ == Typ::City && city.Own == Own::Green) || city.Typ == Typ::NeutralCity;
            // Human cities and Neutral Cities inside the radius compete, and only a strictly
            // closer one replaces the best.
            if (!wanted || CheckDistanceF(chopper, p) >= best)
                continue;
            bool taken = false;
            if (gbytAiPosture == 1) {
                for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces && !taken; ++i) {
                    const PieceInfo& other = piece(i);
                    taken = i != chopper && matches(other, Own::Red, Typ::TransportChopper) && other.Hnt == p;
                }
                // Another chopper's target is still chosen 35 times in 100.
                if (taken && static_cast<int>(Rnd() * 100.0f + 1.0f) > 65)
                    taken = false;
            }
            if (!taken) {
                best = CheckDistanceF(chopper, p);
                result = p;
            }
        }
        if (result > 0)
            return result;
        // With no target in the radius, a chopper short of fuel returns to the nearest computer
        // city within its fuel, or else to the Green capital.
        if (c.Fue < GetMaxFuelF(chopper)) {
            const int32_t home = AiFindClosestUnitF(chopper, Own::Red, Typ::City, c.Fue, 0);
            return isCityIndex(home) ? home : glngGreenCapital;
        }
        const int32_t neutral = AiFindClosestUnitF(chopper, Own::Neutral, Typ::NeutralCity, gintMapColumns, 0);
        int32_t target = AiFindClosestUnitF(chopper, Own::Green, Typ::City, gintMapColumns, 0);
        // A Neutral City wins a tie with the nearest human city.
        if (neutral != 0 && !(CheckDistanceF(chopper, target) < CheckDistanceF(chopper, neutral)))
            target = neutral;
        if (CheckDistanceF(chopper, target) <= 14)
            return target;
        // Too far: stage through the computer city nearest the Green capital.
        int32_t staging =
            AiFindClosestToGreenCapitalForChopperF(chopper, Own::Red, Typ::City, static_cast<int16_t>(c.Fue - 2));
        if (isCityIndex(staging))
            return staging;
        staging = AiFindClosestToGreenCapitalForChopperF(chopper, Own::Red, Typ::City, c.Fue);
        return isCityIndex(staging) ? staging : glngGreenCapital;
    });
}

int32_t AiFindLandingSpotF(int32_t target, int32_t mover)
{
    return guardF("AiFindLandingSpotF", int32_t{0}, [&] {
        int16_t best = gintMapColumns;
        int32_t result = 0;
        // Among the squares of the box of radius 1 around target, the non-Border, unoccupied one
        // closest to mover wins. Ties keep the first in box order, and 0 means none qualified.
        forEachSquareInBox(1, target, [&](int32_t sq) {
            if (piece(sq).Typ == Typ::Border || piece(sq).OcI != NoOccupant)
                return;
            const int16_t d = CheckDistanceF(sq, mover);
            if (d < best) {
                best = d;
                result = sq;
            }
        });
        return result;
    });
}

int32_t AiFindWaterLandingSpotF(int32_t mover, int32_t target)
{
    return guardF("AiFindWaterLandingSpotF", int32_t{0}, [&] {
        const int32_t centre = piece(target).Loc;
        const RowCol at = rowColOfSquare(centre);
        // Rings widen one square at a time, and the first ring holding a usable water square
        // decides. If none does, the target's own square is returned.
        for (int16_t r = 1; r < gintMapColumns; ++r) {
            int16_t best = gintMapColumns;
            int32_t result = 0;
            forEachSquareInBox(r, target, [&](int32_t sq) {
                // The inner block held nothing last time round: only the ring can.
                const RowCol rc = rowColOfSquare(sq);
                if (std::max(std::abs(rc.row - at.row), std::abs(rc.col - at.col)) < r)
                    return;
                const PieceInfo& s = piece(sq);
                // A usable square is plain Water that is empty or already holds the mover.
                if (s.Typ != Typ::Water || !(s.OcT == OcT::Empty || s.OcI == mover))
                    return;
                const int16_t d = CheckDistanceF(sq, mover);
                if (d < best) {
                    best = d;
                    result = sq;
                }
            });
            if (result != 0)
                return result;
        }
        return centre;
    });
}

int32_t AiFindWaitingContainerP(uint8_t unitType)
{
    return guardF("AiFindWaitingContainerP", int32_t{0}, [&] {
        int32_t result = 0;
        // Scans the units after the cities. Every waiting unit of the type is switched to Explore,
        // and the occupant of the last one's square is returned.
        for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i) {
            PieceInfo& p = piece(i);
            if (matches(p, Own::Red, unitType) && p.Mis == Mis::Waiting) {
                p.Mis = Mis::Explore;
                result = piece(p.Loc).OcI;
            }
        }
        return result;
    });
}

bool AiIsThereEnoughFuelF(int32_t plane, int32_t place)
{
    // Fuel and distance are compared in the same units: a plane with 6 fuel reaches a place 6
    // squares away.
    return guardF("AiIsThereEnoughFuelF", false,
                  [&] { return CheckDistanceF(plane, place) <= piece(plane).Fue; });
}

int32_t AiFindCityToDefendF(uint8_t unitType)
{
    return guardF("AiFindCityToDefendF", int32_t{0}, [&] {
        // Cities are taken in index order; the first alive computer city with no alive unit of the
        // type patrolling it is returned.
        for (int32_t city = glngFirstCityIndex; city <= lastCityIndex(); ++city) {
            if (piece(city).Own != Own::Red || !piece(city).Alv)
                continue;
            bool defended = false;
            for (int32_t i = lastCityIndex() + 1; i <= glngTotNumOfPieces && !defended; ++i)
                defended = matches(piece(i), Own::Red, unitType) && piece(i).Pat == city;
            if (!defended)
                return city;
        }
        return int32_t{0};
    });
}

int32_t AiFindClosestThreatenedUnitF(uint8_t computerType, uint8_t enemyType)
{
    return guardF("AiFindClosestThreatenedUnitF", int32_t{0}, [&] {
        // The search starts at the map's width. When no pair is closer, the result is 0 and
        // gintAiThreatDistance keeps the value the caller set.
        gintAiClosestThreatDistance = gintMapColumns;
        std::vector<int32_t> enemies;
        for (int32_t j = glngFirstCityIndex; j <= glngTotNumOfPieces; ++j)
            if (piece(j).Own != Own::Red && piece(j).Alv && piece(j).Typ == enemyType)
                enemies.push_back(j);
        int32_t result = 0;
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            if (!matches(piece(i), Own::Red, computerType))
                continue;
            for (int32_t j : enemies) {
                const int16_t d = CheckDistanceF(i, j);
                if (d < gintAiClosestThreatDistance) {
                    gintAiClosestThreatDistance = d;
                    gintAiThreatDistance = d;
                    result = i;
                    // An adjacent pair can't be beaten, so the search ends there; ties keep the
                    // earlier pair.
                    if (d == 1)
                        return i;
                }
            }
        }
        return result;
    });
}

std::string AiFindClosestThreatenedUnitAnyTypeF(uint8_t computerType)
{
    return guardF("AiFindClosestThreatenedUnitAnyTypeF", std::string("Zero"), [&] {
        // "Zero" means no human piece is nearer than the map's width.
        std::string result = "Zero";
        int16_t best = gintMapColumns;
        std::vector<int32_t> humans;
        for (int32_t j = glngFirstCityIndex; j <= glngTotNumOfPieces; ++j)
            if (piece(j).Own == Own::Green && piece(j).Alv)
                humans.push_back(j);
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            if (piece(i).Own != Own::Red || piece(i).Typ != computerType)
                continue;
            for (int32_t j : humans) {
                const int16_t d = CheckDistanceF(i, j);
                if (d < best) {
                    best = d;
                    char text[16];
                    // Five digits of index, then three of distance: index 1234 at distance 7 gives
                    // 01234007.
                    std::snprintf(text, sizeof text, "%05d%03d", static_cast<int>(i), static_cast<int>(d));
                    result = text;
                    if (d == 1)
                        return result;
                }
            }
        }
        return result;
    });
}

// No error handling of its own: a failure goes to the caller's.
int32_t AiFindCpuCityNearestNeutralCityF()
{
    refreshAiPosture();
    int16_t best = gintMapColumns;
    // The Red capital is returned when no Neutral City is closer than the map's width; ties keep
    // the lower-indexed computer city.
    int32_t result = glngRedCapital;
    for (int32_t c = glngFirstCityIndex; c <= lastCityIndex(); ++c) {
        if (piece(c).Typ != Typ::City || piece(c).Own != Own::Red)
            continue;
        for (int32_t n = glngFirstCityIndex; n <= lastCityIndex(); ++n) {
            if (piece(n).Typ != Typ::NeutralCity || !piece(n).Alv)
                continue;
            const int16_t d = CheckDistanceF(c, n);
            if (d < best) {
                best = d;
                result = c;
            }
        }
    }
    return result;
}

// No error handling of its own: a failure goes to the caller's.
void AiClearUnitOrdersP(int32_t unit)
{
    // Re-derives the posture from the last stored distance without a new search, then clears
    // mission, order, hunt target and destination.
    deriveAiPosture();
    PieceInfo& p = piece(unit);
    p.Mis = Mis::None;
    p.Ord = Ord::None;
    p.Hnt = 0;
    p.Des = 0;
}
