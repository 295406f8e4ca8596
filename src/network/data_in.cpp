#include "network/data_in.h"

#include "combat/spy.h"
#include "combat/combat_receivers.h"
#include "combat/cruise_missile.h"
#include "combat/bomber_strike.h"
#include "combat/mines.h"
#include "combat/patriot.h"
#include "combat/nuclear_blast.h"
#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/containers.h"
#include "model/error_log.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "network/chat.h"
#include "network/receiver_rules.h"
#include "network/remote_update.h"
#include "network/resume_roads.h"
#include "network/data_out.h"
#include "network/end_of_turn_messages.h"
#include "network/message_fields.h"
#include "network/messages.h"
#include "network/movement_messages.h"
#include "network/new_game_messages.h"
#include "network/new_game_state.h"
#include "network/resume_messages.h"
#include "network/turn_messages.h"
#include "platform/guard.h"
#include "platform/program_end.h"
#include "setup/game_state.h"
#include "storage/register_messages.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace datain;

// The peer creates, moves and loads only what its own procedures do: units
// and mines in free slots of the unit range, moves of live units, cargo lists
// of units that can ride their container. Anything else would rewrite this
// side's world (a city turned into a unit, a capital carried off as cargo)
// and is refused whole.

// A slot the peer's purchase or mine could be filling: in the unit range, up
// to last, and holding no live piece. Checked once every field has been read,
// so a damaged field is reported as such.
void requireFreeUnitSlot(const Fields& f, int32_t index, int32_t last)
{
    if (index < firstPeerUnitIndex() || index > last)
        f.fail("index " + std::to_string(index) + " outside the free unit slots");
    if (piece(index).Alv)
        f.fail("index " + std::to_string(index) + " holds a live piece");
}

void pieceImage(const Fields& f)
{
    f.requireLength(16);
    const auto sprite = static_cast<uint8_t>(f.number(1, 2, Typ::Infantry, Typ::Mine, "sprite code"));
    const auto top = static_cast<int16_t>(f.number(3, 4, 0, int64_t{gintMapRows - 1} * gbytTileSize, "top"));
    const auto left = static_cast<int16_t>(f.number(7, 4, 0, int64_t{gintMapColumns - 1} * gbytTileSize, "left"));
    const auto index = static_cast<int32_t>(f.number(11, 5, squareCount() + 1, lastUnitIndex(), "index"));
    const auto owner = static_cast<uint8_t>(f.number(16, 1, Own::Green, Own::Red, "owner"));
    requireFreeUnitSlot(f, index, lastUnitIndex());
    gbolIsRemoteAction = true;
    LoadPieceP(sprite, top, left, index, owner);
}

void pieceCreated(const Fields& f)
{
    f.requireAtLeast(24);
    const auto index = static_cast<int32_t>(f.number(1, 5, squareCount() + 1, lastUnitIndex(), "index"));
    const auto type = static_cast<uint8_t>(f.number(6, 2, Typ::Infantry, Typ::Mine, "type"));
    const auto cat = static_cast<uint8_t>(f.number(8, 1, Cat::Land, Cat::Sea, "category"));
    const auto loc = static_cast<int32_t>(f.number(9, 5, 1, squareCount(), "square"));
    const auto own = static_cast<uint8_t>(f.number(14, 1, Own::Green, Own::Red, "owner"));
    const auto str = static_cast<int16_t>(f.number(15, 2, 0, 99, "strength"));
    const auto spd = static_cast<int16_t>(f.number(17, 2, 0, 99, "speed"));
    const auto val = static_cast<int16_t>(f.number(19, 3, 0, 999, "value"));
    const auto ord = static_cast<uint8_t>(f.number(22, 1, 0, 9, "orders"));
    const auto mis = static_cast<uint8_t>(f.number(23, 1, 0, 9, "mission"));
    const auto hnt = static_cast<int32_t>(f.number(24, f.payload().size() - 23, 0, lastIndex(), "hunted piece"));
    if (cat != unitCategory(type))
        f.fail("category of another type");
    // The image (message 19) came first and raised the count of pieces in
    // use to the index: a record above it would be a piece nothing counts.
    requireFreeUnitSlot(f, index, std::min(glngTotNumOfPieces, lastUnitIndex()));
    gbolIsRemoteAction = true;
    AssignPieceInfoP(index, type, cat, loc, own, str, spd, val, ord, mis, hnt);
}

void unitMoved(const Fields& f)
{
    f.requireLength(10);
    const auto index = static_cast<int32_t>(f.number(1, 5, squareCount() + 1, lastIndex(), "index"));
    const auto square = static_cast<int32_t>(f.number(6, 5, 1, squareCount(), "square"));
    PieceInfo& p = piece(index);
    // A piece already dead on this side has nothing to move.
    if (!p.Alv)
        return;
    if (!isUnitType(p.Typ) || p.Own != senderSide())
        f.fail("piece " + std::to_string(index) + " is not a unit of the sender's");
    const RowCol at = rowColOfSquare(square);
    SpriteImage& image = spriteImage(GetICIF(index));
    image.left = (at.col - 1) * gbytTileSize;
    image.top = (at.row - 1) * gbytTileSize;
    mapDisplay().imageChanged(GetICIF(index));
    if (p.Cry.size() >= 2) {
        gbolIsRemoteAction = true;
        ContainerMoveContentsP(index);
        gbolIsRemoteAction = false;
    }
}

