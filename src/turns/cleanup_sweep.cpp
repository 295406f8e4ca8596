#include "turns/cleanup_sweep.h"

#include "display/painters.h"
#include "display/piece_images.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/end_of_turn_messages.h"
#include "network/messages.h"
#include "network/remote_update.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"

#include <vector>

namespace {

// Only land and air units ride in containers.
bool canBeCargo(uint8_t type) { return type >= Typ::Infantry && type <= Typ::NuclearMissile; }

bool hasImage(int32_t index)
{
    const int16_t image = GetICIF(index);
    return image > 0 && static_cast<size_t>(image) < imgPiece.size() && imgPiece[static_cast<size_t>(image)].loaded;
}

// In a network game a machine removes, and drops the orders of, only its
// own pieces: the other machine keeps its pieces alive against any death it
// is told of, so removing one of them here would split the two worlds. The
// owner's sweep, at the end of the owner's turn, does it on both. In a
// one-player game both sides are this machine's.
bool isThisMachines(int32_t index) { return !isNetworkGame() || piece(index).Own == gbytMyPlayerNumber; }

void sendPieceDied(int32_t index)
{
    if (!isNetworkGame())
        return;
    std::string text = pieceDiedMessage(index);
    DataOutP(text);
}

// A record the sweep takes off the board: its square freed, its image gone,
// and whatever it carries with it (riders listed, aboard and standing on its
// square), so no live piece is left aboard a piece that no longer exists.
void removePiece(int32_t index, bool tellOtherMachine)
{
    const PieceInfo& p = piece(index);
    std::vector<int32_t> riders;
    if (p.Cry.size() > 1)
        skipOnError([&] { riders = cargoList(p.Cry); });
    const int32_t at = p.Loc;
    const bool freed = squareLosesTopPiece(at, index);
    AssignDeadValuesP(index);
    unloadPieceImage(index);
    if (tellOtherMachine) {
        sendPieceDied(index);
        // The other machine frees a square only for a piece that dies
        // there; a record already dead leaves its square, and the unit that
        // took it, to be told.
        if (freed && isNetworkGame()) {
            RemoteUpdatePropertiesP(at);
            if (piece(at).OcI != NoOccupant)
                RemoteUpdatePropertiesP(piece(at).OcI);
        }
    }
    for (int32_t rider : riders) {
        if (rider <= 0 || rider >= static_cast<int32_t>(Gpiece.size()))
            continue;
        const PieceInfo& r = piece(rider);
        if (r.Alv && r.Loc == at && r.Cry.starts_with('B') && isThisMachines(rider))
            removePiece(rider, true);
    }
}

// A carried unit whose container no longer lists it is set down where it
// stands.
bool isListedByContainerOnItsSquare(int32_t unit, int32_t firstUnit)
{
    const int32_t at = piece(unit).Loc;
    for (int32_t c = firstUnit; c <= glngTotNumOfPieces; ++c) {
        const PieceInfo& container = piece(c);
        if (c == unit || !container.Alv || container.Loc != at || container.Cry.size() < 6)
            continue;
        bool listed = false;
        skipOnError([&] {
            for (int32_t rider : cargoList(container.Cry))
                listed = listed || rider == unit;
        });
        if (listed)
            return true;
    }
    return false;
}

void setDownOrphanedRiders(int32_t firstUnit)
{
    for (int32_t i = firstUnit; i <= glngTotNumOfPieces; ++i) {
        skipOnError([&] {
            PieceInfo& p = piece(i);
            if (!p.Alv || p.Cry.empty() || p.Cry[0] != 'B' || isListedByContainerOnItsSquare(i, firstUnit))
                return;
            p.Cry = withCargoFlag(p.Cry, 'A');
            if (isNetworkGame())
                RemoteUpdatePropertiesP(i);
        });
    }
}

// A cargo list the sweep prunes, and sends, later in the same index.
bool listsCargo(const PieceInfo& p) { return p.Cry.size() > 1; }

void strandedDestination(int32_t i)
{
    PieceInfo& p = piece(i);
    if (!isNetworkGame() || !isThisMachines(i) || p.Ord != Ord::Destination || p.Mis == Mis::Patrol ||
        p.Mis == Mis::RemoveDarkness)
        return;
    if (piece(p.Loc).OcI != i) {
        p.Ord = Ord::None;
        // A container's record waits for its pruned list: a rider the sweep
        // has already removed is gone from the other machine's copy, which
        // refuses a list that still names it.
        if (!listsCargo(p))
            RemoteUpdatePropertiesP(i);
    }
}

// A computer unit left on water drowns; its price goes to the computer.
void drownedLandUnit(int32_t i)
{
    const PieceInfo& p = piece(i);
    if (gbytGameType != GameType::OnePlayer || p.Cat != Cat::Land || p.Typ == Typ::Engineer || p.Cry != "A")
        return;
    const uint8_t terrain = piece(p.Loc).Typ;
    if (terrain != Typ::Water && terrain != Typ::WaterOil)
        return;
    glngPlayer2BankAccount += GetCostF(i);
    removePiece(i, false);
}

void imageAndAliveAgree(int32_t i)
{
    const PieceInfo& p = piece(i);
    const bool image = hasImage(i);
    if (p.Alv == image)
        return;
    // The other side's record stays as its owner holds it; only the picture
    // here follows it.
    if (isThisMachines(i))
        removePiece(i, true);
    else if (image)
        unloadPieceImage(i);
    else if (isOnMap(p.Loc))
        loadPieceImage(i);
}

// Keeps the listed pieces that can still be cargo and stand aboard.
void pruneCargoList(int32_t i)
{
    PieceInfo& p = piece(i);
    if (!listsCargo(p))
        return;
    std::string rebuilt(1, p.Cry[0]);
    const size_t entries = (p.Cry.size() - 1) / 5;
    for (size_t k = 0; k < entries; ++k) {
        const std::string entry = p.Cry.substr(1 + 5 * k, 5);
        int32_t rider = 0;
        skipOnError([&] { rider = std::stoi(entry); });
        if (rider <= 0 || rider >= static_cast<int32_t>(Gpiece.size()))
            continue;
        const PieceInfo& r = piece(rider);
        if (canBeCargo(r.Typ) && r.Alv && r.Loc == p.Loc)
            rebuilt += entry;
    }
    p.Cry = rebuilt;
    if (isNetworkGame())
        RemoteUpdatePropertiesP(i);
}

void repaintAndOccupy(int32_t i)
{
    PieceInfo& p = piece(i);
    // A piece off the map (the other side's, left to its owner) has no
    // square to be drawn on or to take.
    if (!p.Alv || !canBeCargo(p.Typ) || !isOnMap(p.Loc))
        return;
    PaintingSingleUnitP(GetICIF(i), p.Typ, p.Own, p.Loc);
    if (piece(p.Loc).OcI != NoOccupant)
        return;
    takeBareSquare(i);
    if (isNetworkGame()) {
        RemoteUpdatePropertiesP(i);
        RemoteUpdatePropertiesP(p.Loc);
    }
}

void clearSquaresNamingNoPiece()
{
    const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
    // Which squares some piece stands on; dead records have Loc 0.
    std::vector<bool> stoodOn(static_cast<size_t>(squares) + 1, false);
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        const int32_t at = piece(i).Loc;
        if (isOnMap(at))
            stoodOn[static_cast<size_t>(at)] = true;
    }
    for (int32_t s = 1; s <= squares; ++s) {
        PieceInfo& square = piece(s);
        if (square.OcI != NoOccupant && !stoodOn[static_cast<size_t>(s)]) {
            square.OcI = NoOccupant;
            if (isNetworkGame())
                RemoteUpdatePropertiesP(s);
        }
    }
}

} // namespace

void EndTurnCleanUpPiecesP()
{
    guardP("EndTurnCleanUpPiecesP", [] {
        const int32_t firstUnit = glngFirstCityIndex + gbytTotNumOfCities;
        setDownOrphanedRiders(firstUnit);
        for (int32_t i = firstUnit; i <= glngTotNumOfPieces; ++i) {
            // A live piece off the map can be neither seen nor reached.
            skipOnError([i] {
                if (piece(i).Alv && !isOnMap(piece(i).Loc) && isThisMachines(i))
                    removePiece(i, true);
            });
            skipOnError([i] { strandedDestination(i); });
            skipOnError([i] { drownedLandUnit(i); });
            skipOnError([i] { imageAndAliveAgree(i); });
            skipOnError([i] { pruneCargoList(i); });
            skipOnError([i] { repaintAndOccupy(i); });
        }
        skipOnError([] { clearSquaresNamingNoPiece(); });
        if (gbytGameType == GameType::Network && !gbolIsMaster) {
            gstrPlayer2Name = gstrSetupName;
            deskDisplay().setLabel("lblPlayer2Income", gstrPlayer2Name + "'s Income");
        }
    });
}
