// The end-of-turn sweep on two machines over the fake link: whatever it
// repairs, for this side's pieces or the other side's, on the master at the
// end of Green's turn or on the slave at the end of Red's, the two worlds
// hold the same records and the same squares once its messages have
// arrived, and neither logs an error. (That a 50 or a dead 34 from the other
// machine still kills no healthy piece of this side is shown by the hostile
// rows of BothMachines.)

#include "network/same_records.h"

#include "display/piece_images.h"
#include "model/containers.h"
#include "platform/program_folder.h"
#include "support/world.h"
#include "turns/cleanup_sweep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

// The pieces a row builds: the one it breaks, and a second one it looks at
// (the rider, or the Transport it rides; a stale square), or 0.
struct Made {
    int32_t piece = 0;
    int32_t second = 0;
};

// Runs change on the other machine, its state swapped into the globals.
void onOther(Link& link, const std::function<void()>& change)
{
    link.other().swapWithGlobals();
    change();
    link.other().swapWithGlobals();
}

// What both machines hold alike.
void onBoth(Link& link, const std::function<void()>& change)
{
    change();
    onOther(link, change);
}

// A Transport at sea off the west coast with an Infantry aboard.
Made loadedTransport(World& w, uint8_t owner)
{
    const int32_t transport = w.unit(Typ::Transport, owner, 20, 1);
    const int32_t rider = w.unit(Typ::Infantry, owner, 20, 1);
    piece(rider).Cry = "B";
    piece(transport).Cry = "A" + cargoEntry(rider);
    return {transport, rider};
}

struct Repair {
    const char* what;
    std::function<Made(World&, uint8_t owner)> make;
    // Breaks the world after the link is made: on both machines or on the
    // sweeping one only.
    std::function<void(Link&, const Made&)> breakIt;
    // Whether the broken piece lives on, when it is the sweeping machine's
    // own and when it is the other side's.
    bool ownLives;
    bool othersLives;
    // What the repair leaves, the same on both machines (the globals hold
    // the sweeping machine's state when it runs); own: the piece is the
    // sweeping machine's.
    std::function<void(const Made&, bool own)> repaired = {};
};

const Repair kDeadRecordWithAPicture{
    "a dead record that still has its picture, on the sweeping machine only",
    [](World& w, uint8_t owner) { return Made{w.unit(Typ::HeavyTank, owner, 15, 15)}; },
    [](Link& link, const Made& m) {
        onBoth(link, [&] { piece(m.piece).Alv = false; });
        onOther(link, [&] { unloadPieceImage(m.piece); });
    },
    false, false};

const Repair kLiveRecordWithoutAPicture{
    "a live record whose picture is gone on the sweeping machine only",
    [](World& w, uint8_t owner) { return Made{w.unit(Typ::HeavyTank, owner, 15, 15)}; },
    [](Link&, const Made& m) { unloadPieceImage(m.piece); }, false, true};

const Repair kLivePieceOffTheMap{
    "a live piece at Loc 0 on both machines",
    [](World& w, uint8_t owner) { return Made{w.unit(Typ::HeavyTank, owner, 15, 15)}; },
    [](Link& link, const Made& m) {
        onBoth(link, [&] {
            PieceInfo& square = piece(piece(m.piece).Loc);
            square.OcI = NoOccupant;
            square.OcT = OcT::Empty;
            piece(m.piece).Loc = 0;
        });
    },
    false, true};

const Repair kContainerWithARider{
    "a Transport with an Infantry aboard whose picture is gone on the sweeping machine only",
    loadedTransport, [](Link&, const Made& m) { unloadPieceImage(m.piece); }, false, true,
    [](const Made& m, bool) {
        EXPECT_EQ(piece(m.second).Alv, piece(m.piece).Alv) << "the rider goes with its Transport";
    }};

const Repair kCargoListPruned{
    "a Transport whose cargo list also names a unit far away, on both machines",
    [](World& w, uint8_t owner) {
        Made m = loadedTransport(w, owner);
        const int32_t stranger = w.unit(Typ::Infantry, owner, 12, 12);
        piece(m.piece).Cry += cargoEntry(stranger);
        return m;
    },
    [](Link&, const Made&) {}, true, true,
    [](const Made& m, bool) { EXPECT_EQ(piece(m.piece).Cry, "A" + cargoEntry(m.second)); }};

