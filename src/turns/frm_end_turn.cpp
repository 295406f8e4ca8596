/*
 * Runs the end-turn prompt. The constructor places an icon, the text and two buttons at twips
 * positions converted to pixels, then calls Form_Load itself. Form_Load centres the prompt and
 * resets gbolEndTurnChosen to false, so closing the window answers "keep the turn". End Turn sets
 * the flag and closes. Buy Units leaves it false, enables buying and closes. A filter on both
 * buttons gives a button focus and bold text when the mouse enters it.
 */
#include "turns/frm_end_turn.h"

#include "display/form_widgets.h"
#include "display/layout_twips.h"
#include "display/sounds.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "turns/frm_end_turn_prompt.h"
#include "turns/player_action.h"
#include "turns/turn_driver_display.h"
#include "turns/turn_state.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// font() hands back a copy, so the weight is changed on that copy and then set back on the widget.
void setBold(QWidget* w, bool bold)
{
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

} // namespace

FrmEndTurn::FrmEndTurn(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmEndTurn");
    setWindowTitle("  End Turn");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(4680), twipsToPixels(2235));

    imgQuestion = makeNamed<QLabel>(this, "imgQuestion");
    imgQuestion->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    placeTwips(imgQuestion, 120, 120, 480, 480);

    lblEndTurn = makeNamed<QLabel>(this, "lblEndTurn",
                                   QStringLiteral("Either you have moved all of your pieces or you have no pieces "
                                                  "left to move.  You can either buy more units or end your turn."));
    lblEndTurn->setWordWrap(true);
    placeTwips(lblEndTurn, 720, 120, 3840, 780);

    lblWhatToDo = makeNamed<QLabel>(this, "lblWhatToDo", QStringLiteral("What do you want to do?"));
    placeTwips(lblWhatToDo, 720, 1020, 3840, 255);

    cmdEndTurn = makeNamed<QPushButton>(this, "cmdEndTurn", QStringLiteral("End Turn"));
    placeTwips(cmdEndTurn, 720, 1500, 1695, 435);
    cmdBuyUnits = makeNamed<QPushButton>(this, "cmdBuyUnits", QStringLiteral("Buy Units"));
    placeTwips(cmdBuyUnits, 2640, 1500, 1695, 435);
    for (QPushButton* b : {cmdEndTurn, cmdBuyUnits}) {
        // Without this, the button that takes focus on mouse entry would become the dialog's
        // default one.
        b->setAutoDefault(false);
        // Routes both buttons' events through eventFilter below.
        b->installEventFilter(this);
    }
    connect(cmdEndTurn, &QPushButton::clicked, this, [this] { cmdEndTurn_Click(); });
    connect(cmdBuyUnits, &QPushButton::clicked, this, [this] { cmdBuyUnits_Click(); });
    // Runs during construction, so the flags are reset before showEndTurnPromptModal shows the
    // prompt.
    Form_Load();
}

void FrmEndTurn::Form_Load()
{
    guardP("frmEndTurn_Form_Load", [this] {
        centreOnScreen(*this, size());
        // Closing the window without a button keeps the turn open.
        gbolEndTurnChosen = false;
        gbolIsTurnWalkBusy = false;
    });
}

void FrmEndTurn::cmdEndTurn_Click()
{
    guardP("frmEndTurn_cmdEndTurn_Click", [this] {
        gbolEndTurnChosen = true;
        SoundPlayP(2);
        close();
    });
}

void FrmEndTurn::cmdBuyUnits_Click()
{
    guardP("frmEndTurn_cmdBuyUnits_Click", [this] {
        gbolEndTurnChosen = false;
        SoundPlayP(2);
        // The flag stays false, so showEndTurnPromptAndAct adds the still-your-turn line and
        // leaves the turn open.
        turnDisplay().setBuyEnabled(true);
        close();
    });
}

// The button under the mouse takes the focus and goes bold until it loses it.
bool FrmEndTurn::eventFilter(QObject* watched, QEvent* event)
{
    // Only button events are handled. Every event is still passed on to the base class, so none is
    // swallowed.
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        if (event->type() == QEvent::Enter) {
            button->setFocus();
            setBold(button, true);
        } else if (event->type() == QEvent::FocusOut) {
            // Focus leaving a button, such as to the other button after mouse entry, drops its
            // bold.
            setBold(button, false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void showEndTurnPromptModal()
{
    FrmEndTurn form;
    const TurnQuestion waiting(form);
    prompts().showModal(form);
}
