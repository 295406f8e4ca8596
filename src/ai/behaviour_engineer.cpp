// The computer's Engineers only build: a Patriot battery on the Clear square
// beside a city they were sent to, and an Oil Rig on any oil they stand on.
// A rig builder riding a ship first points the ship at free sea oil next to it.

#include "ai/behaviours.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "turns/engineer_build.h"

#include <algorithm>

namespace {

uint8_t terrainUnder(int32_t unit) { return piece(piece(unit).Loc).Typ; }

// The first empty Water Oil square around the engineer, row by row; 0 when none.
int32_t freeSeaOilBeside(int32_t engineer)
{
    SearchTerrainRadiusP(1, engineer);
    const int32_t count = std::min<int32_t>(glngSearchResultCount, static_cast<int32_t>(glngSearchResults.size()) - 1);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t square = glngSearchResults[static_cast<size_t>(i)];
        if (piece(square).Typ == Typ::WaterOil && piece(square).OcT == OcT::Empty)
            return square;
    }
    return 0;
}

// A rider builds where its ship stands.
void build(int32_t engineer, uint8_t structure)
{
    gCPI = engineer;
    gbytBuildChoice = structure;
    BuildStuffP();
}

} // namespace

void AiUnitEngineerP(int32_t engineer)
{
    guardP("AiUnitEngineerP", [&] {
        {
            const PieceInfo& p = piece(engineer);
            if (p.Mis == Mis::BuildPatriots && terrainUnder(engineer) == Typ::Clear && p.Loc == p.Des)
                build(engineer, Typ::Patriot);
        }
        if (piece(engineer).Mis == Mis::BuildRigs) {
            const int32_t square = freeSeaOilBeside(engineer);
            if (square != 0) {
                PieceInfo& p = piece(engineer);
                p.Mis = Mis::BuildRigs;
                p.Ord = Ord::Destination;
                p.Des = square;
            }
        }
        // Whatever it was sent for, oil underfoot is worth a rig; a rider
        // stands on its ship's square, so it builds at sea.
        const uint8_t under = terrainUnder(engineer);
        if (under == Typ::LandOil || under == Typ::WaterOil)
            build(engineer, Typ::OilRig);
    });
}
