#include "turns/step_check.h"

#include "display/sounds.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "setup/hit_numbers.h"
#include "turns/step_state.h"

namespace {

void refuse() { gbolIsMoveAllowed = false; }

void refuseAndBlock()
{
    gbolIsMoveAllowed = false;
    gbolIsMoveBlocked = true;
}

void allow()
{
    gbolIsMoveAllowed = true;
    gbolIsMoveBlocked = false;
}

bool onMap(int16_t row, int16_t column)
{
    return row >= 1 && row <= gintMapRows && column >= 1 && column <= gintMapColumns;
}

bool isHumanUnit(const PieceInfo& p) { return gbytGameType != GameType::OnePlayer || p.Own == Own::Green; }

// The terrain forbids the step: a human player's unit also drops its orders
// and its path, so it waits for the player instead of trying again.
void terrainRefusal(PieceInfo& mover)
{
    refuse();
    if (!isHumanUnit(mover))
        return;
    mover.Ord = Ord::None;
    mover.PathStr.clear();
    SoundPlayP(5);
}

// The top piece of the square, 0 when nothing stands there.
int32_t topPieceOf(int32_t square)
{
    const int32_t top = piece(square).OcI;
    return top == NoOccupant ? 0 : top;
}

// Index 0 (no piece) and anything outside the array are no piece at all.
bool isPieceIndex(int32_t index) { return index >= 1 && index <= glngGpieceUpperBound; }

// The computer's Artillery fires at its hunt target two squares away.
bool computerArtilleryFires(const PieceInfo& mover)
{
    if (gbytGameType != GameType::OnePlayer || mover.Typ != Typ::Artillery || mover.Own != Own::Red)
        return false;
    if (!isPieceIndex(mover.Hnt))
        return false;
    const PieceInfo& hunted = piece(mover.Hnt);
    return hunted.Own == Own::Green && CheckDistanceF(gCPI, mover.Hnt) == 2 && topPieceOf(hunted.Loc) == mover.Hnt;
}

// The player's Artillery fires at the clicked piece (or the piece on the
// clicked square) within its range; 0 when it does not.
int32_t artilleryTargetOfClick(const PieceInfo& mover, int32_t clicked)
{
    if (mover.Ord != Ord::None || mover.Cry.starts_with("B"))
        return 0;
    if (gbytGameType == GameType::OnePlayer && gbytWhosTurn != 1)
        return 0;
    if (!isPieceIndex(clicked) || mover.Typ != Typ::Artillery)
        return 0;
    const PieceInfo& c = piece(clicked);
    const int32_t top = topPieceOf(c.Loc);
    if (top == 0)
        return 0;
    if (CheckDistanceF(gCPI, clicked) > gbytRange)
        return 0;
    // A click on a bare square aims at what stands on it, so the owner that
    // counts is that piece's: an own unit there is never fired at.
    const int32_t target = c.Cat == Cat::Square ? top : clicked;
    if (piece(target).Own == mover.Own)
        return 0;
    return target;
}

uint8_t tableDigit(uint8_t defenderType, uint8_t attackerType)
{
    const int32_t h = (int32_t{defenderType} - 1) * 21 + attackerType;
    return h >= 1 && h <= 567 ? gbytHitNumbers.at(static_cast<size_t>(h)) : 0;
}

void showNoEmptySquareToEndOn()
{
    if (gbytWhosTurn != 1 && !(gbytGameType == GameType::Network && gbytWhosTurn == 2))
        return;
    prompts().messageBox("Attack is not allowed. You don't have enough movement\r\n"
                         "left to end you turn in an empty space.",
                         Mb::OkOnly + Mb::Exclamation, "ATTACK NOT ALLOWED");
}

void checkMove(int16_t row, int16_t column, int32_t clicked)
{
    gbolIsAttack = false;
    const int32_t s = squareAt(row, column);
    glngTargetPiece = s;
    // A square off the map is as far as a unit can go: the edge.
    if (!onMap(row, column)) {
        refuseAndBlock();
        return;
    }
    const PieceInfo& target = piece(s);
    gbytTerrainMoveCost = GetTerrainMoveCostF(target.Typ);
    GatherPieceDataP(gCPI);
    PieceInfo& mover = piece(gCPI);

    if (mover.Spd <= 0 || mover.Cat == Cat::CityOrStructure) {
        refuse();
        return;
    }
    if (target.Typ == Typ::Border) {
        refuseAndBlock();
        return;
    }
    if (computerArtilleryFires(mover)) {
        gbolIsAttack = true;
        glngTargetPiece = mover.Hnt;
        allow();
        return;
    }
    if (const int32_t fireAt = artilleryTargetOfClick(mover, clicked)) {
        gbolIsAttack = true;
        glngTargetPiece = fireAt;
        allow();
        return;
    }

    // The mover's own square is no step: taken as one it would enter again
    // the container it rides (listed twice) or the city it stands in, and
    // spend its moves where it is. Its own pieces are in the way there, but
    // nothing blocks it, so automatic movement takes it as arrived.
    if (s == mover.Loc) {
        refuse();
        gbolIsMoveBlocked = false;
        gbolAiMoveFlag = true;
        return;
    }
    gbolAiMoveFlag = false;
    const int32_t top = topPieceOf(s);
    const bool ownPiece = top != 0 && piece(top).Own == mover.Own;
    const CheckedEntry entry(gCPI, s);
    if (ownPiece) {
        ContainerCheckCapacityP(gCPI, top);
        const bool passes = gbolEnteredContainer ||
                            (mover.Cat == Cat::Air && CheckMoveCanAirUnitMoveOverExistingUnitF(gCPI, s));
        if (!passes) {
            refuseAndBlock();
            gbolAiMoveFlag = true;
            return;
        }
    } else if (top != 0) {
        const PieceInfo& own = piece(mover.Loc);
        if (mover.Cat == Cat::Land && own.Typ == Typ::Water && target.Typ == Typ::Water) {
            refuseAndBlock();
            return;
        }
        if (mover.Typ >= Typ::Fighter && mover.Typ <= Typ::HeavyBomber && mover.Cry == "A" && own.OcI != gCPI &&
            !CheckMoveCanAirUnitMoveOverExistingUnitF(gCPI, s)) {
            refuseAndBlock();
            gbolAiMoveFlag = true;
            showNoEmptySquareToEndOn();
            return;
        }
        gbolIsAttack = true;
        glngTargetPiece = top;
        gbolAiMoveFlag = true;
        gintHitNumber = tableDigit(piece(top).Typ, mover.Typ);
        if (gintHitNumber == 0) {
            gbolIsAttack = false;
            refuseAndBlock();
        } else {
            allow();
        }
        return;
    }

    if (mover.Cat == Cat::Land) {
        // Let into a container it cannot reach with the moves it has left
        // (a chopper over a mountain), it is not listed there either.
        if (mover.Spd < gbytTerrainMoveCost) {
            entry.takeBack();
            refuse();
            return;
        }
        const bool ontoWater = target.Typ == Typ::Water || target.Typ == Typ::WaterOil;
        if (!gbolEnteredContainer && ontoWater) {
            // An Engineer may wade out from land or from a transport, but not
            // on from one water square to the next.
            const PieceInfo& own = piece(mover.Loc);
            const bool engineerWades =
                mover.Typ == Typ::Engineer && (own.Typ != Typ::Water || own.OcT != OcT::Unit);
            if (!engineerWades) {
                terrainRefusal(mover);
                return;
            }
        }
    } else if (mover.Cat == Cat::Sea) {
        if (target.Typ != Typ::Water && target.OcT != OcT::City) {
            terrainRefusal(mover);
            return;
        }
    }
    allow();
}

} // namespace

