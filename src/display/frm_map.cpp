/*
 * Builds the main map window and links it to the rest of the program. The constructor lays out
 * every control in twips through a fixed run of build and connect steps, then registers the window
 * both as the one frmMap() returns and as the map display. The destructor undoes both
 * registrations, but only while they still name this window. The MapDisplay overrides pass change
 * notices to the map view and the info bar box. showChanges and refreshWindow flush the info bar's
 * pending text before they paint.
 */
#include "display/frm_map.h"

#include "display/form_widgets.h"
#include "display/layout_twips.h"
#include "display/map_display.h"
#include "display/map_clicks.h"
#include "display/map_view.h"
#include "display/picture_box.h"
#include "model/buying.h"
#include "model/pieces.h"
#include "network/chat.h"
#include "platform/pause.h"
#include "setup/game_state.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <vector>

namespace {

// Gathers the buy caption of each type number from Typ::Infantry to Typ::IcbmSub inclusive, in
// type order, so the button can be sized for the widest one it will ever show.
std::vector<QString> buyCaptions()
{
    std::vector<QString> captions;
    for (uint8_t type = Typ::Infantry; type <= Typ::IcbmSub; ++type)
        captions.push_back(QString::fromStdString(buyCaption(type)));
    return captions;
}

// The button's font, made smaller where needed, so that each caption it can
// show fits inside it whole.
void fitFontToCaptions(QPushButton& button, const std::vector<QString>& captions)
{
    // A font fits only if every caption fits. One caption needing more than the button's current
    // width rejects the font.
    const auto fits = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        for (const QString& caption : captions) {
            QStyleOptionButton option;
            option.initFrom(&button);
            option.text = caption;
            option.fontMetrics = metrics;
            const QSize text(metrics.horizontalAdvance(caption), metrics.height());
            // The style adds its frame and margins to the bare text size (advance width by line
            // height), so the test is against the whole button width, not just its text area.
            const QSize needed = button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &button);
            if (needed.width() > button.width())
                return false;
        }
        return true;
    };
    QFont font = button.font();
    // Shrinks in quarter-point steps and stops once the size is 5 points or less, even if a
    // caption is still too wide, so the loop always ends; e.g. 8.25 with one caption too wide
    // tries 8.0, then 7.75, and so on until all fit.
    while (!fits(font) && font.pointSizeF() > 5.0)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    button.setFont(font);
}

// The window frmMap() returns. It is set as the constructor's last step and cleared by the
// destructor.
FrmMap* gOpen = nullptr;

} // namespace

FrmMap* frmMap() { return gOpen; }

FrmMap::FrmMap(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmMap");
    formArea = new QWidget(this);
    formArea->setObjectName("formArea");
    paintBackground(formArea, QColor(192, 192, 192));
    setCentralWidget(formArea);
    // The window's position and size are given in twips and converted to pixels.
    setGeometry(twipsToPixels(1920), twipsToPixels(2115), twipsToPixels(7980), twipsToPixels(8625));

    buildMapView();
    buildSidePanel();
    buildTimers();
    buildMenus();
    buildMapMakerControls();
    buildReportsMenu();
    buildStartControls();
    buildMovieControls();
    buildHelpControls();
    connectOrders();
    connectRadar();
    connectBuyPanel();
    connectChatControls(*this);

    // Installed after every control is built, so the first resize passed on to Form_Resize finds
    // them all in place.
    formArea->installEventFilter(this);
    // Registered last, so neither frmMap() nor the map display ever points at a window whose
    // controls are still being built.
    gOpen = this;
    setMapDisplay(this);
}

FrmMap::~FrmMap()
{
    // A window that registered itself later keeps its registration; only this window's own entries
    // are cleared.
    if (gOpen == this) {
        gOpen = nullptr;
        setMapDisplay(nullptr);
    }
}

