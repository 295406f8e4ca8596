/*
 * Keeps the computer's builders supplied: a Transport whose index is kept in
 * glngAiBuildingTransport, engineers bound for Land Oil near the red capital or loaded onto that
 * Transport to build rigs, and engineers sent to a clear square beside an uncovered city to build
 * Patriots. Every purchase goes through AiCoumpterBuyingF; a false result is read as a completed
 * purchase, after which glngLastUsedIndex names the new piece and its destination or cargo is set.
 */
#include "ai/engineer_purchases.h"

#include "ai/ai_state.h"
#include "ai/buy_unit.h"
#include "ai/counts.h"
#include "ai/purchase_terms.h"
#include "ai/searches.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <vector>

namespace {

bool isComputerTransport(int32_t index)
{
    const PieceInfo& p = piece(index);
    return p.Typ == Typ::Transport && p.Own == Own::Red;
}

void engineerForLandOil()
{
    const int32_t oil = AiLandOilIndexF(glngRedCapital);
    if (oil == 0)
        return;
    const PieceInfo& top = piece(piece(oil).OcI);
    if (top.Typ == Typ::OilRig && top.Own == Own::Red)
        return;
    // Any live computer engineer already headed for a Land Oil square, not only this one, stops a
    // second purchase.
    for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (p.Alv && p.Typ == Typ::Engineer && p.Own == Own::Red && piece(p.Des).Typ == Typ::LandOil)
            return;
    }
    if (!AiCoumpterBuyingF(Typ::Engineer, glngRedCapital, Ord::Destination, Mis::None, 0, false))
        piece(glngLastUsedIndex).Des = AiLandOilIndexF(glngRedCapital);
}

void engineerAboardOilTransport()
{
    const int32_t t = glngAiBuildingTransport;
    if (!isComputerTransport(t) || AiIsThisTypeInThisContainerF(Typ::Engineer, t) != 0 ||
        piece(piece(t).Loc).OcT != OcT::City)
        return;
    if (AiCoumpterBuyingF(Typ::Engineer, piece(t).Loc, Ord::None, Mis::BuildRigs, 0, false))
        return;
    const int32_t engineer = glngLastUsedIndex;
    piece(engineer).Cry = "B";
    PieceInfo& transport = piece(t);
    // The Transport keeps the cargo entries after its first character and gains the engineer's
    // entry behind a leading 'A'; an empty string gives just "A" plus the entry, while the
    // engineer's own "B" marks it as carried.
    transport.Cry = "A" + transport.Cry.substr(transport.Cry.empty() ? 0 : 1) + cargoEntry(engineer);
}

bool coveredByPatriot(int32_t city)
{
    SearchRadiusP(1, city);
    for (int32_t k = 1; k <= glngSearchResultCount; ++k) {
        const int32_t found = glngSearchResults.at(static_cast<size_t>(k));
        const PieceInfo& p = piece(found);
        // A hit on the red capital in this search counts as cover too.
        if ((p.Typ == Typ::Patriot && p.Own == Own::Red) || found == glngRedCapital)
            return true;
    }
    // An engineer already on the city's square with the BuildPatriots mission counts as cover, so
    // the city is not given a second one while the first is on its way.
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (p.Typ == Typ::Engineer && p.Own == Own::Red && p.Loc == piece(city).Loc && p.Mis == Mis::BuildPatriots)
            return true;
    }
    return false;
}

// The first empty Clear square beside the city, in the neighbour list's order.
int32_t patriotSquareBeside(int32_t city)
{
    SearchTerrainRadiusP(1, city);
    for (int32_t k = 1; k <= glngSearchResultCount; ++k) {
        const int32_t square = glngSearchResults.at(static_cast<size_t>(k));
        if (piece(square).Typ == Typ::Clear && piece(square).OcT == OcT::Empty)
            return square;
    }
    return 0;
}

} // namespace

void AiBuyBuildingTransportP()
{
    guardP("AiBuyBuildingTransportP", [] {
        // A new Transport is bought only when the stored index no longer names a computer
        // Transport, and it starts at the computer city nearest a neutral city.
        if (isComputerTransport(glngAiBuildingTransport))
            return;
        if (!AiCoumpterBuyingF(Typ::Transport, AiFindCpuCityNearestNeutralCityF(), Ord::None, Mis::BuildRigs, 0,
                               false))
            glngAiBuildingTransport = glngLastUsedIndex;
    });
}

void AiBuyEngineerForOilRigsP()
{
    guardP("AiBuyEngineerForOilRigsP", [] { engineerForLandOil(); });
    guardP("AiBuyEngineerForOilRigsP", [] { engineerAboardOilTransport(); });
}

void AiBuyEngineerForPatriotsP()
{
    guardP("AiBuyEngineerForPatriotsP", [] {
        // The first two cities are never given one.
        for (int32_t city = glngFirstCityIndex + 2; city < firstUnitIndex(); ++city)
            guardP("AiBuyEngineerForPatriotsP", [city] {
                if (piece(city).Typ != Typ::City || piece(city).Own != Own::Red || coveredByPatriot(city))
                    return;
                const int32_t square = patriotSquareBeside(city);
                // Rejects the 0 that means no square was found and anything past the last map
                // square; the product is taken in 32 bits.
                if (square < 1 || square > int32_t{gintMapColumns} * gintMapRows)
                    return;
                if (!AiCoumpterBuyingF(Typ::Engineer, city, Ord::Destination, Mis::BuildPatriots, 0, false))
                    piece(glngLastUsedIndex).Des = square;
            });
    });
}