CheckedEntry::CheckedEntry(int32_t mover, int32_t square) : mover_(mover), moverCry_(piece(mover).Cry)
{
    top_ = isOnMap(square) ? piece(square).OcI : NoOccupant;
    if (top_ != NoOccupant)
        topCry_ = piece(top_).Cry;
}

void CheckedEntry::takeBack() const
{
    if (top_ == NoOccupant || piece(top_).Cry != topCry_ + cargoEntry(mover_))
        return;
    piece(top_).Cry = topCry_;
    piece(mover_).Cry = moverCry_;
    gbolEnteredContainer = false;
}

void CheckMoveP(int16_t row, int16_t column, int32_t clicked)
{
    guardP("CheckMoveP", [=] { checkMove(row, column, clicked); });
}

bool CheckMoveCanAirUnitMoveOverExistingUnitF(int32_t aircraft, int32_t square)
{
    return guardF("CheckMoveCanAirUnitMoveOverExistingUnitF", false, [=] {
        const int16_t movesLeft = piece(aircraft).Spd;
        for (int16_t r = 1; r <= movesLeft - 1; ++r) {
            SearchTerrainRadiusP(r, square);
            for (int32_t i = 1; i <= glngSearchResultCount; ++i) {
                const PieceInfo& s = piece(glngSearchResults.at(static_cast<size_t>(i)));
                if (s.OcT == OcT::Empty && s.Typ != Typ::Border)
                    return true;
            }
        }
        return false;
    });
}
