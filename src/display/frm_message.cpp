#include "display/frm_message.h"

#include "combat/experience.h"
#include "display/form_widgets.h"
#include "display/frm_map.h"
#include "display/frm_message_state.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/picture_box.h"
#include "display/sounds.h"
#include "display/sprite_sheet.h"
#include "model/error_log.h"
#include "model/names.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "setup/game_state.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

FrmMessage* gLoaded = nullptr;
// The window shown modally while the game shows another (a save made while
// the first turn's box waits): it keeps its words for the player's answer,
// and is the loaded window again once the other has gone.
FrmMessage* gWaitingForItsAnswer = nullptr;

const char* const kSelectUnitText = "You must select a unit from the list!\r\n"
                                    "If the list is empty, then there are\r\n"
                                    "no units in this structure.";

QString text(const std::string& s) { return QString::fromStdString(s); }

// A list that selects a row only under the left button and reports the
// press after the row is selected, as the handlers expect.
class ContentsList : public QListWidget {
public:
    std::function<void(int16_t)> onMouseDown;
    std::function<void()> onDblClick;
    using QListWidget::QListWidget;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            QListWidget::mousePressEvent(e);
        if (onMouseDown)
            onMouseDown(mouseButtonOf(*e));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QListWidget::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton && onDblClick)
            onDblClick();
    }
};

// A piece of the other machine's side: Red on the hosting machine (and in
// one-player games), Green on the joining one.
bool isOtherSide(const PieceInfo& p)
{
    return (p.Own == Own::Red && gbolIsMaster) || (p.Own == Own::Green && !gbolIsMaster);
}

bool isListedType(uint8_t type)
{
    switch (type) {
    case Typ::TransportChopper:
    case Typ::Transport:
    case Typ::InvasionCraft:
    case Typ::AircraftCarrier:
    case Typ::IcbmSub:
    case Typ::City:
    case Typ::AirBase: return true;
    default: return false;
    }
}

uint8_t pictureByte()
{
    if (gintMessagePicture < 0 || gintMessagePicture > 255)
        throw Overflow();
    return static_cast<uint8_t>(gintMessagePicture);
}

// The application-wide pointer: the arrow with a question mark or the default.
void setQuestionPointer(bool question)
{
    const bool shown = QApplication::overrideCursor() != nullptr;
    if (question && !shown)
        QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    else if (!question && shown)
        QApplication::restoreOverrideCursor();
}

FrmMessage& loadedWindow()
{
    if (!gLoaded) {
        gLoaded = new FrmMessage(frmMap());
        gLoaded->Form_Load();
    }
    return *gLoaded;
}

// Every message is shown in a window loaded with its own words: one still on
// the screen holds another's. A modal one waits for its answer beside the
// new one; one shown beside the map gives way to it.
FrmMessage& freshWindow()
{
    if (gLoaded && gLoaded->isVisible()) {
        if (gLoaded->isModal() && !gWaitingForItsAnswer)
            gWaitingForItsAnswer = std::exchange(gLoaded, nullptr);
        else
            gLoaded->close();
    }
    return loadedWindow();
}

// Shown modal the window waits for an answer, a dialog over which no menu
// stays open.
void setKindForShowing(FrmMessage& window, Qt::WindowType kind)
{
    // A new kind hides a shown window; one already up keeps its kind.
    if (!window.isVisible())
        window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | kind);
}

// Qt closes every open menu when a dialog window comes up, and a tool window
// leaves them open, but a window manager gives a tool window no focus. The
// window a save shows comes up on its own (the autosave's, as the computer's
// turn ends) while the player may have a menu open: closing the menu would
// send the click meant for its item onto the map. A window the player asked
// for takes the focus, so its keys reach it.
void showBesideTheMap(Qt::WindowType kind)
{
    FrmMessage& window = freshWindow();
    setKindForShowing(window, kind);
    window.show();
    window.raise();
}

} // namespace

