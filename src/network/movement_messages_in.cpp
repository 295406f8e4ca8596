// The receiving side of a step's departure, an aircraft lost for lack of
// fuel and the kill pick's removal.

#include "network/movement_messages.h"

#include "combat/hit_animation.h"
#include "combat/unload_unit.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/message_fields.h"
#include "network/receiver_rules.h"
#include "platform/pause.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"

using namespace datain;

namespace {

// The remote-action flag for the whole length of a replayed action.
class RemoteAction {
public:
    RemoteAction() { gbolIsRemoteAction = true; }
    ~RemoteAction() { gbolIsRemoteAction = false; }
};

} // namespace

void receiveDeparture(const Fields& f)
{
    f.requireLength(10);
    const auto square = static_cast<int32_t>(f.number(1, 5, 1, squareCount(), "square"));
    const auto occupant = static_cast<int32_t>(f.number(6, 5, 1, lastIndex(), "occupant"));
    glngMoveFromSquare = square;
    glngMoveFromSquareOccupant = occupant;
}

void receiveUnitLost(const Fields& f)
{
    f.requireLength(10);
    const int32_t aircraft = senderLivePiece(f, 1, "aircraft");
    if (piece(aircraft).Cat != Cat::Air)
        f.fail("not an aircraft");
    const auto target = static_cast<int32_t>(f.number(6, 5, 1, lastIndex(), "target"));
    const bool seen = spriteImage(GetICIF(aircraft)).visible;
    const RemoteAction remote;
    gCPI = aircraft;
    glngTargetPiece = target;
    if (seen)
        DisplayHitP(aircraft, aircraft);
    PauseP(0.15f);
    UnloadUnitP(aircraft, aircraft, glngTargetPiece, 0);
}

void receiveKillUnit(const Fields& f)
{
    f.requireLength(15);
    const auto current = static_cast<int32_t>(f.number(1, 5, 0, lastIndex(), "current unit"));
    const auto target = static_cast<int32_t>(f.number(6, 5, 0, lastIndex(), "target"));
    const int32_t removed = senderLivePiece(f, 11, "removed piece");
    // A player removes units and structures, never a city.
    if (piece(removed).Typ == Typ::City || piece(removed).Typ == Typ::NeutralCity)
        f.fail("removed piece is a city");
    const RemoteAction remote;
    gCPI = current;
    glngTargetPiece = target;
    UnloadUnitP(removed, removed, removed, 0);
}
