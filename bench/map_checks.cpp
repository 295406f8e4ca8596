// The map maker's full checks on 100, 200 and 300 square maps that pass
// every rule, the water route between the capitals winding through walls of
// land across the whole map. Prints per map the water route's length, then
// the best, median and worst of the runs. The info bar's half-second flash
// before the water test is set to no time: it is a wait, not work.
// Usage: map_checks [runs]

#include "mapmaker/map_checks.h"
#include "model/pieces.h"
#include "platform/pause.h"
#include "setup/game_state.h"
#include "support/bench_prompts.h"
#include "support/bench_world.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

int32_t at(int32_t row, int32_t col) { return (row - 1) * gintMapColumns + col; }

void setSquare(int32_t row, int32_t col, uint8_t type, int16_t value = 0)
{
    PieceInfo& p = piece(at(row, col));
    p.Typ = type;
    p.Val = value;
}

int32_t addCity(int32_t row, int32_t col, uint8_t type, uint8_t owner)
{
    const int32_t index = ++glngTotNumOfPieces;
    PieceInfo& city = piece(index);
    city = PieceInfo{};
    city.Typ = type;
    city.Cat = Cat::CityOrStructure;
    city.Own = owner;
    city.Loc = at(row, col);
    city.Alv = true;
    city.Str = 10;
    city.Val = 150;
    piece(city.Loc).OcT = OcT::City;
    piece(city.Loc).OcI = index;
    ++gbytTotNumOfCities;
    return index;
}

// Water inside the Border ring; walls of Clear on every fourth row, open at
// the right and the left end by turns, so a boat from the top-left corner
// winds down to the bottom-right corner. Returns the route's length in
// squares.
int32_t buildMap(int16_t n)
{
    gbytGameType = GameType::MapMaker;
    gintMapColumns = gintMapRows = n;
    glngNumOfSquares = int32_t{n} * n;
    glngGpieceUpperBound = GetMaxGpieceArraySizeF();
    Gpiece.assign(static_cast<size_t>(glngGpieceUpperBound) + 1, PieceInfo{});
    for (int32_t q = 1; q <= glngNumOfSquares; ++q) {
        PieceInfo& p = piece(q);
        p.Typ = Typ::Water;
        p.Cat = Cat::Square;
        p.Loc = q;
        p.Own = Own::Neutral;
        p.Ord = p.Mis = View::Explored;
        p.Alv = true;
        p.OcT = OcT::Empty;
        p.OcI = NoOccupant;
    }
    for (int32_t i = 1; i <= n; ++i) {
        setSquare(1, i, Typ::Border);
        setSquare(n, i, Typ::Border);
        setSquare(i, 1, Typ::Border);
        setSquare(i, n, Typ::Border);
    }
    int32_t walls = 0;
    for (int32_t r = 6; r < n - 5; r += 4, ++walls) {
        const bool gapRight = walls % 2 == 0;
        for (int32_t c = 2; c < n; ++c)
            if (gapRight ? c < n - 3 : c > 4)
                setSquare(r, c, Typ::Clear);
    }
    glngTotNumOfPieces = glngNumOfSquares;
    glngFirstCityIndex = glngNumOfSquares + 1;
    gbytTotNumOfCities = 0;
    // Each capital on a small island of its own with land oil beside it.
    for (const auto& [r, c] : {std::pair{3, 3}, std::pair{n - 4, n - 4}})
        for (int32_t dr = 0; dr < 2; ++dr)
            for (int32_t dc = 0; dc < 2; ++dc)
                setSquare(r + dr, c + dc, Typ::Clear);
    setSquare(4, 4, Typ::LandOil, 10);
    setSquare(n - 3, n - 3, Typ::LandOil, 10);
    glngGreenCapital = addCity(3, 3, Typ::City, Own::Green);
    glngRedCapital = addCity(n - 4, n - 4, Typ::City, Own::Red);
    for (int32_t k = 0; gbytTotNumOfCities < n / 5; ++k)
        addCity(6 + 4 * (k % 8), 10 + 2 * (k / 8), Typ::NeutralCity, Own::Neutral);
    for (int32_t k = 0; k < 3 + n / 25; ++k)
        setSquare(4, 20 + 2 * k, Typ::WaterOil, 10 + 3 * gbytTotNumOfCities);
    return walls * (n - 6) + n;
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    BenchHome home;
    const BoxesFailTheBench noBoxes;
    setPauseScale(0);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("%-8s %-14s %-10s %-10s %-10s %s\n", "map", "water route", "best ms", "median ms", "worst ms",
                "passes");
    for (int16_t n : {100, 200, 300}) {
        const int32_t route = buildMap(n);
        Timings t;
        bool passed = false;
        for (int i = 0; i < runs; ++i)
            t.time([&] { passed = MapMakerReportsCheckForErrorsF(false); });
        std::printf("%dx%-4d ~%-13d %-10.1f %-10.1f %-10.1f %s\n", n, n, route, t.best(), t.median(), t.worst(),
                    passed ? "yes" : "NO");
    }
    return 0;
}