const Repair kMissingOccupant{
    "a live tank on a square that names no occupant, on both machines",
    [](World& w, uint8_t owner) { return Made{w.unit(Typ::LiteTank, owner, 8, 8)}; },
    [](Link& link, const Made& m) {
        onBoth(link, [&] {
            PieceInfo& square = piece(piece(m.piece).Loc);
            square.OcI = NoOccupant;
            square.OcT = OcT::Empty;
            piece(m.piece).Ord = Ord::Destination;
        });
    },
    true, true, [](const Made& m, bool) { EXPECT_EQ(piece(piece(m.piece).Loc).OcI, m.piece); }};

const Repair kStrandedDestination{
    "an Infantry aboard a Transport with a destination, on both machines",
    [](World& w, uint8_t owner) {
        const Made m = loadedTransport(w, owner);
        return Made{m.second, m.piece};
    },
    [](Link& link, const Made& m) {
        onBoth(link, [&] {
            piece(m.piece).Ord = Ord::Destination;
            piece(m.piece).Mis = Mis::None;
        });
    },
    true, true,
    // The other side's orders are its owner's to drop, at the end of its
    // own turn.
    [](const Made& m, bool own) { EXPECT_EQ(piece(m.piece).Ord, own ? Ord::None : Ord::Destination); }};

const Repair kStrandedContainersRiderWithoutAPicture{
    "a Transport with a destination in its own capital, whose Infantry aboard (the lower index) lost its "
    "picture on the sweeping machine only",
    [](World& w, uint8_t owner) {
        const int16_t at = owner == Own::Green ? 3 : 25;
        const int32_t rider = w.unit(Typ::Infantry, owner, at, at);
        const int32_t transport = w.unit(Typ::Transport, owner, at, at);
        piece(rider).Cry = "B";
        piece(transport).Cry = "A" + cargoEntry(rider);
        piece(transport).Ord = Ord::Destination;
        piece(transport).Mis = Mis::None;
        piece(transport).Des = w.square(20, 1);
        return Made{rider, transport};
    },
    [](Link&, const Made& m) { unloadPieceImage(m.piece); }, false, true,
    [](const Made& m, bool) {
        EXPECT_EQ(piece(m.second).Cry, "A");
        EXPECT_EQ(piece(m.second).Ord, Ord::None);
    }};

const Repair kTopPieceOverAFighter{
    "a Destroyer with a Fighter over it (the lower index) whose picture is gone on the sweeping machine only",
    [](World& w, uint8_t owner) {
        const int32_t fighter = w.unit(Typ::Fighter, owner, 20, 1);
        const int32_t destroyer = w.unit(Typ::Destroyer, owner, 20, 1);
        piece(w.square(20, 1)).OcI = destroyer;
        piece(fighter).Ord = Ord::Sentry;
        return Made{destroyer, fighter};
    },
    [](Link&, const Made& m) { unloadPieceImage(m.piece); }, false, true,
    [](const Made& m, bool own) {
        EXPECT_EQ(piece(piece(m.second).Loc).OcI, own ? m.second : m.piece);
        EXPECT_EQ(piece(m.second).Ord, own ? Ord::None : Ord::Sentry);
    }};

const Repair kSquareNamingNoPiece{
    "a square that names a tank standing elsewhere, on both machines",
    [](World& w, uint8_t owner) { return Made{w.unit(Typ::LiteTank, owner, 8, 8), w.square(9, 9)}; },
    [](Link& link, const Made& m) {
        onBoth(link, [&] {
            piece(m.second).OcI = m.piece;
            piece(m.second).OcT = OcT::Unit;
        });
    },
    true, true, [](const Made& m, bool) { EXPECT_EQ(piece(m.second).OcI, NoOccupant); }};

// The two worlds alike: every record (each square's views of the map
// aside: each machine keeps its own) and every square's occupant; and on
// each machine a unit has its picture exactly while it lives.
void expectSameWorlds(Link& link)
{
    expectSameRecords(link.other());
    auto picturesMatchLife = [](const char* machine) {
        for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i) {
            const size_t image = static_cast<size_t>(GetICIF(i));
            EXPECT_EQ(image < imgPiece.size() && imgPiece[image].loaded, piece(i).Alv)
                << machine << ": the picture of piece " << i;
        }
    };
    picturesMatchLife("the sweeping machine");
    onOther(link, [&] { picturesMatchLife("the other machine"); });
}

