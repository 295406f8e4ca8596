/*
 * Runs the end credits in a label over the map, driven by the map's shared timer.
 * DisplayCreditsInitializeP scrolls the map, places the label, resets the counters and starts the
 * timer in credits mode. Each tick calls DisplayCreditsP, which cycles a 19-step fade and swaps in
 * the next page line every 19th tick. A click on the label stops the timer and hides the label.
 */
#include "reports/credits.h"

#include "display/form_widgets.h"
#include "display/frm_map.h"
#include "display/map_view.h"
#include "display/sounds.h"
#include "platform/guard.h"
#include "reports/shared_timer.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kStepMs = 200;
constexpr int kTicksPerPage = 19;
constexpr int kCreditsSound = 70;

// The current step of the 19-step fade cycle. It runs 1 to 19 in lockstep with
// glngCreditsTickCounter, so it equals (counter - 1) % 19 + 1.
uint8_t fadeStep = 1;

// Index 0 is an empty placeholder, so pages 1 to 13 index the array directly and kPageCount is its
// last valid index.
const char* const kPages[] = {
    "",
    "Torvane 2.0",
    "Written by the Torvane team",
    "Questions and reports: see the README",
    "Built with Qt, FluidSynth and SQLCipher",
    "Special Thanks To:",
    "Everyone who played the test games",
    "Credits....",
    "Game Concept: the Torvane team",
    "Artificial Intelligence: the Torvane team",
    "Communications: the Torvane team",
    "Sound Effects: the Torvane team and our test players",
    "Graphics and Animations: the Torvane team",
    "War Is Hell....Unless You Win!",
};
constexpr int kPageCount = 13;

// The colour of each fade step: dark red up to pale yellow, held, then the
// label hides for steps 17 to 19 (none).
struct Fade {
    bool hidden;
    QColor colour;
};

Fade fadeOf(uint8_t step)
{
    static const QColor kRising[] = {{64, 0, 0},      {128, 0, 0},     {192, 0, 0},     {255, 0, 0},
                                     {255, 128, 128}, {255, 192, 192}, {255, 128, 0},   {255, 192, 128},
                                     {255, 224, 192}, {255, 255, 0},   {255, 255, 128}};
    // Steps 1 to 11 rise through kRising and steps 12 to 16 hold pale yellow. Step 0 never occurs
    // because the cycle restarts at 1.
    if (step >= 1 && step <= 11)
        return {false, kRising[step - 1]};
    if (step <= 16)
        return {false, QColor(255, 255, 192)};
    return {true, QColor()};
}

QLabel* creditsLabel() { return frmMap()->picScrollMap->lblCredits; }

// The label takes its clicks through a filter set once.
class CreditsClicks final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            frmMap_lblCredits_Click();
            return true;
        }
        return false;
    }
};

void prepareLabel(QLabel* label)
{
    // The check keeps a second filter from being added when the credits are started again on the
    // same label.
    if (label->findChild<CreditsClicks*>())
        return;
    label->installEventFilter(new CreditsClicks(label));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(false);
    label->setFont(formFont("MS Sans Serif", 12, true));
}

} // namespace

std::string creditsPage(int page) { return page >= 1 && page <= kPageCount ? kPages[page] : ""; }

void DisplayCreditsInitializeP()
{
    guardP("DisplayCreditsInitializeP", [] {
        // The credits run over the map; with no map window there is nothing
        // to show them on.
        if (!frmMap())
            return;
        FrmMap& f = *frmMap();
        f.ScrollMapToLocationP(0, 0, 1);
        QLabel* label = creditsLabel();
        prepareLabel(label);
        const int width = f.picScrollMap->width() / 2;
        const int height = 50;
        // Centred in the visible map window, which the map's corner now fills.
        const int top = static_cast<int>(std::nearbyint((f.picMap->height() - height) / 2.0));
        const int left = static_cast<int>(std::nearbyint((f.picMap->width() - width) / 2.0));
        label->setGeometry(left, top, width, height);
        label->setText(QStringLiteral("Torvane Version 2.0"));
        gbytSharedTimerMode = SharedTimerMode::Credits;
        fadeStep = 1;
        glngCreditsTickCounter = 1;
        f.tmrShared->setInterval(kStepMs);
        f.tmrShared->start();
    });
}

void DisplayCreditsP()
{
    guardP("DisplayCreditsP", [] {
        if (!frmMap())
            return;
        ++glngCreditsTickCounter;
        // Both counters start at 1, so on the tick where the counter reaches 19 the fade step is
        // 19 as well.
        if (++fadeStep > kTicksPerPage)
            fadeStep = 1;
        QLabel* label = creditsLabel();
        const Fade fade = fadeOf(fadeStep);
        if (fade.hidden) {
            label->hide();
        } else {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, fade.colour);
            label->setPalette(palette);
            // Step 1 follows the hidden steps 17 to 19. The label reappears dark red just after
            // its text was changed while hidden.
            if (fadeStep == 1) {
                label->show();
                label->raise();
            }
        }
        // Text changes only on ticks 19, 38, 57 and so on. For example, at tick 19 the page is 1
        // and the label shows kPages[1].
        if (glngCreditsTickCounter % kTicksPerPage != 0)
            return;
        const int page = glngCreditsTickCounter / kTicksPerPage;
        // From tick 266 on, the page number passes 13 and the label keeps the last line.
        if (page > kPageCount)
            return;
        // The sound plays with pages 1 to 12 but not with the closing line, page 13 at tick 247.
        if (page < kPageCount)
            SoundPlayP(kCreditsSound);
        label->setText(QString::fromLatin1(kPages[page]));
    });
}

void frmMap_lblCredits_Click()
{
    guardP("frmMap_lblCredits_Click", [] {
        if (!frmMap())
            return;
        // Stopping the shared timer ends further DisplayCreditsP steps, so the hidden label stays
        // hidden.
        frmMap()->tmrShared->stop();
        creditsLabel()->hide();
    });
}
