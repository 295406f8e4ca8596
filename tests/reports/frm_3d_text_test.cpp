/*
 * Tests for the title animation Frm3dText. Vdo3dTextP plays sound 70, then sound 41 for each of 24
 * holes, then 71. It paints each hole into screenImage at its kBulletHoles offset from
 * bulletOrigin, and only afterwards shows the continue button. On an 800 x 600 window the
 * positions are fixed, so exact pixels can be checked: PaintBulletP changes only masked pixels,
 * and rows below a Paint3dTextP frame stay black. Further tests check that Form_Activate plays the
 * animation once and that the continue button hands over to the setup screen.
 */
#include "reports/frm_3d_text.h"
#include "setup/frm_game_setup.h"
#include "support/sounds_asked.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// sounds is declared before title, so it exists while title is built and is destroyed after it.
class Title : public ::testing::Test {
protected:
    SoundsAsked sounds;
    Frm3dText title;

    void SetUp() override { title.resize(800, 600); }

    QRgb at(QPoint p) const { return title.screenImage().pixel(p); }
};

TEST_F(Title, SoundsComeInTheirOrderAndContinueOnlyAtTheEnd)
{
    // Every sound must play while the continue button is still hidden.
    sounds.onPlay = [this](int16_t) { EXPECT_FALSE(title.cmd3dText->isVisibleTo(&title)); };
    title.Vdo3dTextP();
    // 1 + 24 + 1 = 26 sounds expected in total.
    std::vector<int16_t> expected{70};
    expected.insert(expected.end(), 24, 41);
    expected.push_back(71);
    EXPECT_EQ(sounds.numbers, expected);
    // The stop comes after the last hole, before the hammer.
    EXPECT_EQ(sounds.stopsAt, std::vector<size_t>{25});
    EXPECT_FALSE(title.tracerVisible());
    ASSERT_TRUE(title.cmd3dText->isVisibleTo(&title));
    // The button sits 110 below the hole origin (350 + 110 = 460) and is centred: (800 - width) /
    // 2.
    EXPECT_EQ(title.cmd3dText->y(), title.bulletOrigin().y() + 110);
    EXPECT_EQ(title.cmd3dText->x(), (800 - title.cmd3dText->width()) / 2);
}

TEST_F(Title, TheHolesWriteTheVersionAtTheirOffsets)
{
    title.Vdo3dTextP();
    // 800 x 600: the title at (160, 250), the holes from (310, 350).
    EXPECT_EQ(title.bulletOrigin(), QPoint(310, 350));
    // Holes are drawn 20 pixels wide, so the image pixel at (10, 10) is a hole's centre. Each
    // hole's centre must show that colour.
    const QRgb holeCentre = title.imgBullet.pixel(10, 10);
    for (const BulletOffset& hole : kBulletHoles)
        EXPECT_EQ(at(title.bulletOrigin() + QPoint(hole.dx + 10, hole.dy + 10)), holeCentre)
            << hole.dx << ", " << hole.dy;
    // Between the strokes of "2" and "0", and left of the point, no hole.
    EXPECT_EQ(at(title.bulletOrigin() + QPoint(70, 30)), qRgb(0, 0, 0));
    EXPECT_EQ(at(title.bulletOrigin() + QPoint(100, 50)), qRgb(0, 0, 0));
    // (400, 600) is the bottom centre of the 800 x 600 window.
    EXPECT_EQ(title.tracer().p1(), QPoint(400, 600));
    title.screenImage().save(QString::fromLocal8Bit(qgetenv("TORVANE_HOME")) + "/title.png");
}

TEST_F(Title, AHoleLeavesThePixelsAroundItAsTheyWere)
{
    title.Vdo3dTextP();
    // A hole shot into the letters of the title: only its masked pixels change.
    const QPoint corner(300, 270);
    // A 20 x 20 copy matches one hole's size.
    const QImage before = title.screenImage().copy(corner.x(), corner.y(), 20, 20);
    title.PaintBulletP(static_cast<int16_t>(corner.x()), static_cast<int16_t>(corner.y()));
    const QImage after = title.screenImage().copy(corner.x(), corner.y(), 20, 20);
    int changed = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // The mask is the second 20-column cell of imgBullet. A red value of 0 marks a pixel
            // the hole may change, and every other pixel must keep its old colour.
            const bool underHole = qRed(title.imgBullet.pixel(20 + x, y)) == 0;
            if (!underHole) {
                EXPECT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << ", " << y;
            }
            changed += after.pixel(x, y) != before.pixel(x, y);
        }
    EXPECT_GT(changed, 20);
}

// A frame is copied as a 170-row block; what lies below its 100 rows is
// black, never a read past the picture.
TEST_F(Title, TheRowsBelowAFrameStayBlack)
{
    title.Vdo3dTextP();
    title.Paint3dTextP(16);
    const QPoint origin = title.bulletOrigin();
    int covered = 0;
    for (const BulletOffset& hole : kBulletHoles) {
        // Only holes whose centre lies above row 70 of the origin fall inside the copied block; 14
        // of them do.
        if (hole.dy + 10 >= 70)
            continue; // below the block
        ++covered;
        EXPECT_EQ(at(origin + QPoint(hole.dx + 10, hole.dy + 10)), qRgb(0, 0, 0));
    }
    EXPECT_EQ(covered, 14);
}

TEST_F(Title, TheAnimationRunsOnceHoweverOftenTheWindowIsActivated)
{
    title.Form_Activate();
    const size_t played = sounds.numbers.size();
    // A second activation must play no more sounds.
    title.Form_Activate();
    EXPECT_EQ(sounds.numbers.size(), played);
}

TEST(TitleContinue, OpensTheSetupScreenWhichClosesTheTitle)
{
    SoundsAsked sounds;
    showFrm3dText();
    ASSERT_NE(frm3dText(), nullptr);
    // Clicking continue creates the setup screen and releases the title.
    frm3dText()->cmd3dText->click();
    EXPECT_NE(frmGameSetup(), nullptr);
    EXPECT_EQ(frm3dText(), nullptr);
    releaseFrmGameSetup();
    // Processes deferred deletions so the released windows are actually destroyed before the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