void FrmMap::buildMapView()
{
    vsbMap = makeNamed<QScrollBar>(formArea, "vsbMap", Qt::Vertical);
    placeTwips(vsbMap, 0, 0, 255, 2775);
    picMap = makeNamed<QWidget>(formArea, "picMap");
    paintBackground(picMap, Qt::white);
    placeTwips(picMap, 240, 0, 5535, 2775);
    picMap->hide();
    picScrollMap = new MapView(picMap);
    // picScrollMap is a child of picMap, so picMap clips whatever part of it lies outside.
    placeTwips(picScrollMap, 360, 240, 3990, 2295);
    hsbMap = makeNamed<QScrollBar>(formArea, "hsbMap", Qt::Horizontal);
    placeTwips(hsbMap, 240, 2760, 5535, 255);
    // The bars report a change when the thumb is released, never while it is dragged.
    for (QScrollBar* bar : {hsbMap, vsbMap}) {
        bar->setTracking(false);
        // The range stays 0 to 0 until the layout sets a real one, so both bars start at 0 and
        // cannot move.
        bar->setRange(0, 0);
        bar->setSingleStep(1);
    }
    // valueChanged also fires when code calls setValue, so a value set by the program runs the
    // same change handler as a released thumb.
    connect(hsbMap, &QScrollBar::valueChanged, this, [this] { hsbMap_Change(); });
    connect(vsbMap, &QScrollBar::valueChanged, this, [this] { vsbMap_Change(); });
    picScrollMap->onPaint = [this] { picScrollMap_Paint(); };
    picScrollMap->onMouseMove = [this](int16_t b, int16_t s, float x, float y) { picScrollMap_MouseMove(b, s, x, y); };
    // Presses go to the free function picScrollMapPressed together with the view itself, not to a
    // member handler.
    picScrollMap->onMouseDown = [this](int16_t b, int16_t s, float x, float y) {
        picScrollMapPressed(*picScrollMap, b, s, x, y);
    };

    cmdQ1 = makeNamed<QPushButton>(formArea, "cmdQ1", QStringLiteral("?"));
    cmdQ1->setFont(formFont("MS Sans Serif", 9.75, true));
    placeTwips(cmdQ1, 0, 2760, 240, 240);

    txtInfoBar = makeNamed<QPlainTextEdit>(formArea, "txtInfoBar");
    txtInfoBar->setReadOnly(true);
    txtInfoBar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The box wraps txtInfoBar and must exist before any display notice arrives. That holds
    // because the window registers as the map display only at the end of the constructor.
    infoBarBox_.emplace(txtInfoBar);
    placeTwips(txtInfoBar, 0, 7680, 5775, 510);
    setInfoBarBackground(255, 255, 255);

    txtMessage = makeNamed<QLineEdit>(formArea, "txtMessage");
    // A hint, not text: shown only while the box is empty, never sent.
    txtMessage->setPlaceholderText("Type message here, then hit <ENTER> to send.");
    placeTwips(txtMessage, 0, 8190, 5775, 300);
    txtMessage->hide();
}

