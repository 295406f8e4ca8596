#include "ai/random_squares.h"

#include "ai/path_walk.h"
#include "ai/quick_paths.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/random.h"

#include <functional>
#include <vector>

namespace {

// The empty squares of the terrain on the ring at the radius, in search order.
std::vector<int32_t> ringSquares(int32_t unit, int16_t radius, const std::function<bool(uint8_t)>& terrain)
{
    std::vector<int32_t> kept;
    if (radius <= 0)
        return kept; // an empty search leaves old entries behind its count of 0
    SearchTerrainRadiusP(radius, unit);
    const std::vector<int32_t> listed(glngSearchResults.begin() + 1,
                                      glngSearchResults.begin() + 1 + glngSearchResultCount);
    for (int32_t square : listed) {
        const PieceInfo& s = piece(square);
        if (CheckDistanceF(unit, square) == radius && s.OcT == OcT::Empty && terrain(s.Typ))
            kept.push_back(square);
    }
    return kept;
}

// A uniform pick: Int(Rnd x n + 1), from the game's one generator (no reseed).
int32_t pick(const std::vector<int32_t>& kept)
{
    const auto n = static_cast<int32_t>(kept.size());
    const auto k = std::min(static_cast<int32_t>(Rnd() * static_cast<float>(n)) + 1, n);
    return kept[static_cast<size_t>(k - 1)];
}

} // namespace

int32_t AiFindRandomSpaceF(int32_t unit, int16_t radius)
{
    return guardF("AiFindRandomSpaceF", int32_t{0}, [&] {
        const auto kept = ringSquares(unit, radius, [](uint8_t t) { return t != Typ::Border; });
        return kept.empty() ? 0 : pick(kept);
    });
}

int32_t AiFindRandomWaterSpaceF(int32_t unit, int16_t radius)
{
    return guardF("AiFindRandomWaterSpaceF", int32_t{0}, [&] {
        const auto kept = ringSquares(unit, radius, [](uint8_t t) { return t == Typ::Water; });
        return kept.empty() ? 0 : pick(kept);
    });
}

int32_t AiFindRandomLandSpaceF(int32_t unit, int16_t radius)
{
    return guardF("AiFindRandomLandSpaceF", int32_t{0}, [&] {
        const auto kept = ringSquares(unit, radius, isLandTerrain);
        int32_t drawn = 0;
        for (size_t tries = 0; tries < 2 * kept.size(); ++tries) {
            drawn = pick(kept);
            if (AiFindPathLandQuicklyF(unit, drawn))
                return drawn;
        }
        // None reachable: the last draw stands.
        return drawn;
    });
}
