/*
 * Builds the fixed-size end-of-game dialog: a black picture label above a read-only grey text box,
 * both placed in twips. showVictoryScreenModal builds it over frmMap, calls Form_Load to fill the
 * caption, the text and the picture from globals, then shows it modally. The dialog lives on the
 * stack until that call returns.
 */
#include "reports/frm_victory_screen.h"

#include "display/form_widgets.h"
#include "display/frm_map.h"
#include "display/frm_message_state.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "reports/frm_victory_screen_state.h"
#include "setup/setup_outputs.h"
#include "turns/end_game.h"

#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

namespace {

// imlVictoryScreen: 1 victory, 2 defeat.
QPixmap victoryPicture(int16_t number)
{
    // Any number other than 1 or 2 gives an empty pixmap, so the label stays black.
    switch (number) {
    case 1: return QPixmap(QStringLiteral(":/victory/victory.png"));
    case 2: return QPixmap(QStringLiteral(":/victory/defeat.png"));
    default: return {};
    }
}

} // namespace

FrmVictoryScreen::FrmVictoryScreen(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmVictoryScreen");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(4935), twipsToPixels(4485));
    picVictoryScreen = makeNamed<QLabel>(this, "picVictoryScreen");
    // The picture fills the full width across the top 3045 twips; the text box starts where it
    // ends.
    picVictoryScreen->setGeometry(0, 0, width(), twipsToPixels(3045));
    picVictoryScreen->setAlignment(Qt::AlignCenter);
    paintBackground(picVictoryScreen, Qt::black);
    txtVictoryScreen = makeNamed<QTextEdit>(this, "txtVictoryScreen");
    txtVictoryScreen->setGeometry(0, twipsToPixels(3045), twipsToPixels(4935), twipsToPixels(1410));
    txtVictoryScreen->setReadOnly(true);
    // The text must fit the box without a scroll bar: where the classic
    // face is missing, a condensed sans-serif stands in.
    QFont font = formFont("MS Sans Serif", 8.25, true);
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")});
    txtVictoryScreen->setFont(font);
    // A small document margin leaves more of the box for text.
    txtVictoryScreen->document()->setDocumentMargin(2);
    paintBackground(txtVictoryScreen, QColor(192, 192, 192));
}

void FrmVictoryScreen::Form_Load()
{
    const char* const name = "frmVictoryScreen_Form_Load";
    // Each step is passed separately under the same guard name, in order: centre, caption, text,
    // picture.
    runGuardedSteps({
        {name, [this] { centreOnScreen(*this, size()); }},
        {name, [this] {
             // Chosen by gbolLocalSideLost. For example, a lost game with gstrSetupName "ana"
             // gives " DEFEAT FOR ANA!" before plainTitle.
             const std::string caption = gbolLocalSideLost ? " DEFEAT FOR " : " VICTORY FOR ";
             const QString player = QString::fromStdString(gstrSetupName).toUpper();
             setWindowTitle(plainTitle(QString::fromStdString(caption) + player + "!"));
         }},
        {name, [this] { txtVictoryScreen->setPlainText(QString::fromStdString(gstrMessageText)); }},
        {name, [this] { picVictoryScreen->setPixmap(victoryPicture(gintMessagePicture)); }},
    });
}

void showVictoryScreenModal()
{
    FrmVictoryScreen form(frmMap());
    // Form_Load runs before the modal showing, so the window first appears already filled.
    form.Form_Load();
    prompts().showModal(form);
}
