// The buy panel in the map maker chooses the unit the left mouse button
// places: the picture takes the left button's colour (neutral gives way to
// the colour option that is set), and the chosen type becomes the left
// button's item.

#include "display/frm_map.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/picture_box.h"
#include "mapmaker/palette_state.h"
#include "model/buying.h"
#include "model/pieces.h"
#include "setup/game_state.h"
#include "support/world.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

QImage buyPicture(uint8_t type, uint8_t owner)
{
    PaintingBuyImagesP(type, owner);
    return picBuy.copy();
}

TEST(MapMakerBuyPanel, TheChosenUnitIsTheLeftButtonsItemInItsColour)
{
    World w(30, 30);
    gbytGameType = GameType::MapMaker;
    gbytMyPlayerNumber = 1;
    gbytBuyLandType = 1;
    gbytBuyAirType = 7;
    gbytBuySeaType = 14;
    FrmMap window;
    const struct {
        const char* name;
        uint8_t leftColour;
        int checkedOption;
        int16_t index, button;
        uint8_t type, paintedFor;
    } rows[] = {
        {"neutral left button, Red option set", 3, 2, 2, 1, Typ::Bomber, 2},
        {"Red left button keeps Red", 2, 1, 2, 1, Typ::HeavyBomber, 2},
        {"neutral left button, Green option set", 3, 1, 1, 1, Typ::Engineer, 1},
        {"Green left button, right click steps back", 1, 2, 3, 2, Typ::IcbmSub, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        gbytMouseButtonColors[1] = r.leftColour;
        window.optColor[r.checkedOption]->setChecked(true);
        gbytMapMakerLeftItem = 0;
        window.imgBuy_MouseDown(r.index, r.button, 0, 5, 5);
        EXPECT_EQ(gbytBuyType, r.type);
        EXPECT_EQ(gbytMapMakerLeftItem, r.type) << "the left button now places this unit";
        const QImage shown = window.imgBuy[r.index]->image().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, buyPicture(r.type, r.paintedFor).convertToFormat(QImage::Format_RGB32));
        EXPECT_NE(shown, buyPicture(r.type, 3 - r.paintedFor).convertToFormat(QImage::Format_RGB32));
    }
    gbytGameType = GameType::OnePlayer;
}

} // namespace
