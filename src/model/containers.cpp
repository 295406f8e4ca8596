#include "model/containers.h"

#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "model/error_log.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/remote_update.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "turns/turn_state.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr size_t kEntryWidth = 5;

// Records of carried pieces travel only for this machine's own actions.
void sendRecord(int32_t p)
{
    if (gbytGameType == GameType::Network && !gbolIsRemoteAction)
        RemoteUpdatePropertiesP(p);
}

bool isLandUnit(uint8_t type) { return type >= Typ::Infantry && type <= Typ::HeavyTank; }
bool isAircraft(uint8_t type) { return type >= Typ::Fighter && type <= Typ::Appache; }

// Adds the piece's weight and, for a Transport Chopper, its riders' to
// total: one level of nesting counts.
template <typename Weigh>
uint8_t withRidersWeight(uint8_t total, int32_t p, Weigh weigh)
{
    total = checkedNarrow<uint8_t>(total + weigh(p));
    if (piece(p).Typ == Typ::TransportChopper)
        for (int32_t q : cargoList(piece(p).Cry))
            total = checkedNarrow<uint8_t>(total + weigh(q));
    return total;
}

uint8_t listedWeight(int32_t p) { return GetWeightF(piece(p).Typ); }

// The move test weighs with GetUnitWeightP, whose Nuclear Missile is heavier.
uint8_t moveTestWeight(int32_t p)
{
    GetUnitWeightP(p);
    return gbytUnitWeight;
}

// One statement of a procedure without a handler of its own: skipped when
// it fails while errors are skipped silently, else passed to the caller.
template <typename Statement>
void resumeNext(Statement&& statement)
{
    try {
        std::forward<Statement>(statement)();
    } catch (...) {
        if (!gbolErrorResumeNextOn)
            throw;
    }
}

bool isListed(const std::string& cry, int32_t p)
{
    const std::vector<int32_t> list = cargoList(cry);
    return std::find(list.begin(), list.end(), p) != list.end();
}

// The types the container takes on the loading screen.
bool takesOnLoadingScreen(uint8_t container, uint8_t type)
{
    switch (container) {
    case Typ::TransportChopper: return type >= Typ::Infantry && type <= Typ::LiteTank;
    case Typ::Transport:
    case Typ::InvasionCraft: return type >= Typ::Infantry && type <= Typ::HeavyTank;
    case Typ::AircraftCarrier:
        return type == Typ::Fighter || type == Typ::Bomber || type == Typ::TransportChopper || type == Typ::Appache;
    case Typ::IcbmSub: return type == Typ::TacticalMissile || type == Typ::NuclearMissile;
    default: return false;
    }
}

} // namespace

void moveImageOnto(int32_t piece, int32_t other)
{
    const SpriteImage& to = spriteImage(GetICIF(other));
    SpriteImage& image = spriteImage(GetICIF(piece));
    image.left = to.left;
    image.top = to.top;
    mapDisplay().imageChanged(GetICIF(piece));
}

