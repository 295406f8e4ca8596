/*
 * Handles presses on the map maker's palette. A press on a tile arms the pressed button with that
 * tile's item, moves the button's frame onto the tile, and names the item in the button's label.
 * The colour options choose the left button's owner and repaint the three buy pictures for that
 * side. Item and owner are kept in the palette_state globals, where placement reads them.
 */
#include "mapmaker/palette.h"

#include "display/frm_map.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/picture_box.h"
#include "display/sounds.h"
#include "mapmaker/display_error.h"
#include "mapmaker/palette_items.h"
#include "mapmaker/palette_state.h"
#include "mapmaker/unit_type.h"
#include "model/buying.h"
#include "platform/guard.h"

#include <QLabel>

void showButtonItem(QLabel& label, int16_t slot)
{
    label.setText(QString::fromStdString(MapMakerGetMouseButtonLabelF(slot)));
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, MapMakerGetMouseButtonColorF(slot));
    label.setPalette(pal);
}

void FrmMap::imgMapMaker_MouseDown(int16_t Index, int16_t Button, int16_t /*Shift*/, float /*X*/, float /*Y*/)
{
    guardP("frmMap_imgMapMaker_MouseDown", [=, this] {
        SoundPlayP(3);
        // The frame sits 2 pixels up and left of the tile so that it encloses it.
        const QPoint frame = imgMapMaker.at(static_cast<size_t>(Index))->pos() - QPoint(2, 2);
        // Button 2 is the right button. The Delete tile, slot 10, is refused for it, so only the
        // left button can delete.
        if (Button == 2) {
            if (Index == 10) {
                MapMakerDisplayErrorP("You can't use the right mouse", "button to delete existing units.");
                return;
            }
            // The left and right buttons fetch their item with different last arguments, 2 here
            // and 1 below.
            gbytMapMakerRightItem = MapMakerGetUnitTypeF(1, Index, 2);
            shpMMright->move(frame);
            showButtonItem(*lblMM.at(4), Index);
            return;
        }
        // The middle button picks for the left one, and so sets the left
        // button's owner: it has no owner code of its own.
        for (size_t i = 1; i <= 3; ++i)
            shpBuy.at(i)->hide();
        shpMMleft->show();
        gbytMapMakerLeftItem = MapMakerGetUnitTypeF(1, Index, 1);
        shpMMleft->move(frame);
        showButtonItem(*lblMM.at(3), Index);
    });
}

void FrmMap::optColor_Click(int16_t Index)
{
    guardP("frmMap_optColor_Click", [=, this] {
        SoundPlayP(1);
        // Option 1 gives owner code 1 (Green); any other option gives 2 (Red).
        gbytMouseButtonColors[1] = Index == 1 ? 1 : 2;
        // Entry 0 is a filler so that types[i] lines up with imgBuy 1 to 3. picBuy is repainted
        // for each type before it is copied.
        const uint8_t types[4] = {0, gbytBuyLandType, gbytBuyAirType, gbytBuySeaType};
        for (size_t i = 1; i <= 3; ++i) {
            PaintingBuyImagesP(types[i], gbytMouseButtonColors[1]);
            imgBuy.at(i)->setImage(picBuy);
        }
    });
}