TEST(SweepAgreement, BothMachinesHoldTheSameWorldAfterEverySweep)
{
    constexpr uint8_t master = Own::Green, slave = Own::Red;
    const struct {
        const char* what;
        const Repair& repair;
        uint8_t owner;
        uint8_t sweeper;
    } rows[] = {
        {"the issue's first: a Red tank whose picture is gone on the master only", kLiveRecordWithoutAPicture,
         Own::Red, master},
        {"the issue's second: a Red tank live at Loc 0 on both machines", kLivePieceOffTheMap, Own::Red, master},
        {"Red's own sweep removes its tank at Loc 0 on both machines", kLivePieceOffTheMap, Own::Red, slave},
        {"Green's own tank at Loc 0", kLivePieceOffTheMap, Own::Green, master},
        {"Green's tank at Loc 0, swept by Red", kLivePieceOffTheMap, Own::Green, slave},
        {"Green's own tank without its picture", kLiveRecordWithoutAPicture, Own::Green, master},
        {"Green's tank without its picture on the slave", kLiveRecordWithoutAPicture, Own::Green, slave},
        {"Red's own tank without its picture on the slave", kLiveRecordWithoutAPicture, Own::Red, slave},
        {"Red's dead tank with a picture on the master", kDeadRecordWithAPicture, Own::Red, master},
        {"Green's own dead tank with a picture", kDeadRecordWithAPicture, Own::Green, master},
        {"Green's dead tank with a picture on the slave", kDeadRecordWithAPicture, Own::Green, slave},
        {"Green's own Transport and its rider", kContainerWithARider, Own::Green, master},
        {"Red's Transport and its rider on the master", kContainerWithARider, Own::Red, master},
        {"Red's own Transport and its rider on the slave", kContainerWithARider, Own::Red, slave},
        {"Red's cargo list on the master", kCargoListPruned, Own::Red, master},
        {"Green's own cargo list", kCargoListPruned, Own::Green, master},
        {"Red's tank on a square naming no one, on the master", kMissingOccupant, Own::Red, master},
        {"Green's own tank on a square naming no one", kMissingOccupant, Own::Green, master},
        {"Red's stranded Infantry on the master", kStrandedDestination, Own::Red, master},
        {"Green's own stranded Infantry", kStrandedDestination, Own::Green, master},
        {"Red's own stranded Infantry on the slave", kStrandedDestination, Own::Red, slave},
        {"Green's own Transport stranded in its capital, its rider swept first", kStrandedContainersRiderWithoutAPicture,
         Own::Green, master},
        {"Red's own Transport stranded in its capital, its rider swept first", kStrandedContainersRiderWithoutAPicture,
         Own::Red, slave},
        {"Green's own Destroyer under its Fighter", kTopPieceOverAFighter, Own::Green, master},
        {"Red's own Destroyer under its Fighter on the slave", kTopPieceOverAFighter, Own::Red, slave},
        {"Red's Destroyer under its Fighter on the master", kTopPieceOverAFighter, Own::Red, master},
        {"a square naming Red's tank, on the master", kSquareNamingNoPiece, Own::Red, master},
        {"a square naming Green's tank, on the master", kSquareNamingNoPiece, Own::Green, master},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.what) + ": " + r.repair.what);
        World w = twoCapitalsWorld();
        const Made made = r.repair.make(w, r.owner);
        gbytGameType = GameType::Network;
        w.start();
        gbytWhosTurn = r.sweeper;
        // The sweeping machine runs in the globals, the other one behind the
        // link.
        Machine other;
        other.master = r.sweeper != master;
        other.playerNumber = r.sweeper == master ? slave : master;
        gbolIsMaster = r.sweeper == master;
        gbytMyPlayerNumber = r.sweeper;
        {
            Link link(std::move(other));
            r.repair.breakIt(link, made);
            // The log holds every earlier test's lines, hundreds of megabytes
            // after the fuzz tests: only its length is kept.
            const auto logged = std::filesystem::file_size(errorLogPath());
            EndTurnCleanUpPiecesP();
            expectSameWorlds(link);
            const bool own = r.owner == r.sweeper;
            EXPECT_EQ(piece(made.piece).Alv, own ? r.repair.ownLives : r.repair.othersLives);
            if (r.repair.repaired)
                r.repair.repaired(made, own);
            EXPECT_EQ(std::filesystem::file_size(errorLogPath()), logged) << errorLogText().substr(logged);
        }
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbytGameType = GameType::OnePlayer;
    }
}

} // namespace
