/*
 * Builds and runs the engineer's build dialog. The constructor lays out five option buttons with
 * their pictures in a frame, plus Build and Cancel. Oil Rig's button and picture belong to the
 * window rather than the frame, so Oil Rig is an exclusive group of its own. Form_Load must run
 * before the dialog is shown: it resets the answer to Air Base (not cancelled), then narrows the
 * options by the terrain under gCPI. Marking an option writes its type and name into the globals;
 * Build and Cancel set gbolBuildCancelled and close the dialog.
 */
#include "turns/frm_build.h"

#include "display/form_widgets.h"
#include "display/frm_map.h"
#include "display/frm_pictures.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/sounds.h"
#include "display/sprite_sheet.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "turns/engineer_build.h"
#include "turns/player_action.h"
#include "turns/turn_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One option: caption is the button text, type goes to gbytBuildChoice and name to
// gstrUnitTypeName when the option is marked.
struct Choice {
    const char* caption;
    uint8_t type;
    const char* name;
};
// Entries 1 to 5, as the option buttons are numbered.
constexpr Choice kChoices[6] = {{"", 0, ""},
                                {"Air Base", Typ::AirBase, "AirBase"},
                                {"Oil Rig", Typ::OilRig, "OilRig"},
                                {"Patriot", Typ::Patriot, "Patriot"},
                                {"Clear", Typ::Clear, "Clear"},
                                {"Water", Typ::Water, "Water"}};

// Row i starts kRowTop + (i - 1) * kRowStep into the frame, so row 5 starts at 28 + 4 * 38 = 180,
// and the frame is 28 + 5 * 38 + 4 = 222 high.
constexpr int kWidth = 260;
constexpr int kHeight = 282;
constexpr int kRowTop = 28;
constexpr int kRowStep = 38;

// Cuts one gbytTileSize square for the terrain out of the picture sheet, at its neutral-owner,
// frame-0 sprite position.
QPixmap terrainTile(uint8_t terrain)
{
    const QImage& sheet = frmPicturesForm().sheet();
    return QPixmap::fromImage(sheet.copy(GetSpriteLeftByTypeF(terrain, Own::Neutral, 0),
                                         GetSpriteTopByTypeF(terrain, Own::Neutral, 0), gbytTileSize, gbytTileSize));
}

} // namespace

FrmBuild::FrmBuild(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmBuild");
    setWindowTitle(" Build Screen");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedSize(kWidth, kHeight);

    freBuild = makeNamed<QGroupBox>(this, "freBuild");
    freBuild->setTitle("Select What To Build");
    freBuild->setGeometry(10, 6, kWidth - 20, kRowTop + 5 * kRowStep + 4);
    for (int16_t i = 1; i <= 5; ++i) {
        // Oil Rig lies over the frame but belongs to the window: an option
        // group of its own.
        QWidget* owner = i == 2 ? static_cast<QWidget*>(this) : freBuild;
        // A window-owned widget is offset by the frame's position (10, 6), so Oil Rig lands where
        // a frame child would: its button sits at x 70, y 6 + 28 + 38 + 6 = 78.
        const QPoint origin = i == 2 ? freBuild->pos() : QPoint(0, 0);
        const int top = origin.y() + kRowTop + (i - 1) * kRowStep;
        const auto name = QStringLiteral("optBuild_%1").arg(i).toLatin1();
        optBuild[i] = makeNamed<QRadioButton>(owner, name.constData());
        optBuild[i]->setText(kChoices[i].caption);
        optBuild[i]->setGeometry(origin.x() + 60, top + 6, 150, 22);
        const auto picture = QStringLiteral("imgBuild_%1").arg(i).toLatin1();
        imgBuild[i] = makeNamed<QLabel>(owner, picture.constData());
        imgBuild[i]->setGeometry(origin.x() + 16, top, 32, 32);
    }
    // Keeps the window-owned Oil Rig widgets above the frame they overlap.
    optBuild[2]->raise();
    imgBuild[2]->raise();
    // The design marks Air Base.
    optBuild[1]->setChecked(true);
    // Connected after the initial mark, so that mark plays no sound and writes no globals. Only
    // the newly marked button reports (on is true), not the one being unmarked.
    for (int16_t i = 1; i <= 5; ++i)
        connect(optBuild[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optBuild_Click(i);
        });

    const int buttonsTop = kHeight - 40;
    cmdBuild = makeNamed<QPushButton>(this, "cmdBuild");
    cmdBuild->setText("Build");
    cmdBuild->setGeometry(20, buttonsTop, 100, 28);
    cmdCancelBuild = makeNamed<QPushButton>(this, "cmdCancelBuild");
    cmdCancelBuild->setText("Cancel");
    cmdCancelBuild->setGeometry(kWidth - 120, buttonsTop, 100, 28);
    connect(cmdBuild, &QPushButton::clicked, this, [this] { cmdBuild_Click(); });
    connect(cmdCancelBuild, &QPushButton::clicked, this, [this] { cmdCancelBuild_Click(); });
}

