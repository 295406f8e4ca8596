/*
 * Builds the game setup window, keeps at most one open instance of it, and plays the start-up
 * intro before BEGIN can be pressed. showFrmGameSetup creates the window on first use and runs
 * Form_Load, which centres it and resets the game globals to a one-player 30 x 30 game. Each
 * activation, or a show that Qt itself issues, queues Form_Activate, which calls VdoStartUpP. The
 * intro plays a sound, waits, then copies frames 2 to 10 from imlStartup into picExplosion. Only
 * after that is cmdBegin enabled and are option sounds let through. Closing the window stops the
 * sound.
 */
#include "setup/frm_game_setup.h"

#include "display/form_widgets.h"
#include "display/layout_twips.h"
#include "display/picture_box.h"
#include "display/sound_switches.h"
#include "display/sounds.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "reports/frm_3d_text.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <stdexcept>

namespace {

// The one window that showFrmGameSetup hands out. Both releaseFrmGameSetup and the destructor
// clear it.
FrmGameSetup* gOpen = nullptr;

// The window's outer size, and the inside the controls were placed in under
// the usual title bar and border.
constexpr int kOuterWidth = twipsToPixels(7095), kOuterHeight = twipsToPixels(5655);
// The fixed inner size; the outer size above is used only to centre the window.
constexpr int kInnerWidth = 465, kInnerHeight = 352;

// The intro box and its pictures: 337 x 140 pixels.
constexpr int kIntroWidth = 337, kIntroHeight = 140;

const QColor kRed(255, 0, 0);

// The screen's faces were narrow bitmap serifs; the scalable serif that
// stands in for them is drawn a little condensed so the captions fit their
// boxes.
QFont serifFont(const char* family, qreal points, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(points);
    f.setBold(bold);
    // A stretch of 82 narrows the glyphs to 82 % of their normal width.
    f.setStretch(82);
    return f;
}

} // namespace

// Null while no window exists, so callers must check the result.
FrmGameSetup* frmGameSetup() { return gOpen; }

void showFrmGameSetup()
{
    // A later call only shows the existing window, so Form_Load and its resets run once per
    // window.
    if (!gOpen) {
        gOpen = new FrmGameSetup;
        gOpen->Form_Load();
    }
    gOpen->show();
}

void releaseFrmGameSetup()
{
    // deleteLater waits for control to return to the event loop, so a caller inside one of the
    // window's handlers can finish first.
    if (FrmGameSetup* form = std::exchange(gOpen, nullptr))
        form->deleteLater();
}