void FrmMap::buildSidePanel()
{
    freMap = makeNamed<QGroupBox>(formArea, "freMap", QStringLiteral("General's Desk "));
    paintBackground(freMap, QColor(192, 192, 192));
    placeTwips(freMap, 5880, 0, 2085, 8535);

    auto label = [this](const char* name, const QString& text, int l, int t, int w, int h) {
        auto* lbl = makeNamed<QLabel>(freMap, name, text);
        placeTwips(lbl, l, t, w, h);
        return lbl;
    };
    lblLand = label("lblLand", "Land", 127, 240, 480, 195);
    lblAir = label("lblAir", "Air", 808, 240, 480, 195);
    lblSea = label("lblSea", "Sea", 1488, 240, 480, 195);
    // Pictures and frames are placed separately and their left edges differ slightly for Land and
    // Sea. Element 0 is unused, keeping the 1-based numbering.
    const int buyLeft[4] = {0, 120, 810, 1485};
    const int frameLeft[4] = {0, 127, 808, 1488};
    for (int i = 1; i <= 3; ++i) {
        shpBuy[i] = new ShapeBox(freMap, QStringLiteral("shpBuy%1").arg(i), QColor(255, 255, 0), 2);
        placeTwips(shpBuy[i], frameLeft[i], 480, 510, 510);
        // Only frame 1 (Land) shows at first, the same side as the starting "Buy Infantry"
        // caption.
        shpBuy[i]->setVisible(i == 1);
        imgBuy[i] = new PictureBox(freMap, QStringLiteral("imgBuy%1").arg(i));
        imgBuy[i]->setStretch(true);
        placeTwips(imgBuy[i], buyLeft[i], 480, 510, 510);
        // A later sibling is drawn on top, so without raise the picture created after the frame
        // would cover it.
        shpBuy[i]->raise();
    }
    cmdBuy = makeNamed<QPushButton>(freMap, "cmdBuy", QStringLiteral("Buy Infantry $450"));
    placeTwips(cmdBuy, 50, 1000, 2000, 300);
    // Runs after placeTwips because the fit test compares against the button's current width.
    fitFontToCaptions(*cmdBuy, buyCaptions());

    lblBankAccount = label("lblBankAccount", "Funds = $1000", 120, 1340, 1815, 255);
    lblDay = label("lblDay", "Day Number = 1", 120, 1580, 1815, 255);
    cmdStop = makeNamed<QPushButton>(freMap, "cmdStop", QStringLiteral("STOP!"));
    cmdStop->setFont(formFont("Arial", 11.25, true));
    placeTwips(cmdStop, 120, 1920, 1815, 495);

    lblPlayer1Income = label("lblPlayer1Income", "Player1's Income", 120, 2520, 1815, 255);
    pbrPlayer1 = makeNamed<QProgressBar>(freMap, "pbrPlayer1");
    placeTwips(pbrPlayer1, 120, 2760, 1815, 180);
    lblPlayer2Income = label("lblPlayer2Income", "Player2's Income", 120, 3000, 1815, 255);
    pbrPlayer2 = makeNamed<QProgressBar>(freMap, "pbrPlayer2");
    placeTwips(pbrPlayer2, 120, 3240, 1815, 180);
    for (QProgressBar* bar : {pbrPlayer1, pbrPlayer2}) {
        bar->setTextVisible(false);
        // Each income bar runs from 0 to 100, starts empty and shows no percentage text.
        bar->setRange(0, 100);
        bar->setValue(0);
    }

    lblWhosUp = label("lblWhosUp", "Player1's Turn", 120, 3480, 1860, 255);
    lblWhosUp->setAlignment(Qt::AlignCenter);
    // Only the weight changes; the label keeps its own family and point size.
    lblWhosUp->setFont(formFont(lblWhosUp->font().family(), lblWhosUp->font().pointSizeF(), true));
    paintBackground(lblWhosUp, QColor(0, 128, 0));
    {
        QPalette pal = lblWhosUp->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        lblWhosUp->setPalette(pal);
    }

    cmdRadarScreen = makeNamed<QPushButton>(freMap, "cmdRadarScreen", QStringLiteral("Update"));
    placeTwips(cmdRadarScreen, 120, 3720, 1860, 300);
    cmdRadarScreen->setEnabled(false);
    picViewer = new PictureBox(freMap, "picViewer");
    // The radar strip takes the button colour of its own palette as its background.
    picViewer->setBackground(picViewer->palette().color(QPalette::Button));
    placeTwips(picViewer, 120, 4080, 1845, 300);
    // Child of picViewer, so its place is measured from the viewer's corner.
    shpViewer = new ShapeBox(picViewer, "shpViewer", QColor(255, 255, 0));
    placeTwips(shpViewer, 0, 0, 153, 150);

    picMapMaker = new PictureBox(freMap, "picMapMaker");
    placeTwips(picMapMaker, 120, 4560, 1860, 1095);
    picMapMaker->hide();
    optColor[1] = makeNamed<QRadioButton>(freMap, "optColor1", QStringLiteral("Green"));
    placeTwips(optColor[1], 120, 5760, 855, 255);
    optColor[2] = makeNamed<QRadioButton>(freMap, "optColor2", QStringLiteral("Red"));
    placeTwips(optColor[2], 1080, 5760, 855, 255);
    optColor[1]->setChecked(true);
    optColor[1]->hide();
    optColor[2]->hide();

    lblOil = label("lblOil", "Oil Status", 120, 6000, 1860, 255);
    lblOilStatus[1] = label("lblOilStatus1", "", 120, 6240, 930, 255);
    paintBackground(lblOilStatus[1], Qt::black);
    lblOilStatus[2] = label("lblOilStatus2", "", 1050, 6240, 930, 255);
    paintBackground(lblOilStatus[2], Qt::white);

    lblPlayer2Funds = label("lblPlayer2Funds", "CPU$ = $1000", 120, 6600, 1935, 255);
    lblPlayer2Funds->hide();
    lblPlayer2Funds->setEnabled(false);
    picMovie = makeNamed<QWidget>(freMap, "picMovie");
    placeTwips(picMovie, 120, 6840, 1815, 855);
    picMovie->hide();
    picMovie->setEnabled(false);
    cmdReadMessage = makeNamed<QPushButton>(freMap, "cmdReadMessage", QStringLiteral("Read/Clear Message"));
    placeTwips(cmdReadMessage, 120, 7800, 1860, 300);
    cmdTestConnection = makeNamed<QPushButton>(freMap, "cmdTestConnection", QStringLiteral("Test Connection"));
    placeTwips(cmdTestConnection, 120, 8160, 1860, 300);
}

