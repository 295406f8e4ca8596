/*
 * Tests the nuclear blast run by DisplayNuclearBlastP against a small world that has an Oil Rig
 * stack, a Red city and a Green Nuclear Missile. RecordedBlast puts itself in place as the blast
 * display for as long as it lives. It records each frame number, where the frame sits and the
 * target's picture at that moment, and an optional hook can act during the blast. The tests check
 * what the struck square and its pieces become, the frame sequence and where it is drawn, and the
 * replay on a linked second machine. They also check an incoming blast message, malformed messages
 * that must be refused, and the drawing on a real main map window.
 */
#include "combat/nuclear_blast.h"

#include "combat/unload_unit.h"
#include "display/frm_map.h"
#include "display/map_view.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/pieces.h"
#include "network/messages.h"
#include "strike_fixture.h"
#include "support/world.h"
#include "turns/turn_state.h"
#include "../network/two_machines.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The frames the blast shows, with the target's own picture under each.
class RecordedBlast : public BlastDisplay {
public:
    // Registering in the constructor means the recorder must outlive the whole blast; the
    // destructor unregisters it so later code never calls a destroyed display.
    explicit RecordedBlast(int32_t target) : target_(target) { setBlastDisplay(this); }
    ~RecordedBlast() override { setBlastDisplay(nullptr); }
    void showFrame(uint8_t frame, const QImage& picture, QPoint topLeft) override
    {
        frames.push_back(frame);
        places.push_back(topLeft);
        // The target's picture is read at the moment each frame is shown, which lets the frame
        // test see exactly when the rig's picture turns into bare ground.
        under.push_back(imagePicture(GetICIF(target_)));
        // The hook runs after the frame is recorded. It lets a test read globals or grab the map
        // while the blast is still running.
        if (onFrame)
            onFrame(frame, picture, topLeft);
    }
    // Counts hide calls; the frame test expects exactly one after all sixteen frames.
    void hide() override { ++hidden; }

    std::vector<uint8_t> frames;
    std::vector<QPoint> places;
    std::vector<QImage> under;
    int hidden = 0;
    std::function<void(uint8_t, const QImage&, QPoint)> onFrame;

private:
    int32_t target_;
};

// Land on columns 1 to 15, sea beyond; Green's capital 901 at (3, 3), Red's
// 902 at (25, 3), Red's city 903 at (12, 12); Red's Oil Rig on Water Oil at
// (10, 20) with a Destroyer and a Transport carrying an Infantry there;
// Green's Nuclear Missile next to it.
class NuclearBlast : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.land(1, 1, 30, 15);
        world.city(Own::Green, 3, 3);
        world.city(Own::Red, 25, 3);
        city = world.city(Own::Red, 12, 12);
        // The water-oil square and the rig share the value 7, so the first test can check that the
        // square keeps its value once the rig is gone.
        const int32_t oil = world.square(10, 20);
        piece(oil).Typ = Typ::WaterOil;
        piece(oil).Val = 7;
        rig = world.unit(Typ::OilRig, Own::Red, 10, 20);
        piece(rig).Val = 7;
        destroyer = world.unit(Typ::Destroyer, Own::Red, 10, 20);
        transport = world.unit(Typ::Transport, Own::Red, 10, 20);
        infantry = world.unit(Typ::Infantry, Own::Red, 10, 20);
        // These cargo strings put the Infantry aboard the Transport, so the blast has to destroy
        // carried cargo along with its carrier.
        piece(transport).Cry = "A" + cargoEntry(infantry);
        piece(infantry).Cry = "B";
        nuke = world.unit(Typ::NuclearMissile, Own::Green, 10, 19);
        world.start();
        // Player 1 (Green) is to move, and the nuke is the current piece the blast's steps act on.
        gbytWhosTurn = 1;
        gCPI = nuke;
    }

    World world{30, 30};
    TurnGoesOn prompts;
    int32_t city = 0, rig = 0, destroyer = 0, transport = 0, infantry = 0, nuke = 0;
};