void cargo(const Fields& f)
{
    f.requireAtLeast(6);
    const auto container = static_cast<int32_t>(f.number(1, 5, firstPeerUnitIndex(), lastIndex(), "container"));
    const PieceInfo& holder = piece(container);
    if (!holder.Alv || holder.Own != senderSide() || !isLoadableContainer(holder.Typ))
        f.fail("piece " + std::to_string(container) + " is not a container");
    const std::string cry = f.payload().substr(5);
    if (cry[0] != 'A' && cry[0] != 'B')
        f.fail("cargo flag");
    if ((cry.size() - 1) % 5 != 0)
        f.fail("cargo list length");
    const Fields list("30", cry.substr(1));
    std::vector<int32_t> carried;
    for (size_t at = 1; at + 4 <= list.payload().size(); at += 5) {
        const auto p = static_cast<int32_t>(list.number(at, 5, firstPeerUnitIndex(), lastIndex(), "cargo entry"));
        const PieceInfo& rider = piece(p);
        if (p == container || !rider.Alv || !canRide(holder.Typ, rider.Typ) ||
            std::find(carried.begin(), carried.end(), p) != carried.end())
            f.fail("piece " + std::to_string(p) + " cannot ride here");
        carried.push_back(p);
    }
    gCPI = container;
    // The sender's screen set free every unit it offered, the container's
    // own riders among them, before it marked carried the ones it loaded.
    // A carried chopper keeps its own riders' list: only its flag changes.
    for (int32_t p : loadingScreenUnits(container))
        piece(p).Cry = withCargoFlag(piece(p).Cry, 'A');
    piece(container).Cry = cry;
    for (int32_t p : carried)
        piece(p).Cry = withCargoFlag(piece(p).Cry, 'B');
}

// Money changes hands only through the sender's own actions (a purchase, a
// mine, its spies' thefts, its bombers' strikes), all in its turn, and
// through the stream of a world from a file, which carries whole the
// balances its fields cannot hold.
void requireFundsExpected(const Fields& f)
{
    if (isResumeTransfer())
        return;
    if (!gbolIsGameStarted || !senderIsToMove())
        f.fail("no funds expected now");
}

void ownFunds(const Fields& f)
{
    const auto balance = static_cast<int32_t>(f.wholeNumber(INT32_MIN, INT32_MAX));
    requireFundsExpected(f);
    (gbolIsMaster ? glngPlayer2BankAccount : glngPlayer1BankAccount) = balance;
    deskDisplay().setLabel("lblPlayer2Funds", "Opponent's Funds = $" + std::to_string(balance));
}

void yourFunds(const Fields& f)
{
    const auto balance = static_cast<int32_t>(f.wholeNumber(INT32_MIN, INT32_MAX));
    requireFundsExpected(f);
    (gbolIsMaster ? glngPlayer1BankAccount : glngPlayer2BankAccount) = balance;
    deskDisplay().setLabel("lblBankAccount", "Funds = $" + std::to_string(balance));
}

void indexQuery(const Fields& f)
{
    f.requireLength(5);
    const int64_t index = f.number(1, 5, 0, 99999, "index");
    // An index outside this array is answered as taken, so the asker moves on.
    const bool live = index > lastIndex() || piece(static_cast<int32_t>(index)).Alv;
    std::string reply = indexReplyMessage(live);
    DataOutP(reply);
    if (index > lastIndex())
        f.fail("index out of range");
}

void indexReply(const Fields& f)
{
    f.requireLength(1);
    receiveIndexReply(static_cast<uint8_t>(f.number(1, 1, 2, 3, "reply")));
}

void statistic(const Fields& f)
{
    f.requireAtLeast(7);
    if (!allDigits(f.payload()))
        f.fail("not a number");
    const auto type = static_cast<size_t>(f.number(1, 2, 0, kStatTypes - 1, "type"));
    const auto column = static_cast<uint8_t>(f.number(3, 1, 0, 9, "column"));
    // A wider count than four digits arrives whole; the last four count.
    const auto value = static_cast<int16_t>(f.number(f.payload().size() - 3, 4, 0, 9999, "count"));
    // Another column digit is ignored.
    if (int16_t* counter = statCounter(gintOpponentUnitStats.at(type), column))
        *counter = value;
}

void allowanceReport(const Fields& f)
{
    gintOpponentInvasionCraftAllowance = static_cast<int16_t>(f.wholeNumber(INT16_MIN, INT16_MAX));
}

// A code this side cannot be sent in its role, or one of the set-up that
// comes after play has begun, would rebuild a running world.
void requireExpected(const wire::Layout& layout)
{
    if ((layout.from == wire::From::Master && gbolIsMaster) || (layout.from == wire::From::Slave && !gbolIsMaster))
        throw BadMessage(std::string("Message ") + layout.name + " from the wrong side");
    if (layout.setUpOnly && gbolIsGameStarted)
        throw BadMessage(std::string("Message ") + layout.name + " after the start");
}

