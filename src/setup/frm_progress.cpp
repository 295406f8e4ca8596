/*
 * Shows one progress window at a time while a game starts, and drops it afterwards.
 * showFrmProgress builds the window on its first call, runs Form_Load and registers it with
 * setProgressWindow. From then on the builders report through the ProgressWindow overrides.
 * releaseFrmProgress unregisters the window and schedules its deletion. gOpen is the state all of
 * these share, and the destructor clears it only while it still points at the dying window.
 */
#include "setup/frm_progress.h"

#include "display/form_widgets.h"
#include "display/layout_twips.h"
#include "display/picture_box.h"
#include "model/replay_state.h"
#include "platform/guard.h"
#include "platform/program_end.h"
#include "setup/frm_game_setup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace {

// The window made by showFrmProgress, or nullptr once it has been released or destroyed.
FrmProgress* gOpen = nullptr;

// Every font is bold; the style hint picks a serif or sans face when the named family is not
// installed.
QFont fontOf(const char* family, qreal points, QFont::StyleHint hint)
{
    QFont f(QString::fromLatin1(family));
    f.setStyleHint(hint);
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

void colourText(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    // A QLabel paints its text in the WindowText role, so this colour becomes the text colour.
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace

FrmProgress* frmProgress() { return gOpen; }

void showFrmProgress()
{
    if (!gOpen) {
        gOpen = new FrmProgress;
        gOpen->Form_Load();
        // Registered only on creation; later calls just show and repaint the window that already
        // exists.
        setProgressWindow(gOpen);
    }
    gOpen->show();
    gOpen->repaint();
}

void releaseFrmProgress()
{
    // gOpen is cleared before hiding, so a second call finds nullptr and does nothing.
    if (FrmProgress* form = std::exchange(gOpen, nullptr)) {
        setProgressWindow(nullptr);
        form->hide();
        // Deleted after the events in flight; by then gOpen is no longer this window, so the
        // destructor leaves the registration alone.
        form->deleteLater();
    }
}

FrmProgress::FrmProgress(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("frmProgress");
    setFixedSize(twipsToNearestPixels(6885), twipsToNearestPixels(1350));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // Without auto-fill the black Window colour set above is never painted behind the children.
    setAutoFillBackground(true);

    lblProgress = makeNamed<QLabel>(this, "lblProgress");
    placeTwips(lblProgress, 360, 240, 6375, 255);
    lblProgress->setFont(fontOf("Bookman Old Style", 9, QFont::Serif));
    colourText(lblProgress, QColor(255, 0, 0));

    pbrProgress = new QProgressBar(this);
    pbrProgress->setObjectName("pbrProgress");
    placeTwips(pbrProgress, 360, 600, 6375, 195);
    pbrProgress->setTextVisible(false);
    // Starts at 0 of 100; the builders replace the maximum through setProgressMax.
    pbrProgress->setRange(0, 100);
    pbrProgress->setValue(0);

    lblIncomming = makeNamed<QLabel>(this, "lblIncomming", QStringLiteral("Torvane ver 2.0"));
    placeTwips(lblIncomming, 360, 960, 6375, 255);
    lblIncomming->setAlignment(Qt::AlignCenter);
    lblIncomming->setFont(fontOf("Bookman Old Style", 12, QFont::Serif));
    colourText(lblIncomming, QColor(255, 128, 0));

    shpProgress = new ShapeBox(this, "shpProgress", QColor(255, 0, 0), 3);
    placeTwips(shpProgress, 0, 0, 6855, 1335);

    cmdQuitConnecting = new QPushButton(QStringLiteral("&Quit"), this);
    cmdQuitConnecting->setObjectName("cmdQuitConnecting");
    placeTwips(cmdQuitConnecting, 5640, 920, 1095, 300);
    cmdQuitConnecting->setFont(fontOf("MS Sans Serif", 8.25, QFont::SansSerif));
    connect(cmdQuitConnecting, &QPushButton::clicked, this, [this] { cmdQuitConnecting_Click(); });
}

FrmProgress::~FrmProgress()
{
    if (gOpen == this) {
        gOpen = nullptr;
        // Reached when the window is destroyed without releaseFrmProgress, so the builders never
        // report to a deleted window.
        setProgressWindow(nullptr);
    }
}

void FrmProgress::Form_Load()
{
    guardP("frmProgress_Form_Load", [this] {
        // A resumed game that records its replay keeps the setup screen up.
        if (!gbolMovieRecording) {
            if (FrmGameSetup* setup = frmGameSetup())
                setup->hide();
        }
        lblProgress->setText(QString::fromStdString(gstrProgressText));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centres on the primary screen with integer division: a screen 1920 wide and a form 460
        // wide give x = 730.
        move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    });
}

void FrmProgress::cmdQuitConnecting_Click()
{
    guardP("frmProgress_cmdQuitConnecting_Click", [] { endProgram(); });
}

void FrmProgress::setProgressText(const std::string& text) { lblProgress->setText(QString::fromStdString(text)); }

void FrmProgress::setProgressMax(int32_t max) { pbrProgress->setMaximum(max); }

void FrmProgress::setProgressValue(int32_t value) { pbrProgress->setValue(value); }

void FrmProgress::refreshProgress() { repaint(); }

void FrmProgress::unloadProgress() { releaseFrmProgress(); }