TEST_F(NuclearBlast, AnOilRigStruckLeavesWaterOilAndNothingElse)
{
    RecordedBlast blast(rig);
    // The rig is the target, but the whole stack on its square and the missile itself are expected
    // to go.
    DisplayNuclearBlastP(nuke, rig);
    const PieceInfo& square = piece(world.square(10, 20));
    EXPECT_EQ(square.Typ, Typ::WaterOil);
    EXPECT_EQ(square.Val, 7);
    // The square is left with no occupant at all; it is not handed to another piece in the stack.
    EXPECT_EQ(square.OcT, OcT::Empty);
    EXPECT_EQ(square.OcI, NoOccupant);
    for (const int32_t gone : {rig, destroyer, transport, infantry, nuke}) {
        EXPECT_FALSE(piece(gone).Alv) << gone;
        // Every destroyed piece has its sprite unloaded as well as being marked dead.
        EXPECT_FALSE(spriteImage(GetICIF(gone)).loaded) << gone;
    }
    // The blast must not leave either of these flags set when it finishes.
    EXPECT_FALSE(gbolUnloadQuietly);
    EXPECT_FALSE(gbolIsOrderInProgress);
}

TEST_F(NuclearBlast, TheExplosionPlaysSixteenFramesAndBurnsOverBareGroundFromTheSeventh)
{
    RecordedBlast blast(rig);
    // The rig's position is read before the blast, because its sprite is unloaded afterwards.
    const QPoint place(spriteImage(GetICIF(rig)).left, spriteImage(GetICIF(rig)).top);
    DisplayNuclearBlastP(nuke, rig);
    // Exactly sixteen frames, numbered 1 to 16 in order, all at the rig's position.
    ASSERT_EQ(blast.frames, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    for (const QPoint& p : blast.places)
        EXPECT_EQ(p, place);
    EXPECT_EQ(blast.hidden, 1);
    // Index 5 is frame 6 and index 6 is frame 7, so the picture underneath changes between those
    // two frames and stays the same from frame 7 to frame 16.
    EXPECT_NE(blast.under[5], blast.under[6]) << "the rig's picture gives way to bare ground after frame 6";
    for (size_t i = 7; i < blast.under.size(); ++i)
        EXPECT_EQ(blast.under[i], blast.under[6]);
}

TEST_F(NuclearBlast, ACityStruckBecomesWastelandWithEveryoneInIt)
{
    // One tank sits inside the city and one sits on the next square, showing that the blast
    // reaches only the struck square.
    const int32_t tank = world.unit(Typ::HeavyTank, Own::Red, 12, 12);
    const int32_t neighbour = world.unit(Typ::HeavyTank, Own::Red, 12, 13);
    const int32_t cityNuke = world.unit(Typ::NuclearMissile, Own::Green, 12, 11);
    RecordedBlast blast(city);
    DisplayNuclearBlastP(cityNuke, city);
    const PieceInfo& square = piece(world.square(12, 12));
    EXPECT_EQ(square.Typ, Typ::Wasteland);
    EXPECT_EQ(square.Val, 0);
    // The city is destroyed outright; it does not change hands.
    EXPECT_FALSE(piece(city).Alv) << "destroyed, not captured";
    EXPECT_FALSE(piece(tank).Alv);
    EXPECT_FALSE(piece(cityNuke).Alv);
    EXPECT_TRUE(piece(neighbour).Alv);
}

TEST_F(NuclearBlast, TheOtherMachineSuffersTheSameBlast)
{
    // Sets up a network game with a linked second machine that is not the master and plays as
    // player 2.
    gbytGameType = GameType::Network;
    Machine slave;
    slave.master = false;
    slave.playerNumber = 2;
    Link link(slave);
    RecordedBlast blast(rig);
    std::string text = nuclearBlastMessage(nuke, rig);
    // The message is code 37, then the missile's and the target's cargo entries, then the trailer
    // every outgoing text carries.
    EXPECT_EQ(text, "37" + cargoEntry(nuke) + cargoEntry(rig) + ";6~9;");
    DataOutP(text);
    // The other machine shows its blast through the same registered display, so sixteen frames are
    // recorded before the local blast has even run.
    EXPECT_EQ(blast.frames.size(), 16u) << "the blast is shown there too";
    DisplayNuclearBlastP(nuke, rig);
    const auto& there = link.other().pieces;
    for (const int32_t gone : {rig, destroyer, transport, infantry, nuke})
        EXPECT_FALSE(there.at(static_cast<size_t>(gone)).Alv) << gone;
    EXPECT_EQ(there.at(static_cast<size_t>(world.square(10, 20))).Typ, Typ::WaterOil);
    // The other machine has finished handling the message once it returns.
    EXPECT_FALSE(link.other().remoteAction);
}

// The receiver names the two pieces as the sender did before the blast runs
// (the blast's own steps act on the current piece).
TEST_F(NuclearBlast, TheReceiverNamesTheMissileAndItsTarget)
{
    // This machine is Red's, while Green moves.
    gbytGameType = GameType::Network;
    // This machine becomes Red's non-master side. The current piece and the target are set to
    // other values so the check below proves the message sets both.
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gCPI = city;
    glngTargetPiece = 0;
    RecordedBlast blast(rig);
    std::vector<std::pair<int32_t, int32_t>> named;
    // Records the current piece and the target at every frame, as the blast's own steps would see
    // them.
    blast.onFrame = [&](uint8_t, const QImage&, QPoint) { named.emplace_back(gCPI, glngTargetPiece); };

    DataInP("37" + cargoEntry(nuke) + cargoEntry(rig));

    ASSERT_FALSE(named.empty());
    EXPECT_EQ(named.front(), std::make_pair(nuke, rig));
    EXPECT_FALSE(piece(rig).Alv);
    // The fixture has no TearDown, so the one-player master defaults are put back by hand for the
    // tests that follow.
    gbytGameType = GameType::OnePlayer;
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
}

TEST_F(NuclearBlast, ABlastThatCannotHappenHereIsDropped)
{
    // A Heavy Tank target and a Tactical Missile attacker provide the cases that are neither a
    // city nor a rig, and not a nuke.
    const int32_t tank = world.unit(Typ::HeavyTank, Own::Red, 12, 13);
    const int32_t missile = world.unit(Typ::TacticalMissile, Own::Green, 10, 21);
    const std::vector<std::string> bad = {
        "37" + cargoEntry(nuke) + cargoEntry(tank),      // a unit fights the ordinary way
        "37" + cargoEntry(missile) + cargoEntry(rig),    // not a nuke
        "37" + cargoEntry(nuke) + cargoEntry(901),       // its own side's capital
        "37" + cargoEntry(nuke) + "00001",               // a square
        "37" + cargoEntry(nuke),
    };
    // Each text goes through the shared refusal check in turn.
    expectEachRefused(bad);
}

// The blast is drawn on the main map where its frames are placed: the
// square it covers changes from the map as it stood. With TORVANE_SHOTS set,
// three frames are also kept as pictures in that folder.
TEST_F(NuclearBlast, OnTheMainMap)
{
    // When the variable is not set the pointer is null and no pictures are saved.
    const char* folder = std::getenv("TORVANE_SHOTS");
    FrmMap f;
    // The view shows rows 5 to 16 and columns 10 to 21.
    f.picMap->resize(12 * 32, 12 * 32);
    f.picScrollMap->setGeometry(-9 * 32, -4 * 32, 30 * 32, 30 * 32);
    // Paints every piece from the first city to the last, so the map shows the world as it stands
    // before the blast.
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        PaintingAnimateUnitsP(i);
        setImagePicture(GetICIF(i), picBitBlt);
    }
    const QImage before = f.picScrollMap->grab().toImage();
    RecordedBlast blast(rig);
    int changed = 0;
    blast.onFrame = [&](uint8_t frame, const QImage& picture, QPoint topLeft) {
        // A plain BlastDisplay draws the frame on the map, because the recorder has replaced the
        // normal display while it lives.
        BlastDisplay().showFrame(frame, picture, topLeft);
        // Only an early, a middle and a late frame are compared, which is why three checks are
        // expected at the end.
        if (frame != 4 && frame != 9 && frame != 14)
            return;
        const QRect covered(topLeft, picture.size());
        const QImage now = f.picScrollMap->grab().toImage();
        // Only the rectangle the frame covers is compared, so changes elsewhere on the map cannot
        // mask a frame that was never drawn.
        EXPECT_NE(now.copy(covered), before.copy(covered)) << "frame " << int{frame} << " is not on the map";
        ++changed;
        if (folder)
            f.picScrollMap->grab(QRect(9 * 32, 4 * 32, 12 * 32, 12 * 32))
                .save(QString("%1/nuclear_blast_frame%2.png").arg(folder).arg(frame));
    };
    DisplayNuclearBlastP(nuke, rig);
    EXPECT_EQ(changed, 3);
}

} // namespace
