// The current unit's blink and the capitals' animation, driven tick by tick.

#include "display/animation.h"
#include "display/frm_map.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/pieces.h"
#include "setup/game_state.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

SpriteImage& imageOf(int32_t piece) { return spriteImage(GetICIF(piece)); }

int32_t highestZ()
{
    int32_t z = INT32_MIN;
    for (const SpriteImage& s : imgPiece)
        if (s.loaded)
            z = std::max(z, s.zOrder);
    return z;
}

// The unit walk presents a unit: hidden, frame 0, the blink timer on.
void present(int32_t unit)
{
    gCPI = unit;
    imageOf(unit).visible = false;
    gbytAnimationFrame = 0;
    setBlinkTimerOn(true);
}

} // namespace

TEST(AnimationTest, TimersHaveTheirIntervalsAndStartOff)
{
    World w(30, 30);
    FrmMap f;
    EXPECT_EQ(f.tmrBlink->interval(), 150);
    EXPECT_EQ(f.tmrCapital[1]->interval(), 250);
    EXPECT_EQ(f.tmrCapital[2]->interval(), 250);
    EXPECT_FALSE(f.tmrBlink->isActive());
    EXPECT_FALSE(f.tmrCapital[1]->isActive());
    setCapitalTimersOn(true);
    EXPECT_TRUE(f.tmrCapital[1]->isActive());
    EXPECT_TRUE(f.tmrCapital[2]->isActive());
}

// The presented unit reappears with the first tick in frame 1; after frame 4
// comes frame 1 again. Each tick shows the frame composed in picBitBlt and
// brings the image to the front.
TEST(AnimationTest, BlinkCyclesTheFourFramesOfTheCurrentUnit)
{
    World w(30, 30);
    w.land(2, 2, 6, 6);
    w.city(Own::Green, 3, 3);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 4, 4);
    FrmMap f;
    present(tank);
    EXPECT_TRUE(f.tmrBlink->isActive());
    const uint8_t frames[] = {1, 2, 3, 4, 1, 2};
    for (uint8_t expected : frames) {
        f.tmrBlink_Timer();
        EXPECT_EQ(gbytAnimationFrame, expected);
        EXPECT_TRUE(imageOf(tank).visible);
        EXPECT_EQ(imagePicture(GetICIF(tank)), picBitBlt);
        EXPECT_EQ(imageOf(tank).zOrder, highestZ());
    }
    EXPECT_TRUE(f.tmrBlink->isActive());
}

TEST(AnimationTest, BlinkDoesNothingForPiecesThatAreNotLiveUnits)
{
    World w(30, 30);
    w.land(2, 2, 6, 6);
    const int32_t city = w.city(Own::Green, 3, 3);
    const int32_t dead = w.unit(Typ::Infantry, Own::Green, 4, 4);
    piece(dead).Alv = false;
    FrmMap f;
    for (int32_t current : {city, w.square(5, 5), dead}) {
        SCOPED_TRACE(current);
        gCPI = current;
        gbytAnimationFrame = 2;
        setBlinkTimerOn(true);
        f.tmrBlink_Timer();
        EXPECT_EQ(gbytAnimationFrame, 2);
        EXPECT_TRUE(f.tmrBlink->isActive());
    }
}

// On the opponent's turn of a network game the enemy unit is animated only
// while this machine can see it.
TEST(AnimationTest, OpponentsUnitBlinksOnlyWhileSeen)
{
    World w(30, 30);
    w.land(2, 2, 6, 6);
    const int32_t enemy = w.unit(Typ::Infantry, Own::Red, 4, 4);
    gbytGameType = GameType::Network;
    gbytMyPlayerNumber = 1;
    gbytWhosTurn = 2;
    FrmMap f;
    gCPI = enemy;
    gbytAnimationFrame = 1;
    setBlinkTimerOn(true);
    f.tmrBlink_Timer();
    EXPECT_EQ(gbytAnimationFrame, 2);
    EXPECT_TRUE(f.tmrBlink->isActive());

    imageOf(enemy).visible = false;
    f.tmrBlink_Timer();
    EXPECT_EQ(gbytAnimationFrame, 2);
    EXPECT_FALSE(f.tmrBlink->isActive());
}

