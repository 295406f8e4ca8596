// The orders that arm a pick and wait for a click on the map: destination,
// patrol and kill unit.

#include "turns/orders_handlers.h"

#include "display/map_display.h"
#include "display/sounds.h"
#include "model/pieces.h"
#include "platform/prompts.h"
#include "turns/turn_state.h"

#include <string>

void destinationOrder()
{
    if (!currentIsUnitInUse())
        return;
    SoundPlayP(8);
    // A destination starts afresh: a mission that a refused step or a path
    // with no way left behind would turn every click of the pick away.
    PieceInfo& unit = piece(gCPI);
    unit.Ord = Ord::Destination;
    unit.Mis = Mis::None;
    gbolIsDestinationPick = true;
    addInfoBarLine("Left mouse click on the destination square, you can also use the radar screen");
}

void patrolOrder()
{
    if (!currentIsUnitInUse())
        return;
    SoundPlayP(8);
    PieceInfo& unit = piece(gCPI);
    unit.Ord = Ord::Destination;
    unit.Mis = Mis::Patrol;
    // A patrol from an Aircraft Carrier is measured from the carrier, so it
    // moves with it.
    const int32_t top = piece(unit.Loc).OcI;
    unit.PatStr = piece(top).Typ == Typ::AircraftCarrier ? "c1" : "1";
    addInfoBarLine(std::string("Left mouse click on patrol points (3 max), right mouse click") +
                   " to finish only if using less than 3 points");
    gbolIsDestinationPick = true;
}

void killUnitOrder()
{
    if (!(gCPI > glngFirstCityIndex && gCPI <= glngTotNumOfPieces))
        return;
    const bool yes = prompts().yesNo(std::string("If you are sure you want to remove one\r\n") +
                                         "of your units, click the YES button and\r\n" + "then select a piece you own.",
                                     "REMOVE UNIT", Mb::Exclamation);
    if (!yes)
        return;
    SoundPlayP(8);
    gbolIsKillUnitPick = true;
}