FrmMessage::FrmMessage(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmMessage");
    setWindowTitle(" Information Window");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    imgMessage = new PictureBox(this, "imgMessage");
    imgMessage->setGeometry(8, 16, 48, 48);
    imgMessage->setStretch(true);
    imgMessage->setBorder(true);
    imgMessage->onClick = [this] { imgMessage_Click(); };
    imgMessage->onMouseMove = [this](int16_t, int16_t, float, float) { imgMessage_MouseMove(); };
    imgMessage->setMouseTracking(true);

    lblMessage = makeNamed<QLabel>(this, "lblMessage");
    lblMessage->setGeometry(64, 8, 322, 105);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setFont(formFont("Courier New", 8.25));

    cmdMessage = makeNamed<QPushButton>(this, "cmdMessage", "&OK");
    cmdMessage->setGeometry(8, 272, 377, 32);
    cmdMessage->setFont(formFont("MS Sans Serif", 13.5, true));
    connect(cmdMessage, &QPushButton::clicked, this, [this] { cmdMessage_Click(); });

    auto* list = makeNamed<ContentsList>(this, "lstContents");
    list->setGeometry(8, 120, 137, 134);
    list->onMouseDown = [this](int16_t button) { lstContents_MouseDown(button); };
    list->onDblClick = [this] { lstContents_DblClick(); };
    lstContents = list;

    txtContents = makeNamed<QPlainTextEdit>(this, "txtContents");
    txtContents->setGeometry(152, 120, 233, 105);
    txtContents->setReadOnly(true);
    txtContents->setFont(formFont("MS Sans Serif", 8.25, true));

    cmdActivate = makeNamed<QPushButton>(this, "cmdActivate", "&Activate Unit");
    cmdActivate->setGeometry(152, 232, 233, 25);
    cmdActivate->setFont(formFont("MS Sans Serif", 9.75, true));
    connect(cmdActivate, &QPushButton::clicked, this, [this] { cmdActivate_Click(); });

    hideContents();

    tmrMessage = makeNamed<QTimer>(this, "tmrMessage");
    tmrMessage->setInterval(100);
    connect(tmrMessage, &QTimer::timeout, this, [this] { tmrMessage_Timer(); });

    setMouseTracking(true);
    for (QWidget* w : {static_cast<QWidget*>(lblMessage), static_cast<QWidget*>(cmdMessage),
                       lstContents->viewport(), txtContents->viewport()}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void FrmMessage::setOuterSizeTwips(int width, int height)
{
    outerWidth_ = width;
    outerHeight_ = height;
    applyOuterSize();
}

// The outer size holds the caption bar and the borders, which the platform
// gives; they are known once the window is shown.
void FrmMessage::applyOuterSize()
{
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    setFixedSize(twipsToPixels(outerWidth_) - frame.width(), twipsToPixels(outerHeight_) - frame.height());
}

void FrmMessage::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    applyOuterSize();
}

// The list and the details stay out of sight until the picture is clicked.
void FrmMessage::hideContents()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lstContents, txtContents}) {
        w->setEnabled(false);
        w->hide();
    }
}

void FrmMessage::showPicture()
{
    PaintingMessageBoxP(pictureByte(), gbytMessageOwner);
}

void FrmMessage::Form_Load()
{
    const char* name = "frmMessage_Form_Load";
    runGuardedSteps({
        {name, [&] { setOuterSizeTwips(6030, 2500); }},
        {name,
         [&] {
             if (gbolIsSaving)
                 setOuterSizeTwips(5000, 1800);
         }},
        {name,
         [&] {
             cmdMessage->setGeometry(cmdMessage->x(), 100, 377, cmdMessage->height());
             cmdMessage->setEnabled(true);
         }},
        // In the small window the button lies below the lower edge even when shown.
        {name, [&] { cmdMessage->setVisible(!gbolHideMessageOk); }},
        {name, [&] { centreOnScreen(*this, QSize(twipsToPixels(outerWidth_), twipsToPixels(outerHeight_))); }},
        {name, [&] { hideContents(); }},
        {name, [&] { setWindowTitle(plainTitle(text(gstrMessageCaption))); }},
        {name, [&] { lblMessage->setText(text(gstrMessageText)); }},
        {name, [&] { gbytAnimationFrame = 1; }},
        // A picture code that is not a byte leaves the painter uncalled: the
        // picture shows what picBuy held before.
        {name, [&] { showPicture(); }},
        {name, [&] { imgMessage->setImage(picBuy); }},
        {name,
         [&] {
             if (gbytMessageFrames != 0)
                 tmrMessage->start();
         }},
    });
}

void FrmMessage::Form_Unload()
{
    // No handler of its own: errors are skipped only under the skip switch.
    try {
        tmrMessage->stop();
        setQuestionPointer(false);
    } catch (...) {
        if (!gbolErrorResumeNextOn)
            throw;
    }
}

// However the window goes (its OK, the key Escape, its close box, a
// caller's unload), it goes as its close takes it: the next message is
// loaded into a window of its own, never shown in this one's words.
void FrmMessage::closeEvent(QCloseEvent* e)
{
    e->accept();
    // A window closed before it was ever shown is not hidden.
    unload();
}

void FrmMessage::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // The window system hides it with the main window minimised; it stays.
    if (!e->spontaneous())
        unload();
}

void FrmMessage::unload()
{
    Form_Unload();
    if (gLoaded == this) {
        gLoaded = std::exchange(gWaitingForItsAnswer, nullptr);
        deleteLater();
    } else if (gWaitingForItsAnswer == this) {
        gWaitingForItsAnswer = nullptr;
        deleteLater();
    }
}

void FrmMessage::tmrMessage_Timer()
{
    const char* name = "frmMessage_tmrMessage_Timer";
    runGuardedSteps({
        {name,
         [&] {
             if (gbytAnimationFrame == 255)
                 throw Overflow();
             ++gbytAnimationFrame;
         }},
        {name,
         [&] {
             if (gbytAnimationFrame > gbytMessageFrames)
                 gbytAnimationFrame = 1;
         }},
        {name, [&] { showPicture(); }},
        {name, [&] { imgMessage->setImage(picBuy); }},
    });
}

