/*
 * Buys one Artillery for a computer city once a human piece comes within ten squares of a computer
 * city. Computer cities without an Artillery tied to them go into the shared glngAiCandidates
 * list, which ShellSortP orders against the nearest human city. The first of them with at least
 * three land squares around it gets the purchase.
 */
#include "ai/artillery_defence.h"

#include "ai/ai_state.h"
#include "ai/buy_unit.h"
#include "ai/purchase_terms.h"
#include "ai/searches.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <string>

namespace {

bool hasArtilleryDefender(int32_t city)
{
    // A computer Artillery counts as this city's defender only when its Pat names the city.
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (p.Typ == Typ::Artillery && p.Own == Own::Red && p.Pat == city)
            return true;
    }
    return false;
}

bool isLand(uint8_t terrain)
{
    return terrain == Typ::Clear || terrain == Typ::Forest || terrain == Typ::Mountain || terrain == Typ::Wasteland ||
           terrain == Typ::LandOil;
}

int landNeighbours(int32_t city)
{
    // Results start at index 1 and may include squares that are not land, such as water.
    SearchTerrainRadiusP(1, city);
    int count = 0;
    for (int32_t k = 1; k <= glngSearchResultCount; ++k)
        if (isLand(piece(glngSearchResults.at(static_cast<size_t>(k))).Typ))
            ++count;
    return count;
}

} // namespace

void AiBuyArtilleryForDefenseP()
{
    guardP("AiBuyArtilleryForDefenseP", [] {
        const std::string threat = AiFindClosestThreatenedUnitAnyTypeF(Typ::City);
        // The threat string holds the threatened piece's index in its first five characters and
        // the distance in its last three. For example, "00123…007" gives piece 123 at distance 7.
        if (threat == "Zero" || threat.size() < 8)
            return;
        const int32_t threatened = std::stoi(threat.substr(0, 5));
        const int distance = std::stoi(threat.substr(threat.size() - 3));
        if (distance > 10)
            return;
        const int32_t facing = AiFindClosestUnitF(threatened, Own::Green, Typ::City, gintMapColumns, 0);
        if (!isCityIndex(facing))
            return;

        // Slot 0 stays unused so that candidates run from 1 to glngAiCandidateCount.
        glngAiCandidates.assign(1, 0);
        for (int32_t x = glngFirstCityIndex; x < firstUnitIndex(); ++x)
            if (piece(x).Typ == Typ::City && piece(x).Own == Own::Red && !hasArtilleryDefender(x))
                glngAiCandidates.push_back(x);
        glngAiCandidateCount = static_cast<int32_t>(glngAiCandidates.size()) - 1;
        if (glngAiCandidateCount == 0)
            return;
        ShellSortP(facing);

        // A city with little land around it cannot use an Artillery.
        int32_t chosen = 0;
        for (int32_t k = 1; k <= glngAiCandidateCount && chosen == 0; ++k) {
            const int32_t x = glngAiCandidates.at(static_cast<size_t>(k));
            if (landNeighbours(x) >= 3)
                chosen = x;
        }
        if (chosen == 0)
            return;
        // When the purchase call returns false, the piece at glngLastUsedIndex gets Pat set to the
        // chosen city, which is what hasArtilleryDefender looks for.
        if (!AiCoumpterBuyingF(Typ::Artillery, chosen, Ord::None, Mis::None, 0, false))
            piece(glngLastUsedIndex).Pat = chosen;
    });
}
