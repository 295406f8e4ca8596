/*
 * Drives the credits sequence by hand. SetUp scrolls the map away from its corner and calls
 * DisplayCreditsInitializeP, and the tests then call the shared timer's handler one step at a
 * time. After each step they check the label's visibility, colour and text, the count of sound 70
 * and whether the timer is still running. The tests cover the starting layout, a full run to the
 * last step, and a click that ends the credits early.
 */
#include "display/map_view.h"
#include "reports/credits.h"
#include "reports/shared_timer.h"
#include "support/map_window.h"
#include "support/sounds_asked.h"
#include "support/world.h"

#include <QLabel>
#include <QScrollBar>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Credits : public ::testing::Test {
protected:
    World world{30, 30};
    std::unique_ptr<FrmMap> map = mainWindowOverElevenSquares();
    SoundsAsked sounds;
    QLabel* label = map->picScrollMap->lblCredits;

    void SetUp() override
    {
        // Non-zero scroll positions let the first test see that starting the credits resets them
        // to 0.
        map->hsbMap->setValue(7);
        map->vsbMap->setValue(5);
        DisplayCreditsInitializeP();
    }

    QColor colour() const { return label->palette().color(QPalette::WindowText); }
};

TEST_F(Credits, StartFromTheMapsCornerWithTheLabelHiddenAndCentred)
{
    EXPECT_EQ(map->hsbMap->value(), 0);
    EXPECT_EQ(map->vsbMap->value(), 0);
    EXPECT_FALSE(label->isVisibleTo(map->picScrollMap));
    EXPECT_EQ(label->width(), map->picScrollMap->width() / 2);
    EXPECT_EQ(label->height(), 50);
    // The 50-pixel label is centred vertically on picMap and rounded to nearest; a 400-pixel map
    // would put it at y 175.
    EXPECT_EQ(label->y(), static_cast<int>(std::nearbyint((map->picMap->height() - 50) / 2.0)));
    EXPECT_EQ(label->x(), static_cast<int>(std::nearbyint((map->picMap->width() - label->width()) / 2.0)));
    EXPECT_EQ(gbytSharedTimerMode, SharedTimerMode::Credits);
    EXPECT_TRUE(map->tmrShared->isActive());
    EXPECT_EQ(map->tmrShared->interval(), 200);
    // The counter starts at 1 and rises by one per step, reaching 266 after 265 steps.
    EXPECT_EQ(glngCreditsTickCounter, 1);
}

// Step n of the timer: page p goes up at step 19p - 1 while the label is
// hidden, shows from step 19p to 19p + 15 in the fade's colours and hides
// for three steps. Page 13 comes without a sound.
TEST_F(Credits, EveryStepFollowsTheFadeAndPageTable)
{
    // There are sixteen colours, one for each step a page is shown; the last five are the same.
    const QColor fade[] = {{64, 0, 0},      {128, 0, 0},     {192, 0, 0},     {255, 0, 0},     {255, 128, 128},
                           {255, 192, 192}, {255, 128, 0},   {255, 192, 128}, {255, 224, 192}, {255, 255, 0},
                           {255, 255, 128}, {255, 255, 192}, {255, 255, 192}, {255, 255, 192}, {255, 255, 192},
                           {255, 255, 192}};
    int pageSounds = 0;
    for (int step = 1; step <= 265; ++step) {
        map->tmrShared_Timer();
        // Step 19 gives fadeStep 1 and step 34 gives 16; steps 35 to 37 give 17 to 19, which are
        // hidden, and step 38 wraps round to 1.
        const int fadeStep = step % 19 + 1;
        const bool shown = step >= 19 && fadeStep <= 16;
        ASSERT_EQ(label->isVisibleTo(map->picScrollMap), shown) << "step " << step;
        if (shown) {
            ASSERT_EQ(colour(), fade[fadeStep - 1]) << "step " << step;
        }
        // Step 18 puts up page 1 and step 246 page 13; step 265 would be page 14, which is neither
        // checked nor given a sound, and the timer stops there.
        if (step % 19 == 18) {
            const int page = (step + 1) / 19;
            if (page <= 13) {
                ASSERT_EQ(label->text().toStdString(), creditsPage(page)) << "step " << step;
            }
            if (page <= 12)
                ++pageSounds;
        }
        ASSERT_EQ(sounds.count(70), pageSounds) << "step " << step;
        ASSERT_EQ(map->tmrShared->isActive(), step < 265) << "step " << step;
    }
    EXPECT_EQ(creditsPage(13), "War Is Hell....Unless You Win!");
    EXPECT_EQ(creditsPage(5), "Special Thanks To:");
    EXPECT_EQ(creditsPage(7), "Credits....");
    EXPECT_EQ(glngCreditsTickCounter, 266);
    EXPECT_FALSE(label->isVisibleTo(map->picScrollMap));
}

TEST_F(Credits, AClickOnTheLineStopsThemAtOnce)
{
    // After 25 steps page 1 has been shown since step 19, so the label is visible when it is
    // clicked.
    for (int step = 1; step <= 25; ++step)
        map->tmrShared_Timer();
    ASSERT_TRUE(label->isVisibleTo(map->picScrollMap));
    const long soundsBefore = sounds.count(70);
    // The press is at (5, 5) in the label's own coordinates, with its global position worked out
    // from that.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
    EXPECT_FALSE(label->isVisibleTo(map->picScrollMap));
    EXPECT_FALSE(map->tmrShared->isActive());
    // The click plays no sound and leaves the text on page 1.
    EXPECT_EQ(sounds.count(70), soundsBefore);
    EXPECT_EQ(label->text().toStdString(), creditsPage(1));
}

} // namespace
