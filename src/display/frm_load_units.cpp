/*
 * This dialog lists units on two sides and works in two modes: loading units into the current
 * piece gCPI, and, on a bombing run, picking a unit to kill on the target's square. Form_Load
 * fills the left list, and each row keeps its unit index in the item's UserRole data. In loading
 * mode the buttons move rows between the lists and keep a running load that is checked against the
 * container's capacity. When the dialog closes, done runs Form_Unload once, which writes the right
 * list into the container's cargo string and sends it in a network game. In kill mode the chosen
 * unit is removed through UnloadUnitP and the dialog closes at once.
 */
#include "display/frm_load_units.h"

#include "combat/bombing_state.h"
#include "combat/unload_unit.h"
#include "display/form_widgets.h"
#include "display/frm_map.h"
#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/picture_box.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/names.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "setup/game_state.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Outer sizes are given for the whole window; the client area loses the
// border (3 pixels a side) and the caption.
constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 32;

// Each of the four values is converted on its own, so rounding applies to the size and not to the
// right or bottom edge.
QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

template <typename W>
W* named(QWidget* parent, const char* name, QRect where)
{
    W* w = makeNamed<W>(parent, name);
    w->setGeometry(where);
    return w;
}

// A unit with Spd 4 and Str 6 reads "<name> (4-6)"; a row keeps this text when it moves between
// the lists.
std::string rowText(int32_t unit)
{
    const PieceInfo& p = piece(unit);
    return GetUnitNameF(unit) + " (" + std::to_string(p.Spd) + "-" + std::to_string(p.Str) + ")";
}

// Only the UserRole index identifies the unit, so two rows with equal text are still told apart.
void addRow(QListWidget* list, const std::string& text, int32_t unit)
{
    auto* item = new QListWidgetItem(QString::fromStdString(text), list);
    item->setData(Qt::UserRole, unit);
}

int32_t rowUnit(const QListWidgetItem* item) { return item->data(Qt::UserRole).toInt(); }

// Returns the first selected row, or nullptr when no row is selected.
QListWidgetItem* selectedRow(QListWidget* list)
{
    const auto rows = list->selectedItems();
    return rows.isEmpty() ? nullptr : rows.first();
}

// A left press chooses the unit of the pressed list's row; only one list
// keeps a selection.
void chooseRow(int16_t button, QListWidget* pressed, QListWidget* other)
{
    // Only a left press (1) chooses a row; a right press (2) changes nothing.
    if (button != 1)
        return;
    if (QListWidgetItem* row = selectedRow(pressed)) {
        // The move buttons act on each list's own selection, not on glngChosenPiece.
        glngChosenPiece = rowUnit(row);
        other->clearSelection();
    }
}

// The shared picBuy surface is painted for the side whose turn it is and then handed to the box.
void paintPicture(PictureBox* box, uint8_t type)
{
    PaintingBuyImagesP(type, gbytWhosTurn);
    box->setImage(picBuy);
}

} // namespace

FrmLoadUnits::FrmLoadUnits(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmLoadUnits");
    // Form_Load replaces this title in both modes.
    setWindowTitle(" Missile Loading Screen");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    const QFont bookman = formFont("Bookman Old Style", 8.25, true);

    lstCityUnits = named<QListWidget>(this, "lstCityUnits", twipsRect(120, 600, 1920, 1815));
    lstContainerUnits = named<QListWidget>(this, "lstContainerUnits", twipsRect(2160, 600, 1920, 1815));
    cmdCityUnits = named<QPushButton>(this, "cmdCityUnits", twipsRect(120, 2520, 1935, 300));
    cmdCityUnits->setText("Move >>");
    cmdContainerUnits = named<QPushButton>(this, "cmdContainerUnits", twipsRect(2160, 2520, 1935, 300));
    cmdContainerUnits->setText("<< Move");
    cmdContinueLoading = named<QPushButton>(this, "cmdContinueLoading", twipsRect(120, 3000, 3975, 300));
    cmdContinueLoading->setText("&Continue");
    lblLoad = named<QLabel>(this, "lblLoad", twipsRect(1440, 240, 1335, 255));
    lblLoad->setText("Load = ");
    lblLoad->setAlignment(Qt::AlignCenter);
    imgCityUnits = named<PictureBox>(this, "imgCityUnits", twipsRect(840, 60, 480, 480));
    imgContainerUnits = named<PictureBox>(this, "imgContainerUnits", twipsRect(2880, 60, 480, 480));
    imgCityUnits->setStretch(true);
    imgContainerUnits->setStretch(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdCityUnits, cmdContainerUnits, cmdContinueLoading, lblLoad})
        w->setFont(bookman);
    // The lists keep the dialog font, small enough for "Heavy Tank-2041 (4-6)".
    QFont listFont = lstCityUnits->font();
    listFont.setPointSizeF(8.25);
    lstCityUnits->setFont(listFont);
    lstContainerUnits->setFont(listFont);
    // With autoDefault off, no button becomes the default on focus, so Enter does not move or kill
    // a unit.
    for (QPushButton* b : {cmdCityUnits, cmdContainerUnits, cmdContinueLoading})
        b->setAutoDefault(false);

    connect(cmdCityUnits, &QPushButton::clicked, this, [this] { cmdCityUnits_Click(); });
    connect(cmdContainerUnits, &QPushButton::clicked, this, [this] { cmdContainerUnits_Click(); });
    connect(cmdContinueLoading, &QPushButton::clicked, this, [this] { cmdContinueLoading_Click(); });
    connect(lstCityUnits, &QListWidget::itemDoubleClicked, this, [this] { lstCityUnits_DblClick(); });
    connect(lstContainerUnits, &QListWidget::itemDoubleClicked, this, [this] { lstContainerUnits_DblClick(); });
    // The button state is read when the press arrives: 2 while the right button is held, 1
    // otherwise.
    auto button = [] { return QGuiApplication::mouseButtons() & Qt::RightButton ? int16_t{2} : int16_t{1}; };
    connect(lstCityUnits, &QListWidget::itemPressed, this, [this, button] { lstCityUnits_MouseDown(button()); });
    connect(lstContainerUnits, &QListWidget::itemPressed, this,
            [this, button] { lstContainerUnits_MouseDown(button()); });

    // Form_Load runs inside the constructor, so gbolIsBombingRun and gCPI must be set before the
    // dialog is built.
    Form_Load();
}

