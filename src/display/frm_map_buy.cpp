// The General's Desk: the buy panel's handlers, and the money and oil
// controls the economy writes through DeskDisplay.

#include "display/frm_map.h"

#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/picture_box.h"
#include "display/sounds.h"
#include "mapmaker/palette_state.h"
#include "mapmaker/unit_type.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/twips.h"
#include "setup/game_state.h"
#include "turns/player_action.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

void FrmMap::connectBuyPanel()
{
    // Each of the three class pictures is wired with its own index, captured by value, so a click
    // on picture 2 reaches imgBuy_MouseDown with Index 2.
    for (int16_t i = 1; i <= 3; ++i) {
        // A class picture is clicked, never typed on: a click leaves the focus,
        // and with it the order keys, where it was.
        imgBuy[i]->setFocusPolicy(Qt::NoFocus);
        imgBuy[i]->onMouseDown = [this, i](int16_t button, int16_t shift, float x, float y) {
            imgBuy_MouseDown(i, button, shift, x, y);
        };
    }
    connect(cmdBuy, &QPushButton::clicked, this, [this] { cmdBuy_Click(); });
}

void FrmMap::imgBuy_MouseDown(int16_t Index, int16_t Button, int16_t /*Shift*/, float /*X*/, float /*Y*/)
{
    guardP("frmMap_imgBuy_MouseDown", [=, this] {
        // Held off like the map and the keys while an action of the player's
        // is paused: a purchase waiting for its unit's index among them.
        if (isPressInsideAnAction())
            return;
        SoundPlayP(3);
        // Every class pick resets the buy strength to 3 before the type is stepped, and before the
        // index check.
        gbytBuyStrength = 3;
        if (Index < 1 || Index > 3)
            throw std::out_of_range("imgBuy");
        // The range check above keeps this within three categories: Index 1 gives Cat::Land, Index
        // 3 gives Cat::Land + 2.
        gbytBuyCategory = static_cast<uint8_t>(Cat::Land + Index - 1);
        for (int16_t i = 1; i <= 3; ++i)
            shpBuy[i]->setVisible(i == Index);
        // A reference, so the step writes back into the clicked class's own remembered type, and
        // each class keeps its choice across clicks.
        uint8_t& selection = Index == 1 ? gbytBuyLandType : Index == 2 ? gbytBuyAirType : gbytBuySeaType;
        // Left button steps forward, right steps back, and any other button re-selects the current
        // type; a right click on picture 1 calls stepBuyType(Cat::Land, gbytBuyLandType, -1).
        selection = stepBuyType(gbytBuyCategory, selection, Button == 1 ? 1 : Button == 2 ? -1 : 0);
        cmdBuy->setText(QString::fromStdString(selectBuyType(selection)));

        const bool mapMaker = gbytGameType == GameType::MapMaker;
        uint8_t owner = gbytMyPlayerNumber;
        if (mapMaker) {
            uint8_t& left = gbytMouseButtonColors[1];
            // A left-button colour of 3 is replaced by the checked colour option and stored back;
            // with neither option checked it stays 3.
            if (left == 3)
                left = optColor[1]->isChecked() ? 1 : optColor[2]->isChecked() ? 2 : left;
            owner = left;
        }
        // The painter draws into the shared picBuy surface, so it must run before picBuy is handed
        // to the clicked picture.
        PaintingBuyImagesP(selection, owner);
        imgBuy[Index]->setImage(picBuy);

        if (mapMaker) {
            shpMMleft->hide();
            gbytMapMakerLeftItem = MapMakerGetUnitTypeF(2, 0, 1);
        }
    });
}

void FrmMap::cmdBuy_Click()
{
    guardP("frmMap_cmdBuy_Click", [] {
        if (isPressInsideAnAction())
            return;
        // Only arms the flag and plays a sound; nothing is bought here.
        gbolBuyArmed = true;
        SoundPlayP(8);
    });
}

namespace {

// Each method looks up the main window on every call and quietly does nothing when the window or
// the control is absent.
class FrmMapDesk final : public DeskDisplay {
public:
    void setLabel(const std::string& control, const std::string& text) override
    {
        if (FrmMap* window = frmMap())
            if (auto* label = window->findChild<QLabel*>(QString::fromStdString(control)))
                label->setText(QString::fromStdString(text));
    }
    // Returns the width the label actually took, so pixel rounding reaches the caller; with no
    // label the requested twips come back unchanged.
    int32_t setOilStatusWidth(int index, int32_t twips) override
    {
        QLabel* label = oilStatus(index);
        if (!label)
            return twips;
        label->resize(twipsToPixels(twips), label->height());
        return pixelsToTwips(label->width());
    }
    void setOilStatusLeft(int index, int32_t twips) override
    {
        if (QLabel* label = oilStatus(index))
            label->move(twipsToPixels(twips), label->y());
    }
    // The float is truncated, so a maximum of 99.7 becomes 99.
    void setIncomeBarMax(int player, float max) override
    {
        if (QProgressBar* bar = incomeBar(player))
            bar->setMaximum(static_cast<int>(max));
    }
    void setIncomeBarValue(int player, float value) override
    {
        if (QProgressBar* bar = incomeBar(player))
            bar->setValue(static_cast<int>(value));
    }

private:
    static QLabel* oilStatus(int index)
    {
        FrmMap* window = frmMap();
        // Only oil status labels 1 and 2 are reachable; any other index gives null.
        return window && (index == 1 || index == 2) ? window->lblOilStatus[static_cast<size_t>(index)] : nullptr;
    }
    static QProgressBar* incomeBar(int player)
    {
        FrmMap* window = frmMap();
        if (!window)
            return nullptr;
        return player == 1 ? window->pbrPlayer1 : player == 2 ? window->pbrPlayer2 : nullptr;
    }
};

} // namespace

DeskDisplay& frmMapDeskDisplay()
{
    // A single desk is built on the first call and serves every later caller.
    static FrmMapDesk desk;
    return desk;
}