// Each capital has its own frame counter, 1 to 4; a hidden or dead capital
// stops changing while its timer runs on, and resumes from its last frame.
TEST(AnimationTest, CapitalsCycleTheirOwnFrames)
{
    World w(30, 30);
    w.land(2, 2, 9, 9);
    const int32_t green = w.city(Own::Green, 3, 3);
    const int32_t red = w.city(Own::Red, 8, 8);
    FrmMap f;
    setCapitalTimersOn(true);
    gbytCapitalFrames = {1, 1, 3, 1, 1};
    const uint8_t greenFrames[] = {2, 3, 4, 1};
    for (uint8_t expected : greenFrames) {
        f.tmrCapital_Timer(1);
        EXPECT_EQ(gbytCapitalFrames[1], expected);
        EXPECT_EQ(imagePicture(GetICIF(green)), picCapital[1]);
    }
    f.tmrCapital_Timer(2);
    EXPECT_EQ(gbytCapitalFrames[2], 4);

    imageOf(red).visible = false;
    f.tmrCapital_Timer(2);
    EXPECT_EQ(gbytCapitalFrames[2], 4);
    piece(green).Alv = false;
    f.tmrCapital_Timer(1);
    EXPECT_EQ(gbytCapitalFrames[1], 1);
    EXPECT_TRUE(f.tmrCapital[1]->isActive());
    EXPECT_TRUE(f.tmrCapital[2]->isActive());

    imageOf(red).visible = true;
    f.tmrCapital_Timer(2);
    EXPECT_EQ(gbytCapitalFrames[2], 1);
}

TEST(AnimationTest, DisableBlinkTimerShowsOrHidesTheUnitAsItsSquareRequires)
{
    struct Row {
        const char* name;
        uint8_t gameType;
        bool master;
        uint8_t whosTurn;
        uint8_t owner;
        bool inCity;
        bool visibleBefore;
        bool visibleAfter;
    };
    const Row rows[] = {
        {"own unit topping its square", GameType::OnePlayer, true, 1, Own::Green, false, false, true},
        {"own unit in its own city", GameType::OnePlayer, true, 1, Own::Green, true, true, false},
        {"computer's unit is left alone", GameType::OnePlayer, true, 2, Own::Red, false, false, false},
        {"network master on its turn", GameType::Network, true, 1, Own::Green, false, false, true},
        {"network slave on the master's turn", GameType::Network, false, 1, Own::Red, false, false, false},
        {"network between days", GameType::Network, true, 3, Own::Green, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w(30, 30);
        w.land(2, 2, 6, 6);
        if (r.inCity)
            w.city(r.owner, 4, 4);
        const int32_t unit = w.unit(Typ::Infantry, r.owner, 4, 4);
        gbytGameType = r.gameType;
        gbolIsMaster = r.master;
        gbytMyPlayerNumber = r.master ? 1 : 2;
        gbytWhosTurn = r.whosTurn;
        FrmMap f;
        gCPI = unit;
        imageOf(unit).visible = r.visibleBefore;
        setBlinkTimerOn(true);
        DisableBlinkTimerP();
        EXPECT_FALSE(f.tmrBlink->isActive());
        EXPECT_EQ(imageOf(unit).visible, r.visibleAfter);
    }
}

// The walk leaves a unit in the middle of its blink: that unit goes back to
// its still frame, so only the current unit ever shows a blink frame.
TEST(AnimationTest, AUnitTheBlinkLeavesShowsItsStillFrame)
{
    World w(30, 30);
    w.land(2, 2, 8, 8);
    w.city(Own::Green, 3, 3);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 4, 4);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 6, 6);
    FrmMap f;
    gbytAnimationFrame = 1;
    PaintingAnimateUnitsP(tank);
    const QImage still = picBitBlt;

    present(tank);
    f.tmrBlink_Timer();
    f.tmrBlink_Timer();
    ASSERT_EQ(gbytAnimationFrame, 2);
    ASSERT_NE(imagePicture(GetICIF(tank)), still) << "a blink frame differs from the still one";

    // The walk moves on: the blink stops, then presents the next unit.
    DisableBlinkTimerP();
    EXPECT_EQ(imagePicture(GetICIF(tank)), still);
    present(infantry);
    f.tmrBlink_Timer();
    f.tmrBlink_Timer();
    EXPECT_EQ(imagePicture(GetICIF(tank)), still);

    // The current unit changes while the blink runs on.
    present(tank);
    f.tmrBlink_Timer();
    f.tmrBlink_Timer();
    EXPECT_NE(imagePicture(GetICIF(infantry)), picBitBlt);
    gbytAnimationFrame = 1;
    PaintingAnimateUnitsP(infantry);
    EXPECT_EQ(imagePicture(GetICIF(infantry)), picBitBlt);
    DisableBlinkTimerP();
}