void FrmBuild::Form_Load()
{
    const char* const name = "frmBuild_Form_Load";
    runGuardedSteps({
        {name, [this] { centreOnScreen(*this, size()); }},
        {name, [this] {
             // Options 1 to 3 show buy pictures painted for the side whose turn it is; each is
             // copied from picBuy right after its own paint.
             for (int16_t k = 1; k <= 3; ++k) {
                 PaintingBuyImagesP(static_cast<uint8_t>(Typ::City + k), gbytWhosTurn);
                 imgBuild[k]->setPixmap(QPixmap::fromImage(picBuy));
             }
             imgBuild[4]->setPixmap(terrainTile(Typ::Clear));
             imgBuild[5]->setPixmap(terrainTile(Typ::Water));
         }},
        {name, [] { gbolBuildCancelled = true; }},
        {name, [] {
             gbytBuildChoice = Typ::AirBase;
             gstrUnitTypeName = "AirBase";
         }},
        {name, [this] {
             // The terrain is the type of the square the engineer stands on. On Clear, Air Base
             // stays marked. On Water, only Clear is offered. On either oil square, only Oil Rig
             // is offered. Any other terrain leaves all five open.
             switch (piece(piece(gCPI).Loc).Typ) {
             case Typ::Clear:
                 optBuild[2]->setEnabled(false);
                 optBuild[4]->setEnabled(false);
                 break;
             case Typ::Water:
                 // Marking here fires optBuild_Click, which plays sound 1 and writes the choice.
                 // Option 4 shares the frame's group with option 1, so option 1 is unmarked
                 // automatically.
                 optBuild[4]->setChecked(true);
                 for (int16_t i : {1, 2, 3, 5})
                     optBuild[i]->setEnabled(false);
                 // Set again here, so the choice holds even without the toggle handler.
                 gbytBuildChoice = Typ::Clear;
                 break;
             case Typ::WaterOil:
             case Typ::LandOil:
                 optBuild[2]->setChecked(true);
                 // Option 1 is alone marked in its group: only a button
                 // outside any group can be unmarked from the code.
                 optBuild[1]->setAutoExclusive(false);
                 optBuild[1]->setChecked(false);
                 optBuild[1]->setAutoExclusive(true);
                 for (int16_t i : {1, 3, 4, 5})
                     optBuild[i]->setEnabled(false);
                 // Oil Rig was marked in its own group, so option 1 had to be unmarked by hand
                 // above.
                 gbytBuildChoice = Typ::OilRig;
                 break;
             default:
                 break;
             }
         }},
    });
}

void FrmBuild::optBuild_Click(int16_t index)
{
    guardP("frmBuild_optBuild_Click", [index] {
        SoundPlayP(1);
        // An index outside 1 to 5 leaves the previous choice unchanged; the sound still plays.
        if (index < 1 || index > 5)
            return;
        gbytBuildChoice = kChoices[index].type;
        gstrUnitTypeName = kChoices[index].name;
    });
}

void FrmBuild::cmdBuild_Click()
{
    guardP("frmBuild_cmdBuild_Click", [this] {
        // Only this path clears the flag. Closing with the window's close button leaves the true
        // value set by Form_Load.
        gbolBuildCancelled = false;
        SoundPlayP(2);
        accept();
    });
}

void FrmBuild::cmdCancelBuild_Click()
{
    guardP("frmBuild_cmdCancelBuild_Click", [this] {
        SoundPlayP(2);
        gbolBuildCancelled = true;
        reject();
    });
}

void showBuildScreenModal()
{
    // The form lives on the stack and is gone on return; the caller reads the answer from the
    // globals. Form_Load runs before the modal show, so those globals are reset first.
    FrmBuild form(frmMap());
    form.Form_Load();
    const TurnQuestion waiting(form);
    prompts().showModal(form);
}
