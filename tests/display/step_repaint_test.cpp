// A unit's step paints what it changed: the squares the unit left and
// entered and the info bar, never the rest of the window or its menu bar.

#include "display/frm_map.h"
#include "display/map_view.h"
#include "display/picture_box.h"
#include "display/sound_switches.h"
#include "model/pieces.h"
#include "platform/pause.h"
#include "support/map_window.h"
#include "support/world.h"
#include "turns/step_check.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"
#include "turns/unit_step.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// The paints each watched widget received.
class PaintLog : public QObject {
public:
    explicit PaintLog(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets)
            w->installEventFilter(this);
    }
    std::map<QObject*, std::vector<QRect>> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted[watched].push_back(static_cast<QPaintEvent*>(e)->rect());
        return false;
    }
};

TEST(StepRepaint, AStepPaintsTheSquaresItChangedAndTheInfoBarOnly)
{
    World w(30, 30);
    w.land(1, 1, 30, 30);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 5, 5);
    piece(tank).Spd = 2;
    w.start();
    gbytWhosTurn = 1;
    gbolSoundOn = gbolMovementSoundOn = false;
    std::unique_ptr<FrmMap> f = mainWindowOverElevenSquares();
    f->resize(900, 700);
    f->picScrollMap->setGeometry(0, 0, 30 * gbytTileSize, 30 * gbytTileSize);
    f->picMap->resize(11 * gbytTileSize, 11 * gbytTileSize);
    f->picMap->show();
    f->picScrollMap->show();
    f->show();
    // The window's first paints, whenever the platform exposes it.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    // Pauses on, but too short to wait: the step's own paint is what shows.
    const double scale = pauseScale();
    setPauseScale(0.001);
    PaintLog log{f->menuBar(), f->picScrollMap, f->txtInfoBar->viewport(), f->lblDay};
    gCPI = tank;
    gintNextRow = 5;
    gintNextCol = 6;
    CheckMoveP(5, 6, 0);
    MoveUnitP();
    setPauseScale(scale);

    ASSERT_EQ(piece(tank).Loc, squareAt(5, 6));
    EXPECT_FALSE(log.painted.count(f->menuBar()));
    EXPECT_FALSE(log.painted.count(f->lblDay));
    EXPECT_TRUE(log.painted.count(f->txtInfoBar->viewport())) << "the new line shows";
    ASSERT_TRUE(log.painted.count(f->picScrollMap));
    const int t = gbytTileSize;
    // The squares left and entered, and the squares around them that the
    // unit's sight lit.
    const QRect aroundTheStep(3 * t, 3 * t, 4 * t, 3 * t);
    for (const QRect& r : log.painted[f->picScrollMap])
        EXPECT_TRUE(aroundTheStep.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

} // namespace
