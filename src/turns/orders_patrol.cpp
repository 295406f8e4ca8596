/*
 * Clears a piece's standing orders and, when that piece is the current one, ends any open
 * destination or patrol pick and hides its lines. The error helpers warn with a sound and a
 * message box; the too-long one also drops the current piece's patrol and pick itself. Relative
 * patrol points append row and column offsets, measured from glngPatrolHomePiece, to PatStr.
 */
#include "turns/orders_patrol.h"

#include "combat/mines.h"
#include "display/map_display.h"
#include "display/patrol_lines.h"
#include "display/sounds.h"
#include "model/geometry.h"
#include "model/names.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "turns/turn_state.h"

#include <cstdlib>
#include <string>

namespace {

// A sign and two digits: +05, -12, +00.
std::string signedOffset(int32_t offset)
{
    const int32_t size = std::abs(offset);
    // PatrolRelativePointsP refuses offsets beyond 99 first, so each offset stays three
    // characters: -5 gives "-05", 12 gives "+12".
    return std::string(offset < 0 ? "-" : "+") + (size < 10 ? "0" : "") + std::to_string(size);
}

// A pick still open would wait for clicks that no longer concern its unit,
// holding every key off: it ends, and its lines leave the map.
void endDestinationPick(const char* procedure)
{
    if (!gbolIsDestinationPick)
        return;
    gbolIsDestinationPick = false;
    guardP(procedure, [] { hidePatrolLines(); });
}

} // namespace

void ClearOrdersP(int32_t index)
{
    guardP("ClearOrdersP", [index] {
        PieceInfo& p = piece(index);
        p.Ord = Ord::None;
        p.Pat = 0;
        p.PatStr = "0";
        p.Mis = Mis::None;
    });
    // The pick always concerns gCPI, so clearing another piece's orders leaves it open.
    if (index == gCPI)
        endDestinationPick("ClearOrdersP");
}

void endPicksOfDeadPiece(int32_t index)
{
    if (index != gCPI)
        return;
    endDestinationPick("AssignDeadValuesP");
    // A mine pick waiting for its click ends too, since its layer is gone.
    gbolIsLayingMine = false;
}

void cancelPatrol(int32_t index)
{
    ClearOrdersP(index);
    SoundPlayP(5);
    addInfoBarLine("The patrol of " + GetUnitNameF(index) + " was canceled.");
}

void DestinationErrorP()
{
    guardP("DestinationErrorP", [] {
        SoundPlayP(5);
        prompts().messageBox(std::string("You can't set a unit's destination\r\n") +
                                 "to an unexplored terrain space\r\n\r\n" + "The destination process was canceled.",
                             Mb::OkOnly + Mb::Exclamation, "UNEXPLORED TERRITORY!");
    });
}

void PatrolTooLongErrorP()
{
    guardP("PatrolTooLongErrorP", [] {
        SoundPlayP(5);
        prompts().messageBox(std::string("This leg of the patrol is too long.\r\n\r\n") +
                                 "The patrol process was canceled.",
                             Mb::OkOnly + Mb::Exclamation, "PATROL LEG TOO LONG!");
        PieceInfo& p = piece(gCPI);
        p.Ord = Ord::None;
        p.Mis = Mis::None;
        p.PatStr = "";
        gbolIsDestinationPick = false;
        // The legs already clicked go with the patrol.
        hidePatrolLines();
    });
}

void PatrolRelativePointsP(int32_t index, int32_t square)
{
    guardP("PatrolRelativePointsP", [index, square] {
        // Offsets count from the home piece that patrolPoint records when the first point of a
        // relative patrol is clicked.
        const int32_t rowOffset = GetRowF(square) - GetRowF(glngPatrolHomePiece);
        if (std::abs(rowOffset) > 99) {
            PatrolTooLongErrorP();
            return;
        }
        const int32_t columnOffset = GetColF(square) - GetColF(glngPatrolHomePiece);
        if (std::abs(columnOffset) > 99) {
            PatrolTooLongErrorP();
            return;
        }
        // Each point adds six characters; a row offset of -5 and a column offset of 12 append
        // "-05+12".
        piece(index).PatStr += signedOffset(rowOffset) + signedOffset(columnOffset);
    });
}