void FrmMap::buildTimers()
{
    tmrBlink = new QTimer(this);
    tmrBlink->setObjectName("tmrBlink");
    tmrBlink->setInterval(150);
    connect(tmrBlink, &QTimer::timeout, this, [this] { tmrBlink_Timer(); });
    // Indexes 1 and 2 only; element 0 stays null. The lambda captures i by value, so each timer
    // reports its own index.
    for (int16_t i = 1; i <= 2; ++i) {
        tmrCapital[i] = new QTimer(this);
        tmrCapital[i]->setObjectName(QStringLiteral("tmrCapital%1").arg(i));
        tmrCapital[i]->setInterval(250);
        connect(tmrCapital[i], &QTimer::timeout, this, [this, i] { tmrCapital_Timer(i); });
    }
}

void FrmMap::buildMenus()
{
    // These helpers give each menu and action its game name as objectName; items are not checkable
    // unless asked.
    auto menu = [this](const char* name, const QString& title) {
        QMenu* m = menuBar()->addMenu(title);
        m->setObjectName(name);
        return m;
    };
    auto item = [](QMenu* m, const char* name, const QString& caption, bool checkable = false) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        a->setCheckable(checkable);
        return a;
    };
    mnuFile = menu("mnuFile", "&File");
    mnuReports = menu("mnuReports", "&Reports");
    mnuReportsStrategicMap = item(mnuReports, "mnuReportsStrategicMap", "Strategic Map");
    mnuTools = menu("mnuTools", "&Tools");
    mnuToolsStrategicMap = item(mnuTools, "mnuToolsStrategicMap", "Strategic Map");
    // The map maker's own menu: a game reaches the strategic map through
    // Reports, and a second "Strategic Map" there would only confuse.
    mnuTools->menuAction()->setVisible(gbytGameType == GameType::MapMaker);
    mnuPreferences = menu("mnuPreferences", "&Preferences");
    mnuSound = mnuPreferences->addMenu("Sound");
    mnuSound->setObjectName("mnuSound");
    mnuSoundOn = item(mnuSound, "mnuSoundOn", "All Sounds On", true);
    mnuSpeechOff = item(mnuSound, "mnuSpeechOff", "Speech Off", true);
    mnuMovementOff = item(mnuSound, "mnuMovementOff", "Movement Off", true);
    mnuSoundOff = item(mnuSound, "mnuSoundOff", "All Sounds Off", true);
    // The four sound items are separate checkable actions, not an exclusive group, so their marks
    // are kept consistent by their handlers alone.
    mnuSoundOn->setChecked(true);
    mnuHelp = menu("mnuHelp", "&Help");
}

bool FrmMap::eventFilter(QObject* watched, QEvent* event)
{
    // Form_Resize runs before the base handling, and the base result is returned, so this filter
    // never swallows the resize.
    if (watched == formArea && event->type() == QEvent::Resize)
        Form_Resize();
    return QMainWindow::eventFilter(watched, event);
}

void FrmMap::imageChanged(int16_t image) { picScrollMap->imageChanged(image); }

void FrmMap::squaresChanged(int32_t firstSquare, int32_t lastSquare)
{
    // Marks squares firstSquare to lastSquare for repainting by the view.
    picScrollMap->invalidateSquares(firstSquare, lastSquare);
}

void FrmMap::showSquareTiles(int32_t firstSquare, int32_t lastSquare)
{
    // Paints those squares' tiles at once instead of marking them for later.
    picScrollMap->paintTilesNow(firstSquare, lastSquare);
}

// Shows whatever infoBarText holds at the moment of the notice.
void FrmMap::infoBarChanged() { infoBarBox_->show(infoBarText); }

void FrmMap::refreshWindow()
{
    // Flushes first so the info bar holds its pending text before the synchronous repaint draws
    // it.
    infoBarBox_->flush();
    repaint();
}

void FrmMap::showChanges()
{
    // When pauseScale() is 0, both the flush and the paint are skipped.
    if (pauseScale() == 0)
        return;
    infoBarBox_->flush();
    // The window's pending paint, now: only what was marked changed.
    QEvent request(QEvent::UpdateRequest);
    // sendEvent delivers the request at once, so marked regions are drawn before the caller
    // continues; unlike repaint(), only the regions marked changed are drawn.
    QCoreApplication::sendEvent(this, &request);
}

void FrmMap::setInfoBarBackground(uint8_t red, uint8_t green, uint8_t blue)
{
    // Only txtInfoBar's background changes; its text colour stays as it is.
    paintBackground(txtInfoBar, QColor(red, green, blue));
}
