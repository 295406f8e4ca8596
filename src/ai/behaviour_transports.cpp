// The computer's sea containers ferry its land units. A Transport carries
// them to the nearest human or neutral city and keeps that target until it
// is taken or gone; an Invasion Craft always sails for the Green capital.
// Empty, both go home to a city and wait there for the next load. One
// Transport may be set apart to take an Engineer to free sea oil.

#include "ai/ai_state.h"
#include "ai/behaviour_common.h"
#include "ai/behaviours.h"
#include "ai/counts.h"
#include "ai/loading.h"
#include "ai/quick_paths.h"
#include "ai/searches.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/pieces.h"

#include <vector>

namespace {

bool isUnitIndex(int32_t index)
{
    return index >= glngFirstCityIndex + gbytTotNumOfCities && index <= glngTotNumOfPieces &&
           aiIsPieceIndex(index);
}

bool inCity(int32_t container) { return piece(piece(container).Loc).OcT == OcT::City; }

// Where the container sails home to: the nearest computer city it can reach;
// with none the destination stays as it was.
void headForNearestComputerCity(int32_t container)
{
    const int32_t city = AiFindClosestUnitF(container, Own::Red, Typ::City, gintMapColumns, 0);
    if (isCityIndex(city))
        piece(container).Des = piece(city).Loc;
}

// Waits in a city for troops, or sails home to one.
void emptyContainer(int32_t container)
{
    PieceInfo& p = piece(container);
    if (inCity(container)) {
        p.Mis = Mis::Waiting;
        p.Ord = Ord::None;
        return;
    }
    p.Mis = Mis::None;
    p.Ord = Ord::Destination;
    headForNearestComputerCity(container);
}

bool isEmpty(int32_t container) { return piece(container).Cry.size() <= 1; }

// The riders stay aboard (Hull-Up) until the target city is within their
// reach; a carried chopper with its own load and a dead entry are left alone.
void cargoHullUpFor(int32_t container, int32_t target)
{
    for (int32_t rider : cargoList(piece(container).Cry)) {
        if (!aiIsPieceIndex(rider))
            continue;
        PieceInfo& r = piece(rider);
        if (r.Cry != "B" || !r.Alv)
            continue;
        r.Mis = Mis::HullUp;
        r.Ord = Ord::Destination;
        r.Hnt = target;
        r.Des = piece(target).Loc;
    }
}

void sailFor(int32_t container, int32_t target)
{
    PieceInfo& p = piece(container);
    p.Mis = Mis::Hunt;
    p.Ord = Ord::Destination;
    p.Hnt = target;
    p.Des = AiFindWaterLandingSpotF(container, target);
}

// The transport set apart for sea oil takes its Engineer to the nearest free
// Water Oil square it can reach, and goes home to fetch one when it has none.
void oilDuty(int32_t transport)
{
    PieceInfo& p = piece(transport);
    if (isUnitIndex(AiIsThisTypeInThisContainerF(Typ::Engineer, transport))) {
        // The list is kept from its first entry; the sort works on entries
        // from 1, so it sorts a copy with a spare front slot.
        std::vector<int32_t> squares{0};
        squares.insert(squares.end(), glngWaterOilSquares.begin(), glngWaterOilSquares.end());
        ShellSortByDistanceP(squares, transport);
        glngWaterOilSquares.assign(squares.begin() + 1, squares.end());
        for (int32_t square : glngWaterOilSquares)
            if (piece(square).OcT == OcT::Empty && AiFindPathWaterQuicklyF(transport, square)) {
                p.Ord = Ord::Destination;
                p.Des = square;
                return;
            }
        return;
    }
    if (inCity(transport))
        return;
    p.Ord = Ord::Destination;
    headForNearestComputerCity(transport);
}

// A target stays good while it lives and the computer has not taken it.
bool isGoodTarget(int32_t target)
{
    return aiIsPieceIndex(target) && piece(target).Alv && piece(target).Own != Own::Red;
}

// The nearer of the nearest human and neutral cities, the human one at equal
// distance; the Green capital when there is neither.
int32_t chooseTarget(int32_t transport)
{
    const int32_t human = AiFindClosestUnitF(transport, Own::Green, Typ::City, gintMapColumns, 0);
    const int32_t neutral = AiFindClosestUnitF(transport, Own::Neutral, Typ::NeutralCity, gintMapColumns, 0);
    if (aiIsPieceIndex(human) && aiIsPieceIndex(neutral))
        return CheckDistanceF(transport, neutral) < CheckDistanceF(transport, human) ? neutral : human;
    if (aiIsPieceIndex(human))
        return human;
    if (aiIsPieceIndex(neutral))
        return neutral;
    return glngGreenCapital;
}

// Each step of a container's choice runs under its own guard: one that
// fails is logged and the next is tried.

// The transport chosen for oil goes on oil duty, for good: a later choice of
// another transport leaves this one at it.
bool markOilDuty(int32_t transport)
{
    if (aiIsPieceIndex(glngAiBuildingTransport) && glngAiBuildingTransport == transport &&
        piece(transport).Typ == Typ::Transport && piece(transport).Own == Own::Red)
        piece(transport).Mis = Mis::BuildRigs;
    return false;
}

bool onOilDuty(int32_t transport)
{
    if (piece(transport).Mis != Mis::BuildRigs)
        return false;
    oilDuty(transport);
    return true;
}

bool loadTroops(int32_t container)
{
    AiPutUnitsOnTransportsP(container);
    return false;
}

bool whenEmpty(int32_t container)
{
    if (!isEmpty(container))
        return false;
    emptyContainer(container);
    return true;
}

bool keepsItsTarget(int32_t transport)
{
    PieceInfo& p = piece(transport);
    if (!isGoodTarget(p.Hnt))
        return false;
    // A city's beach may have filled up since; a neutral city's is kept.
    if (piece(p.Hnt).Typ == Typ::City)
        p.Des = AiFindWaterLandingSpotF(transport, p.Hnt);
    return true;
}

bool takesANewTarget(int32_t transport)
{
    const int32_t target = chooseTarget(transport);
    sailFor(transport, target);
    cargoHullUpFor(transport, target);
    return true;
}

bool invadesTheGreenCapital(int32_t craft)
{
    sailFor(craft, glngGreenCapital);
    cargoHullUpFor(craft, glngGreenCapital);
    return true;
}

} // namespace

void AiUnitTransportP(int32_t transport)
{
    aiFirstRuleThatActs("AiUnitTransportP", transport,
                        {markOilDuty, onOilDuty, loadTroops, whenEmpty, keepsItsTarget, takesANewTarget});
}

void AiUnitInvasionCraftP(int32_t craft)
{
    aiFirstRuleThatActs("AiUnitInvasionCraftP", craft, {loadTroops, whenEmpty, invadesTheGreenCapital});
}
