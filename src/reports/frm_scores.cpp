/*
 * Builds the hall of fame dialog from fixed twip positions, fills its six side-by-side lists from
 * gHighScores, and, in entry mode, lets the player save one new score before it turns into display
 * mode. showScoresWindowModal builds the form, calls Form_Load and then shows it modally.
 * Form_Load picks the mode from gbolScoresDisplayOnly. In entry mode btnNewScore saves the entry
 * through HighScoreAddScoreAndSaveP, refills the lists and calls SetForDisplayP, which hides the
 * entry controls and shortens the window. tmrBlast is started in the constructor and steps the
 * picture through its frames in both modes.
 */
#include "reports/frm_scores.h"

#include "display/form_widgets.h"
#include "display/frm_map.h"
#include "display/sounds.h"
#include "platform/clock_timer.h"
#include "platform/guard.h"
#include "platform/held_text.h"
#include "platform/prompts.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "reports/frm_scores_names.h"
#include "reports/frm_scores_state.h"
#include "reports/hall_of_fame.h"
#include "reports/hall_of_fame_state.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

namespace {

// The window's size in twips. Display mode keeps the width but cuts the height to kNewScoreTop +
// 45.
constexpr int kDesignWidth = 7605;
constexpr int kDesignHeight = 4095;
// Top of the entry prompt. In display mode btnOK moves up to this height, into the space the
// prompt leaves.
constexpr int kInfoTop = 2520;
constexpr int kNewScoreTop = 3480;
// The first tick comes 3 s after construction. Each tick then sets the interval to kFiringFrameMs
// before it may swap in a longer rest.
constexpr int32_t kFirstBlastMs = 3000;
constexpr int32_t kFiringFrameMs = 100;

// The classic face, or where it is missing a condensed sans-serif, so the
// prompt and the dates fit their boxes.
QFont scoresFont(qreal points)
{
    QFont font = formFont(QStringLiteral("MS Sans Serif"), points, true);
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")});
    return font;
}

// Each of the four twip values is converted to pixels on its own.
void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Every title sits at top 960 and is 195 twips high, just above the lists at 1200.
QLabel* columnTitle(QWidget* parent, const char* name, const char* text, int left, int width)
{
    auto* title = makeNamed<QLabel>(parent, name, QString::fromLatin1(text));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setFont(scoresFont(9.75));
    place(title, left, 960, width, 195);
    return title;
}

// List lets the PLAYERS column be built as a NameColumn while all six fields keep the QListWidget
// type. The lists only show values: no focus, no selection, red text on grey.
template <typename List = QListWidget>
QListWidget* column(QWidget* parent, const char* name, int left, int width)
{
    auto* list = makeNamed<List>(parent, name);
    place(list, left, 1200, width, 1230);
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, QColor(192, 192, 192));
    colours.setColor(QPalette::Text, QColor(255, 0, 0));
    list->setPalette(colours);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    return list;
}

QLineEdit* entryBox(QWidget* parent, const char* name, int left, int width)
{
    auto* box = makeNamed<QLineEdit>(parent, name);
    box->setFont(scoresFont(9.75));
    place(box, left, 2940, width, 360);
    return box;
}

// Both OK buttons share their left edge and size; only the top differs.
QPushButton* okButton(QWidget* parent, const char* name, int top)
{
    auto* button = makeNamed<QPushButton>(parent, name, QStringLiteral("&OK"));
    place(button, 3360, top, 1185, 375);
    return button;
}

} // namespace