void FrmLoadUnits::Form_Load()
{
    guardP("frmLoadUnits_Form_Load", [this] {
        mbolIsMoveBusy = false;
        int width = 4300;
        int height = 3900;
        if (gbolIsBombingRun) {
            setWindowTitle(" Kill A Unit");
            width = 2230;
            height = 3320;
            lblLoad->hide();
            cmdCityUnits->setText("Kill Unit");
        } else {
            setWindowTitle(" Unit Loading Screen (Spd-Str)");
            lblLoad->show();
            cmdCityUnits->setText("Move >>");
        }
        // Both sizes are outer sizes in twips; the client area is smaller by the border and
        // caption, while centring still uses the full outer size.
        setFixedSize(twipsToPixels(width) - kFrameWidth, twipsToPixels(height) - kFrameHeight);
        centreOnScreen(*this, QSize(twipsToPixels(width), twipsToPixels(height)));
        const PieceInfo& container = piece(gCPI);
        // The left picture shows the type of the piece that tops the container's square.
        paintPicture(imgCityUnits, piece(piece(container.Loc).OcI).Typ);
        paintPicture(imgContainerUnits, container.Typ);
        mbytCurrentLoad = 0;
        // The load starts at zero because the container's previous cargo is unloaded into the left
        // list below.
        mbytMaxLoad = GetMaxCapacityF(container.Typ);
        showLoad();
        lstCityUnits->clear();
        lstContainerUnits->clear();
        // Indices before this are squares and cities, so only units are listed.
        const int32_t firstUnit = glngFirstCityIndex + gbytTotNumOfCities;
        if (gbolIsBombingRun) {
            // Every living piece on the target's square except the target itself is listed, by
            // name only; the container's cargo string is left untouched in this mode.
            const int32_t citySquare = piece(glngTargetPiece).Loc;
            for (int32_t i = firstUnit; i <= glngTotNumOfPieces; ++i) {
                const PieceInfo& p = piece(i);
                if (p.Loc == citySquare && i != glngTargetPiece && p.Alv)
                    addRow(lstCityUnits, GetUnitNameF(i), i);
            }
            return;
        }
        // Everything the container carried is listed again on the left.
        piece(gCPI).Cry = "A";
        // The container's string is reset to "A" before it is read again, so Form_Unload's entries
        // are appended to an empty load.
        for (int32_t i : loadingScreenUnits(gCPI)) {
            PieceInfo& p = piece(i);
            // A chopper keeps its own riders: only its flag changes.
            p.Cry = withCargoFlag(p.Cry, 'A');
            addRow(lstCityUnits, rowText(i), i);
        }
    });
}

void FrmLoadUnits::showLoad()
{
    lblLoad->setText(QString("Load = %1/%2").arg(mbytCurrentLoad).arg(mbytMaxLoad));
}

