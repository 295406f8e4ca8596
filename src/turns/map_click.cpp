#include "turns/map_click.h"

#include "combat/mines.h"
#include "combat/unload_unit.h"
#include "display/animation.h"
#include "display/patrol_lines.h"
#include "display/map_display.h"
#include "display/sounds.h"
#include "mapmaker/map_checks.h"
#include "mapmaker/piece_edits.h"
#include "mapmaker/placement.h"
#include "model/buying.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/movement_messages.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "turns/end_game.h"
#include "turns/human_turn.h"
#include "turns/orders_patrol.h"
#include "turns/piece_info.h"
#include "turns/player_action.h"
#include "turns/step_check.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"
#include "turns/unit_step.h"

#include <string>

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

int sign(int32_t v) { return (v > 0) - (v < 0); }

bool isPlainLeft(int16_t button, int16_t shift) { return button == 1 && shift == 0; }
bool isPlainRight(int16_t button, int16_t shift) { return button == 2 && shift == 0; }

// The centre of the square's tile on the map picture.
struct Point {
    int32_t x, y;
};
Point centreOf(int32_t square)
{
    const RowCol at = rowColOfSquare(square);
    const int32_t tile = gbytTileSize;
    return {at.col * tile - tile / 2, at.row * tile - tile / 2};
}

// Clears the busy flag however the action it guards ends.
class TurnWalkBusy {
public:
    TurnWalkBusy() { gbolIsTurnWalkBusy = true; }
    ~TurnWalkBusy() { gbolIsTurnWalkBusy = false; }
};

void refuseRemoval(const char* firstLine)
{
    SoundPlayP(5);
    prompts().messageBox(std::string(firstLine) + "\r\nprocess was canceled.\r\n", Mb::OkOnly + Mb::Exclamation,
                         "REMOVE UNIT ERROR!");
}

void removeUnit(int32_t clicked)
{
    const TurnWalkBusy busy;
    guardP("ImagePieceMouseDownP", [clicked] {
        const PieceInfo& c = piece(clicked);
        if (c.Own != gbytWhosTurn) {
            refuseRemoval("You do not own this unit. The");
        } else if (c.Typ == Typ::City) {
            refuseRemoval("You can't remove your own city. The");
        } else {
            if (gbytGameType == GameType::Network && !gbolIsRemoteAction) {
                std::string text = killUnitMessage(gCPI, glngTargetPiece, clicked);
                DataOutP(text);
            }
            DisableBlinkTimerP();
            // The pick is still armed: the piece counts as lost, killed by nobody.
            UnloadUnitP(clicked, clicked, clicked, 0);
        }
    });
    gbolIsKillUnitPick = false;
}

void purchase(int32_t clicked)
{
    const TurnWalkBusy busy;
    buyAtClickedPiece(clicked);
}

// A refused destination or patrol pick ends and leaves the unit without
// orders, so the walk presents it again instead of passing it over for good.
void refusePick()
{
    DestinationErrorP();
    ClearOrdersP(gCPI);
}

void closePatrol()
{
    PieceInfo& unit = piece(gCPI);
    const auto n = static_cast<int16_t>((unit.PatStr.size() - 1) / 5);
    PauseP(0.25f);
    // Closed before any point was added there is no leg to close.
    if (n >= 1 && n <= 3) {
        const PatrolLine& last = gPatrolLines.at(static_cast<size_t>(n));
        const PatrolLine& first = gPatrolLines.at(1);
        showPatrolLine(4, last.x2, last.y2, first.x1, first.y1);
    }
    SoundPlayP(8);
    if (unit.PatStr.starts_with("c"))
        unit.PatStr += "E" + zeroPadded(piece(unit.Loc).OcI, 5);
    else
        unit.PatStr += zeroPadded(unit.Loc, 5);
    PauseP(0.25f);
    hidePatrolLines();
    resumeWalkWithCurrentUnit();
    gbolIsDestinationPick = false;
}

// Returns true when the click has been dealt with, false when the patrol
// stays open and the click goes on.
bool patrolPoint(int32_t clicked, int16_t button, int16_t shift)
{
    if (piece(clicked).Mis == View::Unexplored) {
        refusePick();
        return true;
    }
    stylePatrolLines(kWhite, 2);
    PieceInfo& unit = piece(gCPI);
    const int32_t square = piece(clicked).Loc;
    if (isPlainLeft(button, shift)) {
        int16_t n = 0;
        if (unit.PatStr.starts_with("c")) {
            if (unit.PatStr.size() == 2)
                glngPatrolHomePiece = piece(unit.Loc).OcI;
            PatrolRelativePointsP(gCPI, square);
            n = static_cast<int16_t>((unit.PatStr.size() - 2) / 6);
        } else {
            unit.PatStr += zeroPadded(square, 5);
            n = static_cast<int16_t>((unit.PatStr.size() - 1) / 5);
        }
        SoundPlayP(8);
        if (n >= 1 && n <= 4) {
            const Point from = n == 1 ? centreOf(unit.Loc) : Point{gPatrolLines.at(static_cast<size_t>(n - 1)).x2,
                                                                   gPatrolLines.at(static_cast<size_t>(n - 1)).y2};
            const Point to = centreOf(square);
            showPatrolLine(n, from.x, from.y, to.x, to.y);
        }
    }
    if (!isPlainRight(button, shift) && unit.PatStr.size() < 16)
        return false;
    closePatrol();
    return true;
}

