/*
 * Builds seeded test worlds for the path finder and returns a PathMap holding the piece that
 * should move and the square it should reach. Each builder first paints terrain straight into the
 * piece array through piece(sq).Typ. It then places cities and units through the World helpers,
 * and only after that picks the mover's start, so the start search sees what is already placed.
 * All draws come from the caller's std::mt19937, so the same seed on the same world rebuilds the
 * same map. randomPathMap and seasPathMap return both fields as 0 when no start square turns up.
 */
#include "path_maps.h"

#include "model/pieces.h"

#include <algorithm>
#include <vector>

namespace {

// Inclusive at both ends: draw(rng, 1, 30) can return 1 or 30.
int16_t draw(std::mt19937& rng, int lo, int hi) { return static_cast<int16_t>(std::uniform_int_distribution<>(lo, hi)(rng)); }

bool chance(std::mt19937& rng, double p) { return std::uniform_real_distribution<>(0.0, 1.0)(rng) < p; }

// Clear is listed twice, so a draw of 0 to 5 gives Clear two times in six and each other land kind
// one in six.
constexpr uint8_t kLandTypes[] = {Typ::Clear, Typ::Clear, Typ::Forest, Typ::Mountain, Typ::Wasteland, Typ::LandOil};

bool isLand(uint8_t type) { return type != Typ::Water && type != Typ::WaterOil; }

// A random square of the wanted kind, empty; 0 after many misses.
int32_t emptySquare(World& w, std::mt19937& rng, int16_t n, bool land)
{
    // Draws squares with replacement and checks only the terrain kind and an Empty occupancy, so a
    // crowded or one-kind map can use up all 4000 tries; callers treat the 0 then returned as no
    // square.
    for (int tries = 0; tries < 4000; ++tries) {
        const int32_t sq = w.square(draw(rng, 1, n), draw(rng, 1, n));
        if (isLand(piece(sq).Typ) == land && piece(sq).OcT == OcT::Empty)
            return sq;
    }
    return 0;
}

// Squares are numbered from 1 row by row, gintMapColumns to a row: with 30 columns, square 31
// gives row (30 / 30) + 1 = 2 and column 31 - 30 = 1.
int16_t rowOf(int32_t sq) { return static_cast<int16_t>((sq - 1) / gintMapColumns + 1); }
int16_t colOf(int32_t sq) { return static_cast<int16_t>(sq - (rowOf(sq) - 1) * gintMapColumns); }

} // namespace

PathMap randomPathMap(World& w, std::mt19937& rng, int16_t n, double landShare, bool land, bool adjacentTarget)
{
    // Terrain of squares 1 to n x n is overwritten before anything is placed: land with
    // probability landShare, else Water, with Water Oil for 5 percent of the water.
    for (int32_t sq = 1; sq <= int32_t{n} * n; ++sq)
        piece(sq).Typ = chance(rng, landShare) ? kLandTypes[draw(rng, 0, 5)]
                                               : (chance(rng, 0.05) ? Typ::WaterOil : Typ::Water);
    std::vector<int32_t> cities;
    // At most n / 6 cities, e.g. 5 on a side of 30, and possibly none, which leaves cities empty.
    const int cityCount = draw(rng, 0, n / 6);
    for (int i = 0; i < cityCount; ++i) {
        const int32_t sq = emptySquare(w, rng, n, true);
        // A failed search ends city placement; the cities placed so far stay.
        if (sq == 0)
            break;
        const uint8_t owner = i % 3 == 0 ? Own::Green : i % 3 == 1 ? Own::Red : Own::Neutral;
        cities.push_back(w.city(owner, rowOf(sq), colOf(sq)));
    }
    const int unitCount = draw(rng, 0, n / 3);
    for (int i = 0; i < unitCount; ++i) {
        const bool onLand = chance(rng, 0.7);
        const int32_t sq = emptySquare(w, rng, n, onLand);
        // Here a miss skips only this unit, and the next one searches again, possibly for the
        // other kind of square.
        if (sq == 0)
            continue;
        const uint8_t owner = chance(rng, 0.5) ? Own::Green : Own::Red;
        const uint8_t type = onLand ? (chance(rng, 0.3) ? Typ::TransportChopper : Typ::Infantry)
                                    : (chance(rng, 0.5) ? Typ::Transport : Typ::Destroyer);
        w.unit(type, owner, rowOf(sq), colOf(sq));
    }
    PathMap map;
    const int32_t from = emptySquare(w, rng, n, land);
    if (from == 0)
        return map;
    const uint8_t owner = chance(rng, 0.5) ? Own::Green : Own::Red;
    map.mover = w.unit(land ? (chance(rng, 0.2) ? Typ::Artillery : Typ::Infantry) : Typ::Destroyer, owner,
                       rowOf(from), colOf(from));
    if (adjacentTarget) {
        // Row and column each shift by -1, 0 or 1 and are clamped to 1..n, so the target can be
        // the start square itself, and at an edge the clamp can pull it back onto the start's row
        // or column.
        const int16_t r = std::clamp<int16_t>(static_cast<int16_t>(rowOf(from) + draw(rng, -1, 1)), 1, n);
        const int16_t c = std::clamp<int16_t>(static_cast<int16_t>(colOf(from) + draw(rng, -1, 1)), 1, n);
        map.target = w.square(r, c);
    } else if (!cities.empty() && chance(rng, 0.3)) {
        map.target = cities[static_cast<size_t>(draw(rng, 0, static_cast<int>(cities.size()) - 1))];
    } else {
        map.target = w.square(draw(rng, 1, n), draw(rng, 1, n));
    }
    return map;
}