void FrmLoadUnits::cmdCityUnits_Click()
{
    guardP("frmLoadUnits_cmdCityUnits_Click", [this] {
        // The message box below runs while this click is still in progress; the busy flag keeps a
        // second click from acting until it returns.
        if (mbolIsMoveBusy)
            return;
        mbolIsMoveBusy = true;
        QListWidgetItem* row = selectedRow(lstCityUnits);
        if (!row) {
            mbolIsMoveBusy = false;
            return;
        }
        const int32_t unit = rowUnit(row);
        // Killing depends on gbolIsBombingHit, while the window's layout depends on
        // gbolIsBombingRun.
        if (gbolIsBombingHit) {
            // The busy flag stays set: the screen closes after the kill.
            if (gbytGameType == GameType::Network) {
                std::string text = cityBombedMessage(unit, gCPI, glngTargetPiece);
                DataOutP(text);
            }
            // The unit is passed as both dead and defender, so UnloadUnitP takes gCPI as the
            // winner and the unit as the loser.
            UnloadUnitP(unit, gCPI, unit, 0);
            // Form_Unload returns at once on a bombing run, so the kill commits no cargo.
            done(QDialog::Accepted);
            return;
        }
        // With a load of 3, a weight of 2 and a maximum of 4, the new load of 5 is refused.
        const int load = mbytCurrentLoad + GetWeightF(piece(unit).Typ);
        if (load > mbytMaxLoad) {
            SoundPlayP(5);
            gstrMessageText = "You can not load this unit.  You\r\nwill exceed the carrying capacity.\r\n";
            prompts().messageBox(gstrMessageText, Mb::OkOnly + Mb::Exclamation, "ITS FULL!");
        } else {
            mbytCurrentLoad = static_cast<uint8_t>(load);
            showLoad();
            SoundPlayP(12);
            addRow(lstContainerUnits, row->text().toStdString(), unit);
            delete row;
        }
        mbolIsMoveBusy = false;
    });
}

void FrmLoadUnits::cmdContainerUnits_Click()
{
    guardP("frmLoadUnits_cmdContainerUnits_Click", [this] {
        QListWidgetItem* row = selectedRow(lstContainerUnits);
        if (!row)
            return;
        const int32_t unit = rowUnit(row);
        SoundPlayP(12);
        // Each row on the right arrived through cmdCityUnits_Click, which added this same weight,
        // so the load cannot fall below zero.
        mbytCurrentLoad = static_cast<uint8_t>(mbytCurrentLoad - GetWeightF(piece(unit).Typ));
        showLoad();
        addRow(lstCityUnits, row->text().toStdString(), unit);
        delete row;
    });
}

void FrmLoadUnits::cmdContinueLoading_Click()
{
    guardP("frmLoadUnits_cmdContinueLoading_Click", [this] {
        SoundPlayP(2);
        done(QDialog::Accepted);
    });
}

void FrmLoadUnits::lstCityUnits_DblClick()
{
    guardP("frmLoadUnits_lstCityUnits_DblClick", [this] {
        // In kill mode only the button kills.
        if (!gbolIsBombingRun)
            cmdCityUnits_Click();
    });
}

void FrmLoadUnits::lstContainerUnits_DblClick()
{
    // Unlike the left list, a double-click here moves the row back in either mode.
    guardP("frmLoadUnits_lstContainerUnits_DblClick", [this] { cmdContainerUnits_Click(); });
}

void FrmLoadUnits::lstCityUnits_MouseDown(int16_t button)
{
    guardP("frmLoadUnits_lstCityUnits_MouseDown",
           [this, button] { chooseRow(button, lstCityUnits, lstContainerUnits); });
}

void FrmLoadUnits::lstContainerUnits_MouseDown(int16_t button)
{
    guardP("frmLoadUnits_lstContainerUnits_MouseDown",
           [this, button] { chooseRow(button, lstContainerUnits, lstCityUnits); });
}

void FrmLoadUnits::Form_Unload()
{
    guardP("frmLoadUnits_Form_Unload", [this] {
        // A surrender taken while the screen waited has ended the war: the
        // loading is not carried out, nor sent.
        if (gbolIsBombingRun || gbolGameOver)
            return;
        PieceInfo& container = piece(gCPI);
        for (int i = 0; i < lstContainerUnits->count(); ++i) {
            const int32_t unit = rowUnit(lstContainerUnits->item(i));
            PieceInfo& p = piece(unit);
            // A unit that died while the screen waited is neither loaded nor listed in the cargo.
            if (!p.Alv)
                continue;
            // The 'B' flag marks the unit as carried, the same flag UnloadUnitP checks when a
            // container dies.
            p.Cry = withCargoFlag(p.Cry, 'B');
            spriteImage(GetICIF(unit)).visible = false;
            mapDisplay().imageChanged(GetICIF(unit));
            // Entries follow the "A" set in Form_Load, in the right list's order.
            container.Cry += cargoEntry(unit);
        }
        if (gbytGameType == GameType::Network) {
            // The whole cargo string is sent, not just the changes, so the other machine replaces
            // what it held.
            std::string text = cargoMessage(gCPI, container.Cry);
            DataOutP(text);
        }
    });
}

void FrmLoadUnits::done(int result)
{
    // done can be reached from the kill, from Continue, from closing the window and from
    // showLoadUnitsScreen; this flag lets the cargo be committed only once.
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    QDialog::done(result);
}

void showLoadUnitsScreen()
{
    // The dialog lives on the stack under the main window and is destroyed when this function
    // returns.
    FrmLoadUnits form(frmMap());
    prompts().showModal(form);
    // A screen that was never closed (shown without its own event loop)
    // still commits what it holds.
    form.done(QDialog::Rejected);
}
