#pragma once
// What the receivers allow the other machine: who may act now, which of
// the pieces it names are its own, and what it may put aboard what.

#include "model/containers.h"
#include "model/pieces.h"
#include "network/message_fields.h"
#include "setup/game_state.h"
#include "turns/turn_state.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Set while this side's end of turn has been sent but its own end-of-turn
// steps still run: the other side may already act.
inline bool gbolTurnHandedOver = false;
// Set by the other side's end of turn: an earlier build sends the records of
// its healing and fuel steps after it. Closed by its next message of
// another kind, and by this side's first action of its new turn (see
// noteSentByThisMachine). While open, a record of the sender's own unit is
// taken only as those steps change one (see takePieceRecord).
inline bool gbolSenderTurnTail = false;
// The ages this machine held once it had taken that end of turn (on the
// master the day change it begins included). A record of the tail may set a
// unit's age one day short of its age here, never shorter: each record is
// held to these, not to what the records before it left.
inline std::vector<int16_t> gintSenderTurnTailAges;
// The received messages being taken (DataInP calls under way). What this
// machine sends meanwhile is its replay of, or answer to, the other side's
// message: the walk that the other side's end of turn starts here, with the
// moves of the units on standing orders, runs inside that message's DataInP.
inline int gintMessagesBeingTaken = 0;

// This machine sends text (code first). Sent from outside any received
// message, the text comes from this side's player (a key, a click, a menu,
// a button): this side has acted in its turn, and the other side's records
// after its end of turn are out of turn from now on. Chat, the index query
// and its answer and the connection test act for no one; this side's own end
// of turn closes the tail wherever it is chosen (a prompt can open inside a
// received message).
inline void noteSentByThisMachine(const std::string& text)
{
    if (!gbolSenderTurnTail)
        return;
    const std::string code = text.substr(0, 2);
    const bool actsForNoOne = code == "10" || code == "44" || code == "45" || code == "53";
    if (code == "22" || (gintMessagesBeingTaken == 0 && !actsForNoOne))
        gbolSenderTurnTail = false;
}

namespace datain {

// The side of the other machine, and this machine's own.
inline uint8_t senderSide() { return gbolIsMaster ? Own::Red : Own::Green; }
inline uint8_t thisSide() { return gbolIsMaster ? Own::Green : Own::Red; }
// Whose turn it is as the other machine may already see it: between days
// Green moves next.
inline bool senderIsToMove()
{
    return gbytWhosTurn == senderSide() || gbolTurnHandedOver || (gbytWhosTurn == 3 && senderSide() == Own::Green);
}
// Actions come only from the side whose turn it is.
inline void requireSenderToMove(const Fields& f)
{
    if (!senderIsToMove())
        f.fail("the sender is not to move");
}
// The index at position of a live piece of the sender's.
inline int32_t senderLivePiece(const Fields& f, size_t position, const char* what)
{
    const int32_t index = livePiece(f, position, what);
    if (piece(index).Own != senderSide())
        f.fail(std::string(what) + " not the sender's");
    return index;
}

inline bool isCityType(uint8_t type) { return type == Typ::City || type == Typ::NeutralCity; }
inline bool isStructureType(uint8_t type) { return type == Typ::AirBase || type == Typ::OilRig || type == Typ::Patriot; }

// What the unit range holds: a unit or mine of its own category, or a
// structure.
inline bool isUnitRangeKind(uint8_t type, uint8_t cat)
{
    const bool unit = type >= Typ::Infantry && type <= Typ::Mine;
    return (unit && cat == unitCategory(type)) || (isStructureType(type) && cat == Cat::CityOrStructure);
}

// The units' first slot, and never a square even before the cities are counted.
inline int32_t firstPeerUnitIndex() { return std::max(squareCount() + 1, firstUnitIndex()); }

// A piece that dies here leaves no container listing it: the records that
// correct the container may follow, but until then no list names the dead.
inline void dropFromCargoLists(int32_t dead)
{
    for (int32_t c = firstPeerUnitIndex(); c <= glngTotNumOfPieces; ++c) {
        PieceInfo& container = piece(c);
        if (c == dead || !container.Alv || container.Cry.size() < 6)
            continue;
        for (int32_t rider : cargoList(container.Cry))
            if (rider == dead)
                container.Cry = withoutCargoEntry(container.Cry, dead);
    }
}

// The containers the loading screen loads, and the types it lets into each.
inline bool isLoadableContainer(uint8_t type)
{
    return type == Typ::TransportChopper || type == Typ::Transport || type == Typ::InvasionCraft ||
           type == Typ::AircraftCarrier || type == Typ::IcbmSub;
}

// What may ride each container. An Air Base takes every aircraft that flies
// onto it, a Heavy Bomber too; no loading screen loads one.
inline bool canRide(uint8_t container, uint8_t rider)
{
    switch (container) {
    case Typ::TransportChopper: return rider >= Typ::Infantry && rider <= Typ::LiteTank;
    case Typ::Transport:
    case Typ::InvasionCraft: return rider >= Typ::Infantry && rider <= Typ::HeavyTank;
    case Typ::AircraftCarrier:
        return rider == Typ::Fighter || rider == Typ::Bomber || rider == Typ::TransportChopper ||
               rider == Typ::Appache;
    case Typ::IcbmSub: return rider == Typ::TacticalMissile || rider == Typ::NuclearMissile;
    case Typ::AirBase: return rider >= Typ::Fighter && rider <= Typ::Appache;
    default: return false;
    }
}

} // namespace datain
