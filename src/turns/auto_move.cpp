#include "turns/auto_move.h"

#include "ai/path_finder.h"
#include "ai/quick_paths.h"
#include "display/animation.h"
#include "display/map_display.h"
#include "display/scrolling.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "turns/aircraft_fuel.h"
#include "turns/end_game.h"
#include "turns/human_turn.h"
#include "turns/orders_patrol.h"
#include "turns/patrol_points.h"
#include "turns/step_check.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"
#include "turns/unit_step.h"

#include <string>
#include <utility>

namespace {

int sign(int32_t v) { return (v > 0) - (v < 0); }

// Every unit but the computer's in a one-player game.
bool isHumanUnit(const PieceInfo& p) { return !(gbytGameType == GameType::OnePlayer && p.Own == Own::Red); }

void setNextSquare(int32_t square)
{
    const RowCol at = rowColOfSquare(square);
    gintNextRow = static_cast<int16_t>(at.row);
    gintNextCol = static_cast<int16_t>(at.col);
}

void straightStep(int32_t mover)
{
    FindCurRowColP(mover);
    ConvertClickToRowColP(piece(mover).Des);
    gintNextRow = static_cast<int16_t>(gintCurRow + sign(gintDestRow - gintCurRow));
    gintNextCol = static_cast<int16_t>(gintCurCol + sign(gintDestCol - gintCurCol));
}

void chooseNextSquare(int32_t mover)
{
    const PieceInfo& m = piece(mover);
    if (m.Cat == Cat::Sea) {
        if (!AiFindPathWaterF(mover, m.Des))
            straightStep(mover);
    } else if (m.Cat == Cat::Land) {
        if (!AiFindPathLandF(mover, m.Des))
            straightStep(mover);
    } else {
        straightStep(mover);
    }
}

// A destination that lies off the map ends the orders instead of being
// walked towards (it would index past the squares).
void refuseDestinationOffTheMap(int32_t mover)
{
    PieceInfo& m = piece(mover);
    const bool human = isHumanUnit(m);
    ClearOrdersP(mover);
    if (!human)
        return;
    SoundPlayP(5);
    prompts().messageBox("This unit's destination lies off the map.\r\n\r\nIts orders were canceled.",
                         Mb::OkOnly + Mb::Exclamation, "DESTINATION OFF THE MAP!");
}

// Returns true when the move is over for now.
bool detourAfterBlockedStep(int32_t mover)
{
    const PieceInfo& m = piece(mover);
    if (m.Cat == Cat::Land) {
        if (!gbolAiMoveFlag)
            return false;
        const int32_t d = AiAvoidTrafficJamF(mover);
        if (d == 0)
            return true;
        setNextSquare(d);
        CheckMoveP(gintNextRow, gintNextCol, 0);
        MoveUnitP();
        return false;
    }
    // Nothing changes between two tries, so a square found once is offered
    // again: a ship boxed in gives up after eight tries.
    while (gbolIsMoveBlocked) {
        FindNewDirectionP(mover);
        CheckMoveP(gintNextRow, gintNextCol, 0);
        ++gbytDetourTryCount;
        if (gbytDetourTryCount > 8 && !gbolIsMoveAllowed) {
            EndUnitMoveP(mover);
            return true;
        }
    }
    MoveUnitP();
    return false;
}

// The next point of the patrol into Des; false when it has none (a carrier
// patrol's offsets measured from a home that has moved, or a home gone).
bool nextPatrolPoint(PieceInfo& m)
{
    std::string& s = m.PatStr;
    // The current point's digit follows the carrier mark.
    const size_t digit = s.starts_with("c") ? 1 : 0;
    const auto n = static_cast<int32_t>(digit ? (s.size() - 2) / 6 : (s.size() - 1) / 5);
    int32_t k = (s.at(digit) - '0') + 1;
    if (k > n)
        k = 1;
    s.at(digit) = static_cast<char>('0' + k);
    const int32_t square = patrolPointSquare(s, k);
    if (square == 0)
        return false;
    m.Des = square;
    return true;
}

// The missions' part after each step; returns true when the loop ends here.
bool afterStep(int32_t mover)
{
    PieceInfo& m = piece(mover);
    const bool human = isHumanUnit(m);
    if (human && m.Mis == Mis::None && m.Loc == m.Des && m.Spd > 0) {
        // Arrived with moves left: it waits, blinking, for the player.
        setBlinkTimerOn(true);
        m.Ord = Ord::None;
        return true;
    }
    if (human && m.Mis == Mis::Patrol && m.Loc == m.Des) {
        if (!nextPatrolPoint(m)) {
            cancelPatrol(mover);
            return true;
        }
        if (piece(m.Loc).OcI != mover) {
            const int16_t image = GetICIF(mover);
            spriteImage(image).visible = false;
            bringImageToFront(image);
        }
        return true;
    }
    if (human && m.Mis == Mis::RemoveDarkness) {
        const int32_t d = FindDarknessF(mover);
        if (isOnMap(d)) {
            m.Des = d;
            m.Ord = Ord::Destination;
        }
    }
    if (gbytGameType == GameType::OnePlayer && m.Own == Own::Red && m.Loc == m.Des && m.Ord == Ord::Destination) {
        m.Ord = Ord::None;
        return true;
    }
    if (m.Own == Own::Green && m.Mis == Mis::None && m.Loc == m.Des && m.Spd <= 0) {
        m.Ord = Ord::None;
        EndUnitMoveP(mover);
        return true;
    }
    if (!gbolIsMoveAllowed && (m.Ord == Ord::Destination || !gbolIsMoveBlocked)) {
        EndUnitMoveP(mover);
        return true;
    }
    return false;
}

// The step's fuel check turned the aircraft back with no movement left: its
// action ends now, with the step's records sent, and the walk goes on from
// there; nothing of this move follows.
bool endsActionAfterStep(int32_t mover)
{
    if (!std::exchange(gbolStepEndsAction, false))
        return false;
    EndUnitMoveP(mover);
    return true;
}

// Whether the step just made, plain or a detour's, ends this move. A unit
// whose orders the step took (a sighting woke it) keeps its movement for the
// player: the step cleared the allowed flag only because its orders were no
// longer Destination, which is no refusal. A dead record has no orders, so a
// mover destroyed in its step stops here too; and a walk re-entered from
// inside the step has moved on to other units.
bool stepEndsThisMove(int32_t mover)
{
    if (endsActionAfterStep(mover))
        return true;
    return piece(mover).Ord != Ord::Destination || gCPI != mover;
}

void movementDestination()
{
    if (gbolGameOver)
        return;
    // The loop keeps to the piece it started with: the walk re-entered from
    // inside a step (a missile shot down) moves on to other pieces itself.
    const int32_t mover = gCPI;
    if (isThisMachinesTurn())
        ScrollMapToLocationP(0, 0, mover);
    PieceInfo& m = piece(mover);
    while (m.Spd > 0) {
        if (m.Ord != Ord::Destination)
            return;
        if (m.Des != 0 && !isOnMap(m.Des)) {
            refuseDestinationOffTheMap(mover);
            return;
        }
        gbytDetourTryCount = 1;
        chooseNextSquare(mover);
        const CheckedEntry entry(mover, squareAt(gintNextRow, gintNextCol));
        CheckMoveP(gintNextRow, gintNextCol, 0);
        // A path finder that gave up has cancelled the orders before the
        // check, which still ran: no step follows it.
        if (m.Ord != Ord::Destination) {
            entry.takeBack();
            return;
        }
        if (m.Des == 0) {
            entry.takeBack();
            gbolAiMoveFlag = true;
            return;
        }
        MoveUnitP();
        if (stepEndsThisMove(mover))
            return;
        if (gbolIsMoveAllowed && !gbolIsMoveBlocked)
            gbytDetourTryCount = 0;
        if (!gbolIsMoveAllowed && gbolIsMoveBlocked && m.Spd > 0 &&
            (detourAfterBlockedStep(mover) || stepEndsThisMove(mover)))
            return;
        if (afterStep(mover))
            return;
        if (gbolGameOver)
            return;
    }
    EndUnitMoveP(mover);
}

} // namespace