PathMap seasPathMap(World& w, std::mt19937& rng, int16_t n)
{
    const auto landAt = [&](int16_t r, int16_t c) { piece(w.square(r, c)).Typ = kLandTypes[draw(rng, 0, 5)]; };
    for (int16_t r = 1; r <= n; ++r)
        for (int16_t c = 1; c <= n; ++c)
            if (chance(rng, 0.12))
                landAt(r, c);
    // The wall starts within 2 columns of the middle and is 1 to 3 columns wide; for n = 30,
    // wallFirst is 13 to 17 and wallLast at most 19.
    const auto wallFirst = static_cast<int16_t>(n / 2 + draw(rng, -2, 2));
    const int16_t wallLast = static_cast<int16_t>(wallFirst + draw(rng, 0, 2));
    for (int16_t r = 1; r <= n; ++r)
        for (int16_t c = wallFirst; c <= wallLast; ++c)
            landAt(r, c);
    const bool lake = chance(rng, 0.4);
    const int16_t lakeRow = draw(rng, 2, n - 8);
    const int16_t lakeCol = static_cast<int16_t>(wallLast + 2);
    if (lake) {
        // A 7 x 7 block clipped at column n: the inner 3 x 3, offsets 2 to 4, becomes Water and
        // the two-square border around it land, so the lake water is ringed by land.
        for (int16_t r = lakeRow; r < lakeRow + 7; ++r)
            for (int16_t c = lakeCol; c < lakeCol + 7 && c <= n; ++c) {
                const bool inside = r > lakeRow + 1 && r < lakeRow + 5 && c > lakeCol + 1 && c < lakeCol + 5;
                if (inside)
                    piece(w.square(r, c)).Typ = Typ::Water;
                else
                    landAt(r, c);
            }
    }
    std::vector<int32_t> wallCities;
    const int cityCount = draw(rng, 0, 3);
    for (int i = 0; i < cityCount; ++i) {
        const int16_t r = draw(rng, 1, n);
        const int16_t c = chance(rng, 0.5) ? wallFirst : wallLast;
        if (piece(w.square(r, c)).OcT != OcT::Empty)
            continue;
        const uint8_t owner = i % 3 == 0 ? Own::Green : i % 3 == 1 ? Own::Red : Own::Neutral;
        wallCities.push_back(w.city(owner, r, c));
    }
    PathMap map;
    int32_t from = 0;
    for (int tries = 0; tries < 400 && from == 0; ++tries) {
        const int32_t sq = w.square(draw(rng, 1, n), draw(rng, 1, wallFirst - 1));
        if (piece(sq).Typ == Typ::Water && piece(sq).OcT == OcT::Empty)
            from = sq;
    }
    if (from == 0)
        return map;
    map.mover = w.unit(Typ::Destroyer, chance(rng, 0.5) ? Own::Green : Own::Red, rowOf(from), colOf(from));
    // One draw picks the target by bands: the lake centre below 0.25 if a lake exists, a wall city
    // below 0.4 if any exist, an east-side square below 0.85, else a west-side square. Without a
    // lake the city band starts at 0; without cities the east band starts at 0 or 0.25.
    const double pick = std::uniform_real_distribution<>(0.0, 1.0)(rng);
    if (lake && pick < 0.25)
        map.target = w.square(static_cast<int16_t>(lakeRow + 3), static_cast<int16_t>(lakeCol + 3));
    else if (!wallCities.empty() && pick < 0.4)
        map.target = wallCities[static_cast<size_t>(draw(rng, 0, static_cast<int>(wallCities.size()) - 1))];
    else if (pick < 0.85)
        map.target = w.square(draw(rng, 1, n), draw(rng, wallLast + 1, n));
    else
        map.target = w.square(draw(rng, 1, n), draw(rng, 1, wallFirst - 1));
    return map;
}