void destination(int32_t clicked)
{
    if (piece(clicked).Mis == View::Unexplored) {
        refusePick();
        return;
    }
    stylePatrolLines(kWhite, 2);
    PieceInfo& unit = piece(gCPI);
    const Point from = centreOf(unit.Loc);
    const Point to = centreOf(piece(clicked).Loc);
    showPatrolLine(1, from.x, from.y, to.x, to.y);
    PauseP(0.5f);
    hidePatrolLines();
    unit.Des = piece(clicked).Loc;
    resumeWalkWithCurrentUnit();
    gbolIsDestinationPick = false;
}

void oneSquareStep(int32_t clicked)
{
    const TurnWalkBusy busy;
    guardP("ImagePieceMouseDownP", [clicked] {
        ConvertClickToRowColP(clicked);
        FindCurRowColP(gCPI);
        gintNextCol = static_cast<int16_t>(gintCurCol + sign(gintDestCol - gintCurCol));
        gintNextRow = static_cast<int16_t>(gintCurRow + sign(gintDestRow - gintCurRow));
        CheckMoveP(gintNextRow, gintNextCol, clicked);
        if (!gbolIsMoveAllowed)
            SoundPlayP(5);
        MoveUnitP();
        gbolIsRemoteAction = false;
        if (piece(gCPI).Spd == 0 || gbolGameOver) {
            EndUnitMoveP(gCPI);
            if (gbolGameOver)
                EndGameP();
        }
    });
}

void walkOnFromDeadUnit()
{
    const TurnWalkBusy busy;
    guardP("ImagePieceMouseDownP", [] {
        DisableBlinkTimerP();
        HumanTurnP();
    });
}

void imagePieceMouseDown(int16_t index, int16_t button, int16_t shift)
{
    if (gbolWatchingMovie)
        return;
    const int32_t clicked = index > 0 ? GetGpieceIndex(index) : glngClickedSquare;
    if (gbytGameType == GameType::MapMaker) {
        if (!gbolIsMapCheckBusy)
            mapMakerPiecePress(clicked, button, shift);
        return;
    }
    if (button == 1 && !gbolIsRemoteAction && !isThisMachinesTurn())
        return;
    if (gbolIsTurnWalkBusy || isPressInsideAnAction())
        return;
    if (isPlainLeft(button, shift) && clicked == gCPI && !gbolIsKillUnitPick && !gbolBuyArmed)
        return;
    if (gbolIsKillUnitPick) {
        removeUnit(clicked);
        return;
    }
    if (gbolBuyArmed) {
        purchase(clicked);
        return;
    }
    if (gbolIsLayingMine) {
        MineLoadP(clicked);
        return;
    }
    if (gbolIsDestinationPick && piece(gCPI).Mis == Mis::Patrol && patrolPoint(clicked, button, shift))
        return;
    if (isPlainRight(button, shift)) {
        PieceInformationP(clicked);
        return;
    }
    if (gbolGameOver)
        return;
    if (button == 2 && shift == 1) {
        if (piece(clicked).Own == gbytWhosTurn && isUnitType(piece(clicked).Typ) && isThisMachinesTurn()) {
            ActivateUnitP(clicked);
            HumanTurnP();
        }
        return;
    }
    if (!isPlainLeft(button, shift))
        return;
    // A unit lost earlier in the turn may still be the current piece (its
    // tank ran dry on its own walk, Kill Unit removed it): a click steps it
    // nowhere and its record stays what its death left on both machines, but
    // the walk goes on to the next unit, as after a unit's last step. Past
    // the last piece, once the walk has run out, the step refuses itself as
    // ever.
    if (gCPI <= glngTotNumOfPieces && currentIsDeadOrNotToMove()) {
        if (!piece(gCPI).Alv)
            walkOnFromDeadUnit();
        return;
    }
    const PieceInfo& unit = piece(gCPI);
    if (gbolIsDestinationPick) {
        if (unit.Ord == Ord::Destination && unit.Mis == Mis::None)
            destination(clicked);
        return;
    }
    oneSquareStep(clicked);
}

} // namespace

void ImagePieceMouseDownP(int16_t Index, int16_t Button, int16_t Shift, float /*X*/, float /*Y*/)
{
    guardP("ImagePieceMouseDownP", [=] {
        const PlayerAction action;
        imagePieceMouseDown(Index, Button, Shift);
    });
}

void frmMap_picScrollMap_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    guardP("frmMap_picScrollMap_MouseDown", [=] {
        // While the map checks let events run, the map maker's presses wait:
        // the report is to tell of the map it checked.
        if (gbolIsMapClickBusy || (gbytGameType == GameType::MapMaker && gbolIsMapCheckBusy))
            return;
        gbolIsMapClickBusy = true;
        int32_t square = 0;
        guardP("frmMap_picScrollMap_MouseDown", [=, &square] {
            const auto row = static_cast<int32_t>(Y / static_cast<float>(gbytTileSize)) + 1;
            const auto column = static_cast<int32_t>(X / static_cast<float>(gbytTileSize)) + 1;
            // The picture is the map's size; a press on its very edge may
            // still round past the last square.
            if (X < 0 || Y < 0 || row > gintMapRows || column > gintMapColumns)
                return;
            square = squareAt(row, column);
            if (gbytGameType == GameType::MapMaker) {
                infoBarText = "Row = " + std::to_string(row) + "    Col = " + std::to_string(column);
                mapDisplay().infoBarChanged();
                return;
            }
            glngClickedSquare = square;
            ImagePieceMouseDownP(0, Button, Shift, X, Y);
        });
        gbolIsMapClickBusy = false;
        if (gbytGameType == GameType::MapMaker && square != 0)
            skipOnError([=] { mapMakerPressSquare(Button, Shift, square); });
    });
}