// A fixed-size top-level window with only a title and a close button. The background picture is
// used when it loads, with plain black otherwise, and text defaults to red.
FrmGameSetup::FrmGameSetup(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("frmGameSetup");
    setWindowTitle(QStringLiteral(" Game Setup Screen"));
    setWindowIcon(QIcon(QStringLiteral(":/intro/icon.png")));
    setFixedSize(kInnerWidth, kInnerHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    if (const QPixmap background(QStringLiteral(":/intro/background.png")); !background.isNull())
        pal.setBrush(QPalette::Window, QBrush(background));
    pal.setColor(QPalette::WindowText, kRed);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(serifFont("MS Serif", 8.25, true));
    buildControls();
    connectHandlers();
}

FrmGameSetup::~FrmGameSetup()
{
    // The pointer is cleared only if it still names this window, so deleting another instance
    // leaves the open one registered.
    if (gOpen == this)
        gOpen = nullptr;
}

void FrmGameSetup::buildControls()
{
    // Loads intro01.png to intro10.png into entries 1 to 10; arg pads the number to two digits.
    for (int n = 1; n <= 10; ++n)
        imlStartup[n] = QPixmap(QStringLiteral(":/intro/intro%1.png").arg(n, 2, 10, QLatin1Char('0')));

    picExplosion = new PictureBox(this, "picExplosion");
    placeTwips(picExplosion, 1920, 0, 5055, 2100);
    // Frame 1 shows from the start; the intro later draws frames 2 to 10 over it.
    picExplosion->setImage(imlStartup[1].toImage());
    // A hidden staging picture: each frame is set here, then copied into picExplosion.
    picStartUp = new PictureBox(this, "picStartUp");
    placeTwips(picStartUp, 2640, 5520, 735, 615);
    picStartUp->hide();

    lblReadingFile = makeNamed<QLabel>(this, "lblReadingFile", QStringLiteral("Reading File:"));
    placeTwips(lblReadingFile, 120, 2280, 6735, 495);
    lblReadingFile->setAlignment(Qt::AlignCenter);
    lblReadingFile->setFont(serifFont("MS Serif", 9.75, true));
    {
        QPalette pal = lblReadingFile->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
        lblReadingFile->setPalette(pal);
    }
    lblReadingFile->hide();

    lblSkillLevel = makeNamed<QLabel>(this, "lblSkillLevel", QStringLiteral("Skill Level = 1"));
    placeTwips(lblSkillLevel, 120, 2880, 1935, 255);
    lblSkillLevel->setAlignment(Qt::AlignCenter);
    cmdSkillLevel = makeNamed<QPushButton>(this, "cmdSkillLevel", QStringLiteral("Change &Skill Level"));
    placeTwips(cmdSkillLevel, 120, 3180, 1935, 255);
    cmdMapSize = makeNamed<QPushButton>(this, "cmdMapSize", QStringLiteral("&Change Map Size"));
    placeTwips(cmdMapSize, 120, 3600, 1935, 255);
    lblMapSize = makeNamed<QLabel>(this, "lblMapSize", QStringLiteral("Map Size: 30x30"));
    placeTwips(lblMapSize, 120, 3990, 1935, 255);
    lblMapSize->setAlignment(Qt::AlignCenter);

    cboGameType = makeNamed<QComboBox>(this, "cboGameType");
    cboGameType->addItems({QStringLiteral("Play A Game"), QStringLiteral("Play A Map"),
                           QStringLiteral("Play Svd Game"), QStringLiteral("Map Maker"), QStringLiteral("Tutorial")});
    cboGameType->setFont(serifFont("Bookman Old Style", 8.25, true));
    placeTwips(cboGameType, 120, 4320, 1935, 330);

    shpMap = new ShapeBox(this, "shpMap", kRed);
    placeTwips(shpMap, 2160, 2880, 900, 900);
    imgMapSize = new PictureBox(this, "imgMapSize");
    imgMapSize->setStretch(true);
    imgMapSize->setImage(QImage(QStringLiteral(":/intro/mapsize.png")));
    placeTwips(imgMapSize, 2565, 3285, 90, 90);

    cmdBegin = makeNamed<QPushButton>(this, "cmdBegin", QStringLiteral("BEGIN"));
    placeTwips(cmdBegin, 2160, 4320, 900, 330);
    cmdBegin->setFont(serifFont("MS Serif", 9.75, false));
    {
        QPalette pal = cmdBegin->palette();
        pal.setColor(QPalette::Button, QColor(192, 192, 192));
        cmdBegin->setPalette(pal);
    }
    // BEGIN stays disabled until an intro has played to its end.
    cmdBegin->setEnabled(false);

    freOpponent = makeNamed<QGroupBox>(this, "freOpponent", QStringLiteral("Opponent"));
    placeTwips(freOpponent, 3240, 2760, 1455, 1095);
    optOpponent[1] = makeNamed<QRadioButton>(freOpponent, "optOpponent1", QStringLiteral("Computer"));
    placeTwips(optOpponent[1], 120, 300, 1215, 255);
    // The Computer choice matches the one-player game type that Form_Load sets.
    optOpponent[1]->setChecked(true);
    optOpponent[2] = makeNamed<QRadioButton>(freOpponent, "optOpponent2", QStringLiteral("Human"));
    placeTwips(optOpponent[2], 120, 650, 1215, 255);

    chkAllTerrainVisible = makeNamed<QCheckBox>(this, "chkAllTerrainVisible", QStringLiteral("World Visible"));
    placeTwips(chkAllTerrainVisible, 3240, 3960, 1695, 375);
    chkAllTerrainVisible->setEnabled(false);
    chkEconomicBalancing =
        makeNamed<QCheckBox>(this, "chkEconomicBalancing", QStringLiteral("Economic And Oil Balanced World"));
    placeTwips(chkEconomicBalancing, 3240, 4320, 3615, 375);
    chkEconomicBalancing->setChecked(true);
    cmdInvisibility = makeNamed<QPushButton>(this, "cmdInvisibility", QStringLiteral("Pieces Are Invisible"));
    placeTwips(cmdInvisibility, 3840, 4680, 1935, 375);
    cmdInvisibility->hide();

    lblDensity[0] = makeNamed<QLabel>(this, "lblDensity0", QStringLiteral("City And Land Density"));
    placeTwips(lblDensity[0], 4920, 2760, 1935, 255);
    lblDensity[0]->setAlignment(Qt::AlignCenter);
    QFont heading = font();
    heading.setUnderline(true);
    lblDensity[0]->setFont(heading);
    lblDensity[1] = makeNamed<QLabel>(this, "lblDensity1", QStringLiteral("Land = Random"));
    placeTwips(lblDensity[1], 4920, 3120, 1335, 255);
    lblDensity[2] = makeNamed<QLabel>(this, "lblDensity2", QStringLiteral("Cities = Random"));
    placeTwips(lblDensity[2], 4920, 3480, 1335, 255);
    for (int i = 1; i <= 2; ++i) {
        cmdDensity[i] = makeNamed<QPushButton>(this, i == 1 ? "cmdDensity1" : "cmdDensity2", QStringLiteral("+/-"));
        placeTwips(cmdDensity[i], 6360, i == 1 ? 3120 : 3480, 495, 255);
    }

    txtName = makeNamed<QLineEdit>(this, "txtName", QStringLiteral("Enter-Name"));
    placeTwips(txtName, 4920, 3960, 1935, 315);

    // The texts of the option controls are red on black like the labels.
    for (QWidget* w : std::initializer_list<QWidget*>{freOpponent, optOpponent[1], optOpponent[2],
                                                      chkAllTerrainVisible, chkEconomicBalancing}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::WindowText, kRed);
        w->setPalette(pal);
    }
    // The buttons start regular; the hover highlight makes one of them bold.
    for (QPushButton* b : {cmdSkillLevel, cmdMapSize, cmdDensity[1], cmdDensity[2], cmdInvisibility})
        b->setFont(serifFont("MS Serif", 8.25, false));

    // A non-native dialog that opens only an existing file.
    cdbSetup = new QFileDialog(this);
    cdbSetup->setObjectName("cdbSetup");
    cdbSetup->setOption(QFileDialog::DontUseNativeDialog);
    cdbSetup->setFileMode(QFileDialog::ExistingFile);
    cdbSetup->setAcceptMode(QFileDialog::AcceptOpen);
}