PathMap mazePathMap(World& w, std::mt19937& rng, int16_t n, bool land)
{
    const uint8_t wall = land ? Typ::Water : Typ::Clear;
    const uint8_t open = land ? Typ::Clear : Typ::Water;
    for (int32_t sq = 1; sq <= int32_t{n} * n; ++sq)
        piece(sq).Typ = wall;
    // Cells sit at even rows and columns 2, 4, ..., 2 x cells; n = 30 gives 14 cells a side on
    // rows 2 to 28, with the squares between them still wall.
    const int16_t cells = static_cast<int16_t>((n - 1) / 2);
    std::vector<char> seen(static_cast<size_t>(cells) * cells, 0);
    std::vector<std::pair<int16_t, int16_t>> stack{{0, 0}};
    seen[0] = 1;
    piece(w.square(2, 2)).Typ = open;
    // Depth-first carve: the top cell opens a random unseen neighbour and the square between and
    // pushes it, while a cell with no unseen neighbour is popped. The loop ends once every cell is
    // reached, so the corridors form a tree joining any two cells by exactly one path.
    while (!stack.empty()) {
        const auto [r, c] = stack.back();
        std::vector<std::pair<int16_t, int16_t>> next;
        const std::pair<int, int> steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& [dr, dc] : steps) {
            const int nr = r + dr, nc = c + dc;
            if (nr >= 0 && nr < cells && nc >= 0 && nc < cells && !seen[static_cast<size_t>(nr * cells + nc)])
                next.emplace_back(static_cast<int16_t>(nr), static_cast<int16_t>(nc));
        }
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        const auto [nr, nc] = next[static_cast<size_t>(draw(rng, 0, static_cast<int>(next.size()) - 1))];
        seen[static_cast<size_t>(nr * cells + nc)] = 1;
        piece(w.square(static_cast<int16_t>(2 * nr + 2), static_cast<int16_t>(2 * nc + 2))).Typ = open;
        // r + nr + 2 is the midpoint of 2r + 2 and 2nr + 2: stepping from cell (0, 0) to (0, 1)
        // opens square (2, 4) above and the wall square (2, 3) here.
        piece(w.square(static_cast<int16_t>(r + nr + 2), static_cast<int16_t>(c + nc + 2))).Typ = open;
        stack.emplace_back(nr, nc);
    }
    PathMap map;
    map.mover = w.unit(land ? Typ::Infantry : Typ::Destroyer, Own::Red, 2, 2);
    // 2 x cells is the square of the last cell, 2(cells - 1) + 2; n = 30 gives (28, 28).
    const int16_t far = static_cast<int16_t>(2 * cells);
    map.target = w.square(far, far);
    return map;
}
