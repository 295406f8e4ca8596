// The receiving side of whole piece records (34) and missions (27). A
// record may correct any piece, but never rebuilds the world: a square keeps
// its terrain (an engineer's build arrives as a build), a city stays a city
// on its square and a capital a capital, nothing past the pieces in use
// comes alive, and a cargo list names only pieces that can ride. Nor does it
// act for the sender: a city changes hands only through the attack replayed
// before its record (a capital is destroyed, never captured), a dead slot
// comes alive only as a piece bought (19, 20), and this side's own pieces
// stay where, what, whose and alive as they are here. After its end of turn
// the other side's records are taken, until this side acts, only as its
// healing and fuel steps change a unit of its own (an earlier build sends
// them after the end of turn).

#include "network/remote_update.h"

#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "network/message_fields.h"
#include "network/new_game_state.h"
#include "network/receiver_rules.h"
#include "network/resume_messages.h"
#include "model/rules.h"
#include "setup/game_state.h"

#include <algorithm>
#include <set>
#include <utility>

namespace datain {

namespace {

// The mission (27) is the second half of the record (34) sent right before
// it: taken with a record taken, dropped with a record dropped quietly.
struct AwaitedMission {
    int32_t index = 0;
    bool take = false;
};
AwaitedMission gAwaitedMission;

// A piece that dies in a city first sets its riders down, and its own
// emptied record goes out before its death: the replay here has already
// removed it, and its death record follows.
bool isRecordBeforeDeathInCity(int32_t k, const PieceInfo& r, bool alive)
{
    return alive && !piece(k).Alv && r.Cry == "A" && r.Loc >= 1 && r.Loc <= squareCount() &&
           piece(r.Loc).OcT == OcT::City;
}

// A cargo text: empty, or the carried flag "A" / "B" followed by the
// indexes of live pieces that can ride a container of type.
void checkCargo(const Fields& f, const std::string& cry, int32_t self, uint8_t type)
{
    if (cry.empty())
        return;
    checkCargoText(f, cry);
    const Fields list("34", cry.substr(1));
    std::set<int32_t> riders;
    for (size_t at = 1; at + 4 <= list.payload().size(); at += 5) {
        const auto p = static_cast<int32_t>(list.number(at, 5, firstPeerUnitIndex(), glngTotNumOfPieces, "cargo entry"));
        if (p == self || !piece(p).Alv || !canRide(type, piece(p).Typ) || !riders.insert(p).second)
            f.fail("piece " + std::to_string(p) + " cannot ride here");
    }
}

// A value of a unit's record after its side's end of turn: as here, or
// within its type's limits.
bool withinLimits(int16_t value, int16_t here, int32_t most) { return value == here || (value >= 0 && value <= most); }

// A record of the sender's live unit k that follows its end of turn, before
// this side has acted: only what its healing and fuel steps change. Its
// fuel, speed and strength stay within the unit's type's limits, its age
// is the one it had here at the end of turn or the day's before (this side
// may have begun the next day already), and its orders are its own to give
// (healing clears a repaired unit's; an earlier build sent the orders given
// during the turn with the unit's next record). It keeps its square, owner,
// kind, value, battles and cargo; it dies only as an aircraft whose tank
// the burn can empty.
void checkTurnTailRecord(const Fields& f, int32_t k, const ReceivedRecord& rec)
{
    const PieceInfo& here = piece(k);
    const PieceInfo& r = rec.record;
    const std::string unit = "after its end of turn, the sender's piece " + std::to_string(k);
    if (!rec.alive) {
        const int32_t burn = std::max<int32_t>(here.Spd, GetMaxSpeedF(k));
        if (here.Cat != Cat::Air || here.Fue > burn || r.Own != here.Own)
            f.fail(unit + " would die");
        return;
    }
    if (r.Cat != here.Cat || r.Typ != here.Typ || r.Loc != here.Loc || r.Own != here.Own || r.Cry != here.Cry ||
        r.Val != here.Val || r.Bat != here.Bat || r.OcT != here.OcT || r.OcI != here.OcI)
        f.fail(unit + " would change its square, owner, kind, value, battles or cargo");
    if (!withinLimits(r.Str, here.Str, GetMaxStrengthF(k)) || !withinLimits(r.Spd, here.Spd, GetMaxSpeedF(k)) ||
        !withinLimits(r.Fue, here.Fue, GetMaxFuelF(k)))
        f.fail(unit + " would pass its type's strength, speed or fuel");
    const int16_t ageAtEndOfTurn = gintSenderTurnTailAges.at(static_cast<size_t>(k));
    if (r.Age != ageAtEndOfTurn && r.Age + 1 != ageAtEndOfTurn)
        f.fail(unit + " would change its age");
}

// Earlier builds end the move of a unit that died in its own attack with
// the record and mission of index 0, the square field of its reset record:
// there is nothing to take.
bool namesIndexZero(const Fields& f) { return f.payload().starts_with("00000"); }

} // namespace

bool isStartSquareRecord(int32_t index)
{
    const bool rowTransfer = gStartHandshake.phase == StartPhase::SlaveReceiving ||
                             (isResumeTransfer() && !gStartHandshake.recordsBegun);
    return !gbolIsMaster && rowTransfer && index >= 1 &&
           index <= (gStartHandshake.nextRow - 1) * int32_t{gintMapColumns};
}

ReceivedRecord readPieceRecord(const Fields& f)
{
    f.requireAtLeast(55);
    ReceivedRecord rec;
    rec.index = static_cast<int32_t>(f.number(1, 5, 1, lastIndex(), "index"));
    PieceInfo& r = rec.record;
    r = piece(rec.index);
    r.Cat = static_cast<uint8_t>(f.number(6, 1, Cat::Dead, Cat::Sea, "category"));
    r.Typ = static_cast<uint8_t>(f.number(7, 2, 0, Typ::Border, "type"));
    r.Loc = static_cast<int32_t>(f.number(9, 5, 0, squareCount(), "square"));
    r.Own = static_cast<uint8_t>(f.number(14, 1, 0, Own::Neutral, "owner"));
    r.Str = static_cast<int16_t>(f.number(15, 2, 0, 99, "strength"));
    r.Spd = static_cast<int16_t>(f.number(17, 2, 0, 99, "speed"));
    r.Fue = static_cast<int16_t>(f.number(19, 2, 0, 99, "fuel"));
    r.Val = static_cast<int16_t>(f.number(21, 3, 0, 999, "value"));
    rec.ord = static_cast<uint8_t>(f.number(24, 1, 0, 9, "orders"));
    r.Des = static_cast<int32_t>(f.number(25, 5, 0, 99999, "destination"));
    r.Pat = static_cast<int32_t>(f.number(30, 5, 0, 99999, "patrol"));
    r.Hnt = static_cast<int32_t>(f.number(35, 5, 0, 99999, "hunted piece"));
    rec.alive = f.number(40, 1, 0, 1, "alive flag") == 1;
    r.Age = static_cast<int16_t>(f.number(41, 4, 0, 9999, "age"));
    r.Bat = static_cast<int16_t>(f.number(45, 5, 0, INT16_MAX, "battle count"));
    r.OcT = static_cast<uint8_t>(f.number(50, 1, 0, OcT::City, "occupant type"));
    r.OcI = static_cast<int32_t>(f.number(51, 5, 0, lastIndex(), "occupant"));
    r.Cry = f.payload().substr(55);
    return rec;
}

void checkCargoText(const Fields& f, const std::string& cry)
{
    if (!cry.empty() && ((cry[0] != 'A' && cry[0] != 'B') || (cry.size() - 1) % 5 != 0 ||
                         !std::all_of(cry.begin() + 1, cry.end(), [](char c) { return c >= '0' && c <= '9'; })))
        f.fail("cargo text");
}

void receivePieceRecord(const Fields& f)
{
    if (isResumeTransfer()) {
        receiveSavedPieceRecord(f);
        return;
    }
    gAwaitedMission = {};
    if (namesIndexZero(f))
        return;
    takePieceRecord(f, readPieceRecord(f));
}

void takePieceRecord(const Fields& f, const ReceivedRecord& rec)
{
    const int32_t k = rec.index;
    const PieceInfo& r = rec.record;
    const uint8_t ord = rec.ord;
    const bool alive = rec.alive;
    const PieceInfo& here = piece(k);

    if (!isStartSquareRecord(k)) {
        if (!gbolIsGameStarted)
            f.fail("not expected now");
        if (isRecordBeforeDeathInCity(k, r, alive)) {
            gAwaitedMission = {k, false};
            return;
        }
        if (!senderIsToMove()) {
            // The side not to move only echoes the death of a piece that
            // its replay of the mover's action killed.
            if (!alive && !here.Alv) {
                gAwaitedMission = {k, false};
                return;
            }
            const bool sendersUnit =
                k >= firstPeerUnitIndex() && k <= glngTotNumOfPieces && here.Alv && here.Own == senderSide();
            if (!gbolSenderTurnTail || !sendersUnit)
                f.fail("the sender is not to move");
            checkTurnTailRecord(f, k, rec);
        }
    }
    if (k > squareCount() && alive && !here.Alv)
        f.fail("dead slot " + std::to_string(k) + " comes alive only as a piece bought");
    if (k <= squareCount()) {
        if (r.Cat != Cat::Square || !alive || r.Loc != k || r.Typ != here.Typ)
            f.fail("square " + std::to_string(k) + " would change its terrain");
        // During the start the pieces in use are the world's whole count.
        if (isStartSquareRecord(k) && r.OcI != NoOccupant && (r.OcI <= squareCount() || r.OcI > glngTotNumOfPieces))
            f.fail("square " + std::to_string(k) + ": top piece " + std::to_string(r.OcI) + " is no piece in use");
    } else if (k < firstPeerUnitIndex()) {
        if (!alive && !here.Alv) {
            gAwaitedMission = {k, true};
            return;
        }
        const bool capital = k == glngGreenCapital || k == glngRedCapital;
        if (!alive || r.Cat != Cat::CityOrStructure || r.Loc != here.Loc || !isCityType(r.Typ) ||
            (capital && r.Typ != Typ::City) || r.Own != here.Own)
            f.fail("city " + std::to_string(k) + " would change");
    } else if (k > glngTotNumOfPieces) {
        f.fail("index " + std::to_string(k) + " past the pieces in use");
    } else if (alive) {
        if (!isUnitRangeKind(r.Typ, r.Cat))
            f.fail("type and category of piece " + std::to_string(k));
        if (r.Loc < 1)
            f.fail("piece " + std::to_string(k) + " off the map");
        checkCargo(f, r.Cry, k, r.Typ);
    }
    if (k >= firstPeerUnitIndex() && here.Alv && here.Own == thisSide() &&
        (!alive || r.Own != here.Own || r.Loc != here.Loc || r.Typ != here.Typ || r.Cat != here.Cat))
        f.fail("this side's piece " + std::to_string(k) + " would change hands, square, kind or life");

    // A piece that dies here leaves no square pointing at it.
    if (here.Alv && !alive && here.Loc >= 1 && here.Loc <= squareCount() && piece(here.Loc).OcI == k) {
        piece(here.Loc).OcI = NoOccupant;
        piece(here.Loc).OcT = OcT::Empty;
    }
    const bool dies = here.Alv && !alive;
    PieceInfo& p = piece(k);
    const uint8_t ordHere = p.Ord;
    p = r;
    // A whole record may be a square's or a city's.
    terrainChanged();
    p.Ord = r.Cat == Cat::Square ? ordHere : ord;
    p.Alv = alive;
    if (dies)
        dropFromCargoLists(k);
    if (p.Cat == Cat::Square && p.Alv && (p.OcT == OcT::Container || p.OcT == OcT::City)) {
        // Only the top piece of a stack stays in view.
        for (int32_t u = firstPeerUnitIndex(); u <= glngTotNumOfPieces; ++u) {
            const PieceInfo& unit = piece(u);
            if (unit.Alv && unit.Loc == k && u != p.OcI) {
                const int16_t image = GetICIF(u);
                if (image >= 0 && static_cast<size_t>(image) < imgPiece.size()) {
                    imgPiece[static_cast<size_t>(image)].visible = false;
                    mapDisplay().imageChanged(image);
                }
            }
        }
    }
    if (!gbolIsGameStarted && !gbolIsMaster) {
        infoBarText = "Receiving unit data for unit " + std::to_string(k) + "/" + std::to_string(glngTotNumOfPieces);
        mapDisplay().infoBarChanged();
    }
    gAwaitedMission = {k, true};
}

void receiveMission(const Fields& f)
{
    if (isResumeTransfer()) {
        receiveSavedMission(f);
        return;
    }
    if (namesIndexZero(f))
        return;
    f.requireLength(7);
    const auto k = static_cast<int32_t>(f.number(1, 5, squareCount() + 1, lastIndex(), "index"));
    const auto mis = static_cast<uint8_t>(f.number(6, 2, 0, 99, "mission"));
    if (k > glngTotNumOfPieces)
        f.fail("index past the pieces in use");
    if (!gbolIsGameStarted)
        f.fail("not expected now");
    const AwaitedMission awaited = std::exchange(gAwaitedMission, {});
    if (awaited.index != k)
        f.fail("no record of piece " + std::to_string(k) + " before its mission");
    if (awaited.take)
        piece(k).Mis = mis;
}

} // namespace datain