FrmScores::FrmScores(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmScores");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));
    paintBackground(this, QColor(192, 192, 192));
    setFont(scoresFont(8.25));

    // Entry 0 of imlBlast stays empty. Frame 1 is the resting picture shown until the timer first
    // fires.
    for (int frame = 1; frame <= 3; ++frame)
        imlBlast.at(static_cast<size_t>(frame)) = QPixmap(QStringLiteral(":/scores/halloffame%1.png").arg(frame));
    imgHallOfFame = makeNamed<QLabel>(this, "imgHallOfFame");
    place(imgHallOfFame, 1800, 0, 4230, 930);
    imgHallOfFame->setPixmap(imlBlast[1]);

    lblPlayers = columnTitle(this, "lblPlayers", "PLAYERS", 0, 1500);
    lblSkill = columnTitle(this, "lblSkill", "SKILL", 1515, 1020);
    lblScores = columnTitle(this, "lblScores", "SCORES", 2520, 1590);
    Label1 = columnTitle(this, "Label1", "MAP SIZE", 4200, 1095);
    lblDays = columnTitle(this, "lblDays", "TURNS", 5400, 1095);
    lblDate = columnTitle(this, "lblDate", "DATE", 6480, 1110);
    lstNames = column<NameColumn>(this, "lstNames", 0, 1500);
    lstSkill = column(this, "lstSkill", 1520, 1020);
    lstScores = column(this, "lstScores", 2520, 1575);
    lstMapSize = column(this, "lstMapSize", 4080, 1215);
    lstDays = column(this, "lstDays", 5280, 1215);
    lstDate = column(this, "lstDate", 6480, 1095);

    lblInfo = makeNamed<QLabel>(this, "lblInfo",
                                QStringLiteral("Great job!  You have earned the right to place your name amoungst the "
                                               "top 5 generals.   Enter your name below:"));
    place(lblInfo, 1320, kInfoTop, 5175, 405);
    lblInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblInfo->setWordWrap(true);
    QPalette blue = lblInfo->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblInfo->setPalette(blue);

    txtName = entryBox(this, "txtName", 1320, 2535);
    txtScore = entryBox(this, "txtScore", 3960, 2505);
    btnNewScore = okButton(this, "btnNewScore", kNewScoreTop);
    btnOK = okButton(this, "btnOK", 3600);
    btnOK->setDefault(true);
    connect(btnNewScore, &QPushButton::clicked, this, [this] { btnNewScore_Click(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });

    // The timer runs from construction, before Form_Load, and keeps running in both modes until
    // btnOK or the close box stops it.
    tmrBlast = new ClockTimer(this);
    tmrBlast->setObjectName("tmrBlast");
    tmrBlast->onTimer = [this] { tmrBlast_Timer(); };
    tmrBlast->setInterval(kFirstBlastMs);
    tmrBlast->setEnabled(true);
}

void FrmScores::Form_Load()
{
    // Must run before the modal showing. Display mode ends at SetForDisplayP. Entry mode hides
    // btnOK and makes btnNewScore the default, so Enter saves the entry.
    guardP("frmScores_Form_Load", [this] {
        centreOnScreen(*this, size());
        setWindowTitle(plainTitle(QString::fromStdString(gstrScoresCaption)));
        DisplayScoresP();
        if (gbolScoresDisplayOnly) {
            SetForDisplayP();
            return;
        }
        btnOK->hide();
        btnOK->setDefault(false);
        btnNewScore->setDefault(true);
        txtName->clear();
        // Set before the name goes in, so a longer name is cut to 15 characters.
        txtName->setMaxLength(15);
        txtName->setText(lettersOf(gbolIsMaster ? gstrPlayer1Name : gstrPlayer2Name));
        txtScore->setText(QString::number(glngNewScore));
        txtScore->setReadOnly(true);
    });
}

void FrmScores::DisplayScoresP()
{
    guardP("DisplayScoresP", [this] {
        // With no scores the lists keep whatever they held and are not cleared.
        if (gintHighScoreCount <= 0)
            return;
        for (QListWidget* list : {lstSkill, lstScores, lstNames, lstDate, lstMapSize, lstDays})
            list->clear();
        // Entries are read from index 1 through gintHighScoreCount inclusive. Every list gets one
        // row per entry in the same order, so row k of each column describes the same score.
        for (int k = 1; k <= gintHighScoreCount; ++k) {
            const HighScoreInfo& entry = gHighScores.at(static_cast<size_t>(k));
            lstSkill->addItem(QString::number(entry.Skill));
            lstScores->addItem(QString::number(entry.Score));
            lstNames->addItem(QString::fromStdString(entry.Name));
            lstDate->addItem(QString::fromStdString(highScoreDateText(entry.Date)));
            lstMapSize->addItem(QString::fromStdString(entry.MapSize));
            lstDays->addItem(QString::number(entry.Days));
        }
    });
}

void FrmScores::SetForDisplayP()
{
    guardP("SetForDisplayP", [this] {
        for (QWidget* w : {static_cast<QWidget*>(lblInfo), static_cast<QWidget*>(txtName),
                           static_cast<QWidget*>(txtScore), static_cast<QWidget*>(btnNewScore)})
            w->hide();
        btnNewScore->setDefault(false);
        btnOK->show();
        // The button keeps its left edge and moves up into the prompt's place.
        btnOK->move(btnOK->x(), twipsToPixels(kInfoTop));
        btnOK->setDefault(true);
        btnOK->setFocus();
        // With the window cut to kNewScoreTop + 45 twips, the entry area below the button is
        // dropped from view.
        setFixedSize(width(), twipsToPixels(kNewScoreTop + 45));
        repaint();
    });
}

void FrmScores::btnNewScore_Click()
{
    guardP("btnNewScore_Click", [this] {
        SoundPlayP(2);
        bool numeric = false;
        // txtScore holds glngNewScore as Form_Load set it. A non-numeric text throws before
        // anything is saved.
        const int32_t score = txtScore->text().toInt(&numeric);
        if (!numeric)
            throw RuntimeError("Type mismatch");
        // Save first, then refill, so the new entry is in the lists when display mode shows them.
        HighScoreAddScoreAndSaveP(txtName->text().toStdString(), score);
        DisplayScoresP();
        SetForDisplayP();
    });
}

void FrmScores::btnOK_Click()
{
    guardP("btnOK_Click", [this] {
        SoundPlayP(2);
        // The explosion timer is stopped and its interval zeroed before pending events run and the
        // dialog is accepted.
        tmrBlast->setEnabled(false);
        tmrBlast->setInterval(0);
        QCoreApplication::processEvents();
        accept();
    });
}

void FrmScores::tmrBlast_Timer()
{
    guardP("frmScores_tmrBlast_Timer", [this] {
        // Every tick starts as a firing frame. Trace: ticks show frames 1, 2 and 3; the next tick
        // gives 4, which wraps to 1 and sets a long rest.
        tmrBlast->setInterval(kFiringFrameMs);
        ++frame_;
        if (frame_ == 4) {
            frame_ = 1;
            // A rest of 1 to 20 seconds before the battleship fires again.
            tmrBlast->setInterval(static_cast<int32_t>(std::floor(Rnd() * 19001.0f + 1000.0f)));
        }
        // Reseeded on every tick, after any Rnd draw for the rest.
        reseedRandomFromClock();
        // The firing sound plays once per cycle, on frame 2.
        if (frame_ == 2)
            SoundPlayP(38);
        // frame_ is always 1 to 3 here, so at() stays inside imlBlast.
        imgHallOfFame->setPixmap(imlBlast.at(frame_));
    });
}

void FrmScores::closeEvent(QCloseEvent* e)
{
    // The close box in entry mode saves nothing; the explosion stops.
    tmrBlast->setEnabled(false);
    QDialog::closeEvent(e);
}

void showScoresWindowModal()
{
    // The form lives on the stack with frmMap as its parent, and is destroyed when showModal
    // returns.
    FrmScores form(frmMap());
    form.Form_Load();
    prompts().showModal(form);
}