void FrmMessage::imgMessage_Click()
{
    guardP("frmMessage_imgMessage_Click", [&] {
        const PieceInfo& p = piece(glngMessagePiece);
        if (isOtherSide(p))
            return;
        if (!isListedType(p.Typ) && p.Typ != Typ::NeutralCity)
            return;
        // The window grows downwards; its width and place stay.
        setOuterSizeTwips(outerWidth_, 4900);
        cmdMessage->move(cmdMessage->x(), 262);
        lstContents->setEnabled(true);
        lstContents->show();
        txtContents->show();
        lstContents->clear();
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            const PieceInfo& q = piece(i);
            if (q.Typ == Typ::City || q.Loc != p.Loc || i == glngMessagePiece || !q.Alv)
                continue;
            // The name carries the index: "Infantry-1234".
            auto* row = new QListWidgetItem(text(GetUnitNameF(i)), lstContents);
            row->setData(Qt::UserRole, i);
        }
    });
}

void FrmMessage::imgMessage_MouseMove()
{
    guardP("frmMessage_imgMessage_MouseMove", [&] {
        const PieceInfo& p = piece(glngMessagePiece);
        // The Neutral City lists its contents but does not show the pointer.
        if (!isOtherSide(p) && isListedType(p.Typ))
            setQuestionPointer(true);
    });
}

void FrmMessage::defaultPointer_MouseMove()
{
    guardP("frmMessage_Form_MouseMove", [] { setQuestionPointer(false); });
}

bool FrmMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched != imgMessage)
        defaultPointer_MouseMove();
    return QDialog::eventFilter(watched, event);
}

void FrmMessage::lstContents_MouseDown(int16_t Button)
{
    guardP("frmMessage_lstContents_MouseDown", [&] {
        QListWidgetItem* row = lstContents->currentItem();
        if (Button != 1 || !row || !row->isSelected())
            return;
        glngChosenPiece = row->data(Qt::UserRole).toInt();
        GatherPieceDataP(glngChosenPiece);
        const PieceInfo& p = piece(glngChosenPiece);
        const std::string details = "Unit Type = " + gstrUnitTypeName + "\r\n" +
                                    "Strength = " + strengthText(p.Str, gbytMaxStrength) +
                                    "\r\n" + "Movement = " + std::to_string(p.Spd) + "/" +
                                    std::to_string(gbytMaxSpeed) + "\r\n" + "Orders = " + GetOrdersNameF(glngChosenPiece) +
                                    "\r\n" + "Mission = " + GetMissionNameF(glngChosenPiece) + "\r\n" +
                                    "Days Alive = " + std::to_string(p.Age) + "\r\n" +
                                    "Experience = " + std::to_string(GetExperienceF(glngChosenPiece));
        // The text box shows each CR LF as one line break.
        txtContents->setPlainText(text(details).replace("\r\n", "\n"));
    });
}

void FrmMessage::lstContents_DblClick()
{
    guardP("frmMessage_lstContents_DblClick", [&] { cmdActivate_Click(); });
}

void FrmMessage::cmdActivate_Click()
{
    guardP("frmMessage_cmdActivate_Click", [&] {
        if (gbytGameType == GameType::MapMaker)
            return;
        QListWidgetItem* row = lstContents->currentItem();
        if (!row || !row->isSelected()) {
            SoundPlayP(5);
            gstrMessageText = kSelectUnitText;
            prompts().messageBox(gstrMessageText, Mb::OkOnly + Mb::Exclamation, "SELECT A UNIT");
            return;
        }
        glngChosenPiece = row->data(Qt::UserRole).toInt();
        gbolActivateChosen = true;
        close();
    });
}

void FrmMessage::cmdMessage_Click()
{
    guardP("frmMessage_cmdMessage_Click", [&] {
        SoundPlayP(2);
        close();
    });
}

// ---- How the rest of the game drives the window ----

void showMessageWindowModal()
{
    QPointer<FrmMessage> window = &freshWindow();
    setKindForShowing(*window, Qt::Dialog);
    prompts().showModal(*window);
    // The modal showing is over when the caller reads the answers.
    if (window && gLoaded == window)
        window->close();
}

QDialog& loadedMessageWindow() { return freshWindow(); }

void showMessageWindowModeless() { showBesideTheMap(Qt::Dialog); }

void showSavingWindow(const std::string& caption, const std::string& text)
{
    gstrMessageCaption = caption;
    gstrMessageText = "\r\n\r\n" + text;
    gintMessagePicture = 38; // the saving picture
    gbytMessageOwner = 0;
    gbytMessageFrames = 8;
    gbolHideMessageOk = true;
    showBesideTheMap(Qt::Tool);
}

void setMessageWindowCaption(const std::string& caption)
{
    FrmMessage& window = loadedWindow();
    window.setWindowTitle(plainTitle(text(caption)));
}

void setMessageWindowText(const std::string& message)
{
    FrmMessage& window = loadedWindow();
    window.lblMessage->setText(text(message));
    // The caller keeps working without yielding: show the change now.
    if (window.isVisible())
        window.repaint();
}

void unloadMessageWindow()
{
    if (gLoaded)
        gLoaded->close();
}

bool isMessageWindowLoaded() { return gLoaded != nullptr; }