void MovementDestinationP()
{
    guardP("MovementDestinationP", [] { movementDestination(); });
}

void FindNewDirectionP(int32_t p)
{
    guardP("FindNewDirectionP", [p] {
        const PieceInfo& mover = piece(p);
        int32_t best = 2 * int32_t{gintMapColumns};
        SearchTerrainRadiusP(1, p);
        for (int32_t i = 1; i <= glngSearchResultCount; ++i) {
            const int32_t n = glngSearchResults.at(static_cast<size_t>(i));
            const PieceInfo& s = piece(n);
            bool candidate = false;
            if (mover.Cat == Cat::Sea) {
                const bool free = s.OcT == OcT::Empty || (s.OcT == OcT::City && piece(s.OcI).Own == mover.Own);
                candidate = free && (s.Typ == Typ::Water || (s.Typ == Typ::Clear && s.OcT == OcT::City));
            } else if (mover.Cat == Cat::Air) {
                candidate = s.OcT == OcT::Empty && s.Typ >= Typ::Clear && s.Typ <= Typ::LandOil;
            }
            if (!candidate)
                continue;
            const int32_t d = CheckDistanceF(n, mover.Des);
            if (d < best) {
                best = d;
                setNextSquare(n);
            }
        }
    });
}

int32_t FindDarknessF(int32_t p)
{
    return guardF("FindDarknessF", int32_t{0}, [p] {
        PieceInfo& explorer = piece(p);
        if (explorer.Cat == Cat::Air)
            CheckFuelLevelP(p);
        if (isOnMap(explorer.Des) && explorer.Des != explorer.Loc) {
            const int32_t top = piece(explorer.Des).OcI;
            const PieceInfo& home = piece(top);
            // On its way home to refuel or to be carried: that destination stays.
            if (top != NoOccupant && home.Own == explorer.Own &&
                (home.Typ == Typ::City || home.Typ == Typ::AirBase || home.Typ == Typ::AircraftCarrier))
                return int32_t{0};
        }
        const int16_t radius = explorer.Cat == Cat::Air ? explorer.Fue : int16_t{5};
        int32_t found = 0;
        for (int16_t r = 1; r <= radius; ++r) {
            SearchTerrainRadiusP(r, p);
            for (int32_t i = 1; i <= glngSearchResultCount; ++i) {
                const int32_t s = glngSearchResults.at(static_cast<size_t>(i));
                if (piece(s).Mis != View::Unexplored)
                    continue;
                if (explorer.Cat != Cat::Land) {
                    bool nearBorder = false;
                    forEachSquareInBox(1, s, [&](int32_t n) { nearBorder = nearBorder || piece(n).Typ == Typ::Border; });
                    if (nearBorder)
                        continue;
                }
                found = s;
                if (explorer.Cat == Cat::Air)
                    return found;
                if (explorer.Cat == Cat::Sea ? AiFindPathWaterQuicklyF(p, s) : AiFindPathLandQuicklyF(p, s))
                    return found;
            }
        }
        if (found == 0) {
            SoundPlayP(5);
            PauseP(0.25f);
            explorer.Mis = Mis::None;
            explorer.Ord = Ord::None;
        }
        return found;
    });
}