// The actions of a turn: only the side to move sends them.
bool isActionCode(const std::string& code)
{
    static const std::set<std::string> codes{"19", "20", "21", "23", "24", "25", "28", "29", "30", "31", "35",
                                             "36", "37", "38", "39", "40", "41", "42", "43", "46", "50", "63", "65"};
    return codes.count(code) > 0;
}

} // namespace

void DataInP(const std::string& text)
{
    // What this machine sends until the message is taken answers it.
    struct Taking {
        Taking() { ++gintMessagesBeingTaken; }
        ~Taking() { --gintMessagesBeingTaken; }
        Taking(const Taking&) = delete;
        Taking& operator=(const Taking&) = delete;
    } taking;
    const bool startFailedBefore = gStartHandshake.failed;
    const bool taken = guardF("DataInP", false, [&text] {
        wire::Parsed parsed;
        try {
            parsed = wire::parseMessage(text);
        } catch (const BadMessage& e) {
            failStartOnDamagedWorld(text, e.what());
            throw;
        }
        requireExpected(*wire::layoutOf(parsed.code));
        const std::string code = text.substr(0, 2);
        const Fields fields(code, text.substr(2), std::move(parsed));
        // The healing and fuel records that follow an end of turn end with
        // the sender's next message of another kind (or this side's first
        // action: noteSentByThisMachine).
        if (code != "34" && code != "27" && code != "54" && code != "55")
            gbolSenderTurnTail = false;
        if (isActionCode(code))
            requireSenderToMove(fields);
        if (code == "10") receiveChat(fields);
        else if (code == "11") receiveGameSettings(fields);
        else if (code == "12") receiveTerrainRow(fields);
        else if (code == "14") receiveOceansDug(fields);
        else if (code == "15") receiveProgressValue(fields);
        else if (code == "16") return true;
        else if (code == "17") receiveNewCities(fields);
        else if (code == "18") receivePlayerName(fields);
        else if (code == "19") pieceImage(fields);
        else if (code == "20") pieceCreated(fields);
        else if (code == "21") unitMoved(fields);
        else if (code == "22") receiveEndTurn(fields);
        else if (code == "23") receiveAttackResult(fields);
        else if (code == "24") receiveSentryOrder(fields);
        else if (code == "25") receiveCurrentUnit(fields);
        else if (code == "26") receiveCityNames(fields);
        else if (code == "27") receiveMission(fields);
        else if (code == "28") receiveActivateUnit(fields);
        else if (code == "29") receiveBuild(fields);
        else if (code == "30") cargo(fields);
        else if (code == "31") receiveCityBombed(fields);
        else if (code == "32") ownFunds(fields);
        else if (code == "33") yourFunds(fields);
        else if (code == "34") receivePieceRecord(fields);
        else if (code == "35") receiveDeparture(fields);
        else if (code == "36") receiveUnitLost(fields);
        else if (code == "37") receiveNuclearBlast(fields);
        else if (code == "38") receiveCruiseMissileCity(fields);
        else if (code == "39") receivePatriotKill(fields);
        else if (code == "40") receiveWaitOrder(fields);
        else if (code == "41") receiveMineBlast(fields);
        else if (code == "42") receiveCruiseMissileUnit(fields);
        else if (code == "43") receiveKillUnit(fields);
        else if (code == "44") indexQuery(fields);
        else if (code == "45") indexReply(fields);
        else if (code == "46") receiveMovedPieceSighting(fields);
        else if (code == "48") receiveSurrenderNotice(fields);
        else if (code == "49") receiveSurrenderAcknowledged(fields);
        else if (code == "50") receivePieceDied(fields);
        else if (code == "51") receiveMasterProgress(fields);
        else if (code == "52") receiveSlaveReady(fields);
        else if (code == "53") receiveConnectionTest(fields);
        else if (code == "54") receiveDarknessRemoved(fields);
        else if (code == "55") statistic(fields);
        else if (code == "56") receiveSecretNumber(fields);
        else if (code == "57") receiveSavedTerrainRow(fields);
        else if (code == "58") receiveSlaveGameId(fields);
        else if (code == "59") receiveSavedGameState(fields);
        else if (code == "60") receiveInvalidSecret(fields);
        else if (code == "61") receiveVersion(fields);
        else if (code == "62") receiveVersionReply(fields);
        else if (code == "63") allowanceReport(fields);
        else if (code == "64") receiveAllowanceRestore(fields);
        else if (code == "65") receiveTheft(fields);
        else if (code == "66") receiveMapAuthor(fields);
        else throw BadMessage("Message code not handled: " + printable(code));
        return true;
    });
    // An index reply refused here still ends its query.
    if (!taken && text.starts_with("45"))
        endQueryOfRefusedIndexReply();
    // A refusal that fails the start ends the program only here, once the
    // guard has logged it: nothing is written after the end.
    if (!taken && gStartHandshake.failed && !startFailedBefore)
        endProgram();
}
