// The hit flash and the death explosion over a piece: frames, the spare
// image imgHit, the blink of the current unit, the cases that show nothing;
// and what the player sees in the middle of each (TORVANE_SHOTS keeps the
// pictures for a person to look at).

#include "combat_fixture.h"

#include "combat/hit_animation.h"
#include "display/frm_map.h"
#include "display/map_view.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/pieces.h"
#include "support/world.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

class HitAnimation : public ::testing::Test {
protected:
    HitAnimation()
    {
        w.land(2, 2, 28, 28);
        w.city(Own::Green, 3, 3);
        w.city(Own::Red, 25, 25);
        neutral = w.city(Own::Neutral, 6, 8);
        w.start();
        freshCombatState();
        gbytWhosTurn = 1;
        tank = w.unit(Typ::LiteTank, Own::Green, 6, 6);
        infantry = w.unit(Typ::Infantry, Own::Red, 6, 7);
        f.picScrollMap->setGeometry(0, 0, 30 * 32, 30 * 32);
        f.picMap->resize(11 * 32, 11 * 32);
        f.tmrBlink->start();
    }
    ~HitAnimation() override { gbytGameType = GameType::OnePlayer; }

    OverlayImage& hit() { return f.picScrollMap->imgHit; }

    // Runs look() once the animation has drawn its frame-th frame.
    void atFrame(int frame, std::function<void()> look)
    {
        auto check = std::make_shared<std::function<void()>>();
        *check = [this, frame, look, check] {
            if (gbytAnimationFrame == frame && hit().visible)
                look();
            else
                QTimer::singleShot(0, *check);
        };
        QTimer::singleShot(0, *check);
    }

    // The map picture around the square of piece p, as the player sees it.
    QImage shotAround(int32_t p)
    {
        const QImage map = f.picScrollMap->grab().toImage();
        const int left = (GetColF(piece(p).Loc) - 4) * 32;
        const int top = (GetRowF(piece(p).Loc) - 4) * 32;
        return map.copy(std::max(0, left), std::max(0, top), 6 * 32, 6 * 32);
    }
    static void keep(const QImage& shot, const char* name)
    {
        if (const char* folder = std::getenv("TORVANE_SHOTS"))
            shot.save(QString("%1/%2.png").arg(folder, name));
    }

    World w{30, 30};
    FrmMap f;
    int32_t neutral = 0, tank = 0, infantry = 0;
};

TEST_F(HitAnimation, TheHitFlashPlaysThreeFramesOverThePiece)
{
    QImage middle;
    atFrame(2, [&] { middle = shotAround(infantry); });
    DisplayHitP(infantry, infantry);
    EXPECT_EQ(gbytAnimationFrame, 3);
    EXPECT_FALSE(hit().visible);
    EXPECT_EQ(hit().box, QRect(6 * 32, 5 * 32, 32, 32));
    EXPECT_TRUE(f.tmrBlink->isActive()) << "the current unit blinks again";
    ASSERT_FALSE(middle.isNull()) << "the second frame was on the map";
    EXPECT_NE(middle, shotAround(infantry)) << "the flash shows over the infantry";
    keep(middle, "hit_flash_frame2");
}

TEST_F(HitAnimation, TheDeathExplosionPlaysEightFrames)
{
    gCPI = tank;
    glngTargetPiece = infantry;
    QImage middle;
    atFrame(4, [&] { middle = shotAround(infantry); });
    DisplayDeathHitP(infantry);
    EXPECT_EQ(gbytAnimationFrame, 8);
    EXPECT_FALSE(hit().visible);
    ASSERT_FALSE(middle.isNull());
    EXPECT_NE(middle, shotAround(infantry));
    keep(middle, "death_explosion_frame4");
}

TEST_F(HitAnimation, APieceInTheTopLeftSquareIsDrawnAtTheCorner)
{
    const int32_t corner = w.unit(Typ::Destroyer, Own::Red, 1, 1);
    DisplayHitP(corner, corner);
    EXPECT_EQ(hit().box.topLeft(), QPoint(0, 0));
}

// The computer shooting at a neutral city is not shown while pieces hide:
// nothing is drawn and the blink stays off.
TEST_F(HitAnimation, TheComputersShotAtANeutralCityIsShownOnlyWithPiecesVisible)
{
    gbytWhosTurn = 2;
    gbytAnimationFrame = 0;
    DisplayHitP(neutral, neutral);
    EXPECT_EQ(gbytAnimationFrame, 0);
    EXPECT_FALSE(f.tmrBlink->isActive());

    gbolAllPiecesVisible = true;
    DisplayHitP(neutral, neutral);
    EXPECT_EQ(gbytAnimationFrame, 3);
    EXPECT_TRUE(f.tmrBlink->isActive());
}

TEST_F(HitAnimation, AHiddenComputerUnitDiesUnseen)
{
    gbytAnimationFrame = 0;
    spriteImage(GetICIF(infantry)).visible = false;
    DisplayDeathHitP(infantry);
    EXPECT_EQ(gbytAnimationFrame, 0);
    spriteImage(GetICIF(infantry)).visible = true;
    DisplayDeathHitP(infantry);
    EXPECT_EQ(gbytAnimationFrame, 8);
}

// In a network game the opponent's destruction of a neutral piece is not
// animated here.
TEST_F(HitAnimation, TheOpponentsKillOfANeutralPieceIsNotShown)
{
    const int32_t redTank = w.unit(Typ::HeavyTank, Own::Red, 6, 9);
    gbytGameType = GameType::Network;
    gbytAnimationFrame = 0;
    gCPI = redTank;
    glngTargetPiece = neutral;
    DisplayDeathHitP(neutral);
    EXPECT_EQ(gbytAnimationFrame, 0);
    gCPI = tank;
    DisplayDeathHitP(neutral);
    EXPECT_EQ(gbytAnimationFrame, 8);
}

} // namespace