std::vector<int32_t> cargoList(const std::string& cry)
{
    std::vector<int32_t> list;
    if (cry.size() < 3)
        return list;
    const size_t count = (cry.size() - 1) / kEntryWidth;
    for (size_t i = 0; i < count; ++i) {
        const std::string entry = cry.substr(1 + i * kEntryWidth, kEntryWidth);
        if (!std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw RuntimeError("Type mismatch");
        list.push_back(std::stoi(entry));
    }
    return list;
}

std::string withCargoFlag(const std::string& cry, char flag)
{
    return std::string(1, flag) + (cry.empty() ? std::string() : cry.substr(1));
}

std::string withoutCargoEntry(const std::string& cry, int32_t p)
{
    std::string rebuilt = cry.substr(0, 1);
    for (int32_t entry : cargoList(cry))
        if (entry != p)
            rebuilt += cargoEntry(entry);
    return rebuilt;
}

std::string cargoEntry(int32_t p) { return zeroPadded(p, 5); }

uint8_t GetWeightInContainerF(int32_t container)
{
    return guardF("GetWeightInContainerF", uint8_t{0}, [container] {
        uint8_t total = 0;
        for (int32_t p : cargoList(piece(container).Cry))
            total = withRidersWeight(total, p, listedWeight);
        return total;
    });
}

void ContainerMoveContentsP(int32_t container)
{
    guardP("ContainerMoveContentsP", [container] {
        for (int32_t p : cargoList(piece(container).Cry)) {
            // One bad entry must not keep the others behind.
            guardP("ContainerMoveContentsP", [container, p] {
                PieceInfo& carried = piece(p);
                if (carried.Cry.substr(0, 1) != "B" || !carried.Alv)
                    return;
                moveImageOnto(p, container);
                carried.Loc = piece(container).Loc;
                sendRecord(p);
                if (carried.Typ != Typ::TransportChopper || carried.Cry.size() <= 1)
                    return;
                for (int32_t q : cargoList(carried.Cry)) {
                    PieceInfo& rider = piece(q);
                    if (rider.Cry != "B" || !rider.Alv)
                        continue;
                    moveImageOnto(q, container);
                    rider.Loc = piece(container).Loc;
                    sendRecord(q);
                    // Riders of a chopper arriving in a city step into the
                    // city; they stay on the chopper's list.
                    if (piece(rider.Loc).OcT == OcT::City) {
                        rider.Cry = "A";
                        spriteImage(GetICIF(q)).visible = false;
                        mapDisplay().imageChanged(GetICIF(q));
                        sendRecord(q);
                    }
                }
            });
        }
    });
}

void ContainerUnitIsLeavingP(int32_t unit, int32_t container)
{
    guardP("ContainerUnitIsLeavingP", [unit, container] {
        if (container == 0)
            return;
        PieceInfo& u = piece(unit);
        // Stepping straight into another container keeps its "B": that
        // container's entry test listed it. Over any other piece of its side
        // (a city, a unit it flies over, a container that did not take it)
        // it is carried by nothing now.
        const int32_t top = piece(u.Loc).OcI;
        if (top == NoOccupant || top == unit || !isListed(piece(top).Cry, unit))
            u.Cry = u.Typ == Typ::TransportChopper ? withCargoFlag(u.Cry, 'A') : std::string("A");
        PieceInfo& c = piece(container);
        if (!cargoList(c.Cry).empty())
            c.Cry = withoutCargoEntry(c.Cry, unit);
        if (u.Cat != Cat::Land || c.Typ != Typ::AircraftCarrier)
            return;
        int32_t chopper = 0;
        for (int32_t p : cargoList(c.Cry))
            if (piece(p).Typ == Typ::TransportChopper) {
                const auto riders = cargoList(piece(p).Cry);
                if (std::find(riders.begin(), riders.end(), unit) != riders.end())
                    chopper = p;
            }
        if (chopper != 0)
            piece(chopper).Cry = withoutCargoEntry(piece(chopper).Cry, unit);
    });
}

void ContainerUnloadUnitsP(int32_t container)
{
    guardP("ContainerUnloadUnitsP", [container] {
        for (int32_t p : cargoList(piece(container).Cry)) {
            guardP("ContainerUnloadUnitsP", [p] {
                // Only the flag letter: a released chopper keeps its riders.
                piece(p).Cry = withCargoFlag(piece(p).Cry, 'A');
                sendRecord(p);
            });
        }
        piece(container).Cry = "A";
        sendRecord(container);
    });
}

void ContainerCheckCapacityP(int32_t mover, int32_t target)
{
    // No handler of its own and no name in the log: a failing statement is
    // skipped while errors are skipped silently, else the caller's handler
    // takes it. A damaged list entry therefore weighs nothing instead of
    // ending the test.
    uint8_t T = 0;
    uint8_t moverType = 0;
    resumeNext([&] { T = piece(target).Typ; });
    resumeNext([&] { moverType = piece(mover).Typ; });
    if (T == Typ::City) {
        if (moverType != Typ::TacticalMissile && moverType != Typ::NuclearMissile)
            gbolEnteredContainer = true;
        return;
    }
    if (T != Typ::TransportChopper && T != Typ::Transport && T != Typ::InvasionCraft &&
        T != Typ::AircraftCarrier && T != Typ::AirBase)
        return;
    uint8_t capacity = 0;
    resumeNext([&] { capacity = GetCarryingCapacityF(target); });
    uint8_t moverWeight = 0;
    resumeNext([&] { moverWeight = withRidersWeight(0, mover, moveTestWeight); });
    uint8_t load = 0;
    std::vector<int32_t> list;
    resumeNext([&] { list = cargoList(piece(target).Cry); });
    // A step checked again after it was let in (an explore order checks its
    // step before the step checks itself) finds the mover listed already: it
    // is weighed once, and listed once.
    const bool listedAlready = std::find(list.begin(), list.end(), mover) != list.end();
    for (int32_t p : list)
        if (p != mover)
            resumeNext([&] { load = withRidersWeight(load, p, moveTestWeight); });
    // The weight test comes first: an over-weight mover is told even where
    // its type would not be let in.
    if (moverWeight + load > capacity) {
        if (gbytGameType == GameType::OnePlayer && gbytWhosTurn == 2)
            return;
        resumeNext([] { SoundPlayP(5); });
        gstrMessageText = "You can't move this unit here.\r\nYou will exceed its carrying capacity.\r\n";
        resumeNext([] { prompts().messageBox(gstrMessageText, Mb::OkOnly + Mb::Exclamation, "ITS FULL!"); });
        return;
    }
    const bool intoTransport = T == Typ::TransportChopper || T == Typ::Transport || T == Typ::InvasionCraft;
    const bool ontoCarrier = T == Typ::AircraftCarrier || T == Typ::AirBase;
    if (!(isLandUnit(moverType) && intoTransport) && !(isAircraft(moverType) && ontoCarrier))
        return;
    gbolEnteredContainer = true;
    resumeNext([&] {
        piece(mover).Cry = moverType == Typ::TransportChopper && ontoCarrier ? withCargoFlag(piece(mover).Cry, 'B')
                                                                              : std::string("B");
    });
    if (!listedAlready)
        resumeNext([&] { piece(target).Cry += cargoEntry(mover); });
}

void ContainerLoadUnitsOnP(int32_t p)
{
    guardP("ContainerLoadUnitsOnP", [p] {
        auto refuse = [](const char* text) {
            SoundPlayP(5);
            gstrMessageText = text;
            prompts().messageBox(gstrMessageText, Mb::OkOnly + Mb::Exclamation, "LOADING ERROR");
        };
        if (piece(piece(p).Loc).OcT != OcT::City) {
            refuse("You can only load from within a city.");
            return;
        }
        switch (piece(p).Typ) {
        case Typ::TransportChopper:
        case Typ::Transport:
        case Typ::InvasionCraft:
        case Typ::AircraftCarrier:
        case Typ::IcbmSub: showLoadUnitsScreen(); break;
        default: refuse("You can't load units on this."); break;
        }
    });
}

std::vector<int32_t> loadingScreenUnits(int32_t container)
{
    const PieceInfo& c = piece(container);
    std::vector<int32_t> offered;
    std::vector<int32_t> othersRiders;
    for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (i == container || !p.Alv || p.Loc != c.Loc)
            continue;
        if (takesOnLoadingScreen(c.Typ, p.Typ))
            offered.push_back(i);
        for (int32_t rider : cargoList(p.Cry))
            othersRiders.push_back(rider);
    }
    std::erase_if(offered, [&](int32_t unit) {
        return std::find(othersRiders.begin(), othersRiders.end(), unit) != othersRiders.end();
    });
    return offered;
}