void FrmGameSetup::Form_Load()
{
    guardP("frmGameSetup_Form_Load", [this] {
        unloadFrm3dText();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centres the window on the primary screen, using the outer size, which includes the title
        // bar and border.
        move((screen.width() - kOuterWidth) / 2, (screen.height() - kOuterHeight) / 2);
        gbolSoundOn = true;
        gbytStartMode = 0;
        // Resets to player 1 as master with skill 1 on a 30 x 30 map, matching the texts
        // buildControls gave the labels.
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbytSkillLevel = 1;
        gbytGameType = GameType::OnePlayer;
        gbolAllPiecesVisible = false;
        gintMapColumns = 30;
        gintMapRows = 30;
        cboGameType->setCurrentIndex(0);
    });
}

bool FrmGameSetup::event(QEvent* e)
{
    // Showing the window activates it, even where the window system does not
    // hand it the focus. The intro waits with events running: it starts
    // after the event has been handled rather than inside it.
    if (e->type() == QEvent::WindowActivate || (e->type() == QEvent::Show && !e->spontaneous()))
        QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
    return QWidget::event(e);
}

void FrmGameSetup::Form_Activate()
{
    guardP("frmGameSetup_Form_Activate", [this] {
        // Sets the staging picture to the 337 x 140 intro size before the intro copies from it.
        picStartUp->resize(kIntroWidth, kIntroHeight);
        VdoStartUpP();
    });
}

void FrmGameSetup::VdoStartUpP()
{
    guardP("VdoStartUpP", [this] {
        // Once the flag is set, every later activation returns here at once.
        if (gbolIntroPlayed)
            return;
        // Set before the first wait, so an activation during the intro
        // returns at once instead of nesting a second intro.
        gbolIntroPlayed = true;
        IntroFinished = false;
        // The waits let events run, so the window can be deleted during one. The QPointer then
        // becomes null, and the loop and the last steps are skipped.
        QPointer<FrmGameSetup> self(this);
        SoundPlayP(7);
        PauseP(5.2f);
        // 5.2 s after the sound starts, nine frames follow with eight pauses of 0.151 s, about 1.2
        // s in all.
        for (int16_t frame = 2; frame <= 10 && self; ++frame) {
            PaintStartUpP(frame);
            if (frame < 10)
                PauseP(0.151f);
        }
        if (!self)
            return;
        // Only a fully played intro enables BEGIN and option sounds.
        cmdBegin->setEnabled(true);
        IntroFinished = true;
    });
}

void FrmGameSetup::PaintStartUpP(int16_t frame)
{
    guardP("PaintStartUpP", [this, frame] {
        // A frame outside 1 to 10 throws; the guard reports it and the picture stays as it was.
        if (frame < 1 || frame > 10)
            throw std::out_of_range("intro picture");
        picStartUp->setImage(imlStartup[static_cast<size_t>(frame)].toImage());
        // One block copy of the staging picture into the intro box.
        QImage& target = picExplosion->image();
        QPainter painter(&target);
        // Source mode replaces the target pixels, alpha included, instead of blending them over
        // the previous frame.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Only the top-left 337 x 140 of the staging image is copied, placed at point 0,0.
        painter.drawImage(QPoint(0, 0), picStartUp->image(), QRect(0, 0, kIntroWidth, kIntroHeight));
        painter.end();
        // repaint draws at once rather than waiting for the event loop, so each frame shows before
        // the next pause.
        picExplosion->repaint();
    });
}

void FrmGameSetup::closeEvent(QCloseEvent* e)
{
    // The sound stops under its own guard and the close is then always accepted, so closing cannot
    // be refused.
    guardP("frmGameSetup_Form_Unload", [] { SoundStopP(); });
    e->accept();
}

void FrmGameSetup::optionSound(int16_t number) const
{
    // Option sounds stay silent until IntroFinished is set at the end of a completed intro.
    if (IntroFinished)
        SoundPlayP(number);
}
