// The palette: a tile gives its item and owner code to the button pressed,
// the frame and the label follow; the right button cannot take Delete; the
// colour options set the left button's owner.

#include "display/picture_box.h"
#include "mapmaker/map_maker_fixture.h"

#include <QLabel>
#include <QRadioButton>

namespace {

// Every row presses one palette slot and checks the button's item, its owner code, its frame
// position, its label text and colour, and the pick sound.
TEST_F(MapMakerTest, PaletteGivesEachButtonItsItemAndOwner)
{
    start(30, 30);
    const struct {
        int16_t slot, button;
        uint8_t item, owner;
        const char* label;
        QColor colour;
        QPoint frame;
    } rows[] = {
        {2, 1, Typ::Forest, 3, "Forest", QColor(0, 128, 0), {42, 38}},
        {3, 2, Typ::Mountain, 3, "Mountain", QColor(128, 128, 128), {80, 38}},
        {5, 1, Typ::WaterOil, 3, "Water Oil", QColor(0, 0, 0), {42, 78}},
        {6, 2, Typ::LandOil, 3, "Land Oil", QColor(64, 64, 64), {80, 78}},
        {7, 1, Typ::NeutralCity, 3, "Neu City", QColor(255, 255, 255), {4, 118}},
        {8, 2, Typ::City, 1, "Grn City", QColor(0, 192, 0), {42, 118}},
        {9, 1, Typ::City, 2, "Red City", QColor(255, 0, 0), {80, 118}},
        {10, 1, 0, 3, "Delete", QColor(255, 0, 255), {4, 158}},
        {4, 4, Typ::Water, 3, "Water", QColor(0, 0, 255), {4, 78}}, // the middle button picks for the left
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        sounds.numbers.clear();
        window->imgMapMaker_MouseDown(r.slot, r.button, 0, 0, 0);
        // Only button 2 counts as the right button; the middle button (4) in the last row sets the
        // left button's item, frame and label, just as button 1 does.
        const bool right = r.button == 2;
        EXPECT_EQ(right ? gbytMapMakerRightItem : gbytMapMakerLeftItem, r.item);
        EXPECT_EQ(gbytMouseButtonColors[right ? 2 : 1], r.owner);
        EXPECT_EQ((right ? window->shpMMright : window->shpMMleft)->pos(), r.frame);
        // lblMM index 3 labels the left button's pick and index 4 labels the right button's.
        const QLabel* label = window->lblMM[right ? 4 : 3];
        EXPECT_EQ(label->text(), r.label);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), r.colour);
        // The sounds are cleared before each row, so each pick must play sound 3 exactly once.
        EXPECT_EQ(sounds.numbers, std::vector<int16_t>{3});
    }
}

// The refused pick leaves the right button on Water, the same item, frame (4, 78) and label that
// Water has in the palette table. The sounds are 3 followed by 5, played alongside the error box.
TEST_F(MapMakerTest, RightButtonCannotDelete)
{
    start(30, 30);
    boxes.expectMessage("ERROR!", Mb::Ok, "You can't use the right mouse\r\nbutton to delete existing units.");
    window->imgMapMaker_MouseDown(10, 2, 0, 0, 0);
    EXPECT_EQ(gbytMapMakerRightItem, Typ::Water);
    EXPECT_EQ(window->shpMMright->pos(), QPoint(4, 78));
    EXPECT_EQ(window->lblMM[4]->text(), "Water");
    EXPECT_EQ(sounds.numbers, (std::vector<int16_t>{3, 5}));
}

// The whole array is compared, squares included, so Delete on a square with no piece must change
// nothing at all.
TEST_F(MapMakerTest, DeleteOnTheBareMapDoesNothing)
{
    start(30, 30);
    window->imgMapMaker_MouseDown(10, 1, 0, 0, 0);
    const std::vector<PieceInfo> before = Gpiece;
    press(10, 10);
    EXPECT_EQ(Gpiece, before);
}

TEST_F(MapMakerTest, RedOptionMakesTheLeftButtonPlaceForRed)
{
    start(30, 30);
    paint(Typ::Clear, 5, 5, 6, 6);
    // Slot 7 is the neutral city item; its owner code is 3 until the colour option changes it.
    window->imgMapMaker_MouseDown(7, 1, 0, 0, 0); // "Neu City"
    window->optColor[2]->click();
    EXPECT_EQ(gbytMouseButtonColors[1], 2);
    // A colour option click sets the left button's owner and plays sound 1.
    EXPECT_EQ(sounds.numbers.back(), 1);
    press(5, 5);
    EXPECT_EQ(piece(piece(at(5, 5)).OcI).Own, Own::Red) << "the neutral city item is placed for Red";
    // Green is restored as option 1, which gives owner code 1.
    window->optColor[1]->click();
    EXPECT_EQ(gbytMouseButtonColors[1], 1);
}

// The palette pictures are 32 × 32, the tile size set by start; the Green and Red city tiles must
// differ, and so must the Clear and Delete tiles.
TEST_F(MapMakerTest, TilesShowTheirPictures)
{
    start(30, 30);
    const QImage clear = window->imgMapMaker[1]->image();
    const QImage erase = window->imgMapMaker[10]->image();
    EXPECT_EQ(clear.size(), QSize(32, 32));
    EXPECT_NE(clear, erase);
    EXPECT_NE(window->imgMapMaker[8]->image(), window->imgMapMaker[9]->image()) << "Green and Red cities differ";
    EXPECT_NE(erase, window->imgMapMaker[1]->image());
}

} // namespace
