/*
 * Answers whether a ship of a given side could ever get next to a target square. Water squares are
 * flood-filled into numbered regions, and the labels are kept until the terrain change count or
 * the map size changes. For each side, a union-find then joins each of its cities to the regions
 * and own cities around it. That union-find is rebuilt only when the pattern of which cities the
 * side holds differs from the last build. waterRouteMayExist relabels if needed, fetches the
 * side's links, and compares the roots found around the start with those found around the target.
 */
#include "ai/water_regions.h"

#include "model/geometry.h"
#include "model/pieces.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

// The squares around a square, on the map (not the square itself).
template <typename Visit> void forNeighbours(int32_t square, Visit&& visit)
{
    // Rows and columns outside 1 to the map size are skipped, so a corner square gets 3 neighbours
    // and an edge square 5.
    const RowCol at = rowColOfSquare(square);
    for (int32_t r = at.row - 1; r <= at.row + 1; ++r) {
        if (r < 1 || r > gintMapRows)
            continue;
        for (int32_t c = at.col - 1; c <= at.col + 1; ++c)
            if (c >= 1 && c <= gintMapColumns && (r != at.row || c != at.col))
                visit(squareAt(r, c));
    }
}

bool isCitySquareOf(int32_t square, uint8_t owner)
{
    const PieceInfo& sq = piece(square);
    return sq.OcT == OcT::City && piece(sq.OcI).Own == owner;
}

// One side's cities joined to the Water regions they touch and to each other.
struct SideLinks {
    std::vector<uint8_t> open; // per city square: the side's city when linked
    std::vector<int32_t> parent;

    int32_t find(int32_t node)
    {
        // Path halving: each step points the node at its grandparent, which shortens later
        // searches.
        while (parent[static_cast<size_t>(node)] != node) {
            int32_t& up = parent[static_cast<size_t>(node)];
            up = parent[static_cast<size_t>(up)];
            node = up;
        }
        return node;
    }
    // The root of a is hung under the root of b, with no ranking by size.
    void join(int32_t a, int32_t b) { parent[static_cast<size_t>(find(a))] = find(b); }
};

struct Regions {
    // What the labels were made from.
    uint64_t terrain = ~uint64_t{0};
    int16_t columns = 0, rows = 0;
    // Per square: its Water region from 1, or 0 for other terrain.
    std::vector<int32_t> water;
    int32_t waterRegions = 0;
    // Squares holding a city, and per square its node after the regions (0 for none).
    std::vector<int32_t> citySquares;
    std::vector<int32_t> cityNode;
    std::array<SideLinks, 4> sides; // by owner: Green 1, Red 2, Neutral 3

    bool current() const
    {
        return terrain == terrainChangeCount() && columns == gintMapColumns && rows == gintMapRows;
    }

    void label()
    {
        const auto squares = static_cast<size_t>(gintMapColumns) * static_cast<size_t>(gintMapRows);
        // Squares are numbered from 1, so index 0 is an unused slot.
        water.assign(squares + 1, 0);
        cityNode.assign(squares + 1, 0);
        citySquares.clear();
        waterRegions = 0;
        std::vector<int32_t> stack;
        for (int32_t sq = 1; sq <= static_cast<int32_t>(squares); ++sq) {
            if (piece(sq).OcT == OcT::City)
                citySquares.push_back(sq);
            if (piece(sq).Typ != Typ::Water || water[static_cast<size_t>(sq)] != 0)
                continue;
            // Each unlabelled Water square starts a new region. The stack fill spreads through all
            // eight neighbours, so Water touching only at a diagonal is one region.
            water[static_cast<size_t>(sq)] = ++waterRegions;
            stack.assign(1, sq);
            while (!stack.empty()) {
                const int32_t at = stack.back();
                stack.pop_back();
                forNeighbours(at, [&](int32_t q) {
                    if (water[static_cast<size_t>(q)] == 0 && piece(q).Typ == Typ::Water) {
                        water[static_cast<size_t>(q)] = waterRegions;
                        stack.push_back(q);
                    }
                });
            }
        }
        for (size_t k = 0; k < citySquares.size(); ++k)
            cityNode[static_cast<size_t>(citySquares[k])] = waterRegions + 1 + static_cast<int32_t>(k);
        for (SideLinks& side : sides)
            side.open.clear();
        terrain = terrainChangeCount();
        columns = gintMapColumns;
        rows = gintMapRows;
    }

    // The side's links, remade when one of its cities was taken or lost.
    SideLinks& linksOf(uint8_t owner)
    {
        SideLinks& side = sides.at(owner);
        std::vector<uint8_t> open(citySquares.size());
        for (size_t k = 0; k < citySquares.size(); ++k)
            open[k] = isCitySquareOf(citySquares[k], owner);
        // The same cities are held as at the last build, so the old joins still stand.
        if (side.open == open && !side.parent.empty())
            return side;
        side.open = std::move(open);
        side.parent.resize(static_cast<size_t>(waterRegions) + 1 + citySquares.size());
        // Every node starts as its own root.
        std::iota(side.parent.begin(), side.parent.end(), 0);
        for (size_t k = 0; k < citySquares.size(); ++k) {
            if (!side.open[k])
                continue;
            const int32_t node = cityNode[static_cast<size_t>(citySquares[k])];
            forNeighbours(citySquares[k], [&](int32_t q) {
                // A neighbouring city of the same side also returns its node here, so adjacent own
                // cities join each other as well as the Water they touch.
                if (const int32_t region = regionOf(q, side); region != 0)
                    side.join(node, region);
            });
        }
        return side;
    }

    // The node a square belongs to for the side before joining, 0 when the
    // side's ships cannot enter it.
    int32_t regionOf(int32_t square, const SideLinks& side) const
    {
        if (const int32_t w = water[static_cast<size_t>(square)]; w != 0)
            return w;
        const int32_t node = cityNode[static_cast<size_t>(square)];
        // Subtracting waterRegions and 1 turns the node back into its index in citySquares.
        return node != 0 && side.open[static_cast<size_t>(node - waterRegions - 1)] ? node : 0;
    }
};

Regions gRegions;

} // namespace

bool waterRouteMayExist(int32_t start, int32_t target, uint8_t owner)
{
    // An unknown owner or an off-map square gives true, leaving the decision to the walk.
    if (owner >= gRegions.sides.size() || !isOnMap(start) || !isOnMap(target))
        return true;
    if (!gRegions.current())
        gRegions.label();
    SideLinks& side = gRegions.linksOf(owner);
    // A square has at most eight neighbours, so eight slots hold every root.
    std::array<int32_t, 8> reachable{};
    size_t count = 0;
    forNeighbours(start, [&](int32_t q) {
        if (const int32_t region = gRegions.regionOf(q, side); region != 0)
            reachable[count++] = side.find(region);
    });
    bool meets = false;
    forNeighbours(target, [&](int32_t q) {
        // Once one target neighbour shares a root with any start neighbour, the rest are ignored.
        if (const int32_t region = gRegions.regionOf(q, side); region != 0 && !meets)
            meets = std::find(reachable.begin(), reachable.begin() + static_cast<std::ptrdiff_t>(count),
                              side.find(region)) != reachable.begin() + static_cast<std::ptrdiff_t>(count);
    });
    return meets;
}
