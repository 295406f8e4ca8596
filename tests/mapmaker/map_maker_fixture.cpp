/*
 * Drives the map maker through its window as a user would. Square coordinates become pixel presses
 * on the scrolling map, and palette slots are chosen through imgMapMaker_MouseDown. buildMap
 * combines painting, city founding and the capital menu into a two-island map. Every helper reads
 * or changes shared globals such as gbytMapMakerLeftItem, so each needs start to have created the
 * window first.
 */
#include "mapmaker/map_maker_fixture.h"

#include "display/map_clicks.h"
#include "display/map_view.h"
#include "model/buying.h"

void MapMakerTest::press(int16_t row, int16_t column, int16_t button, int16_t shift)
{
    // Squares are 32 pixels, matching the tile size that start sets, and the press lands at the
    // centre; for example, row 2, column 3 gives x = 2 × 32 + 16 = 80 and y = 1 × 32 + 16 = 48.
    picScrollMapPressed(*window->picScrollMap, button, shift, (column - 1) * 32.0f + 16, (row - 1) * 32.0f + 16);
}

void MapMakerTest::pressPiece(int32_t index, int16_t button, int16_t shift)
{
    const SpriteImage& image = spriteImage(GetICIF(index));
    ASSERT_TRUE(image.visible) << "only a shown picture takes a press";
    picScrollMapPressed(*window->picScrollMap, button, shift, image.left + 16.0f, image.top + 16.0f);
}

void MapMakerTest::paint(uint8_t terrain, int16_t r1, int16_t c1, int16_t r2, int16_t c2)
{
    // The chosen item is saved and restored at the end, so painting leaves the palette selection
    // as it was.
    const uint8_t kept = gbytMapMakerLeftItem;
    gbytMapMakerLeftItem = terrain;
    for (int16_t r = r1; r <= r2; ++r)
        for (int16_t c = c1; c <= c2; ++c)
            press(r, c);
    gbytMapMakerLeftItem = kept;
}

int32_t MapMakerTest::found(int16_t slot, int16_t row, int16_t column)
{
    // The slot is picked with the left button, so the following press founds the city; its index
    // is then read from the square's occupant.
    window->imgMapMaker_MouseDown(slot, 1, 0, 0, 0);
    press(row, column);
    return piece(at(row, column)).OcI;
}

void MapMakerTest::armUnit(uint8_t type, uint8_t owner)
{
    gbytBuyType = type;
    gbytMapMakerLeftItem = type;
    gbytMouseButtonColors[1] = owner;
}

void MapMakerTest::buildMap(int16_t columns, int16_t redRow)
{
    start(columns, columns);
    paint(Typ::Clear, 3, 3, 8, 8);
    paint(Typ::Clear, redRow, redRow, redRow + 5, redRow + 5);
    paint(Typ::LandOil, 5, 5, 5, 5);
    paint(Typ::LandOil, redRow + 2, redRow + 2, redRow + 2, redRow + 2);
    paint(Typ::WaterOil, 2, 12, 2, 14);
    const int32_t green = found(8, 3, 3);
    const int32_t red = found(9, redRow, redRow);
    for (int16_t c : {7, 8})
        found(7, 8, c);
    for (int16_t c : {4, 5})
        found(7, redRow + 5, redRow + c);
    // Each capital command arms its mode, and the press on that side's city picture completes it.
    window->mnuToolsSetCapitalGreen_Click();
    pressPiece(green);
    window->mnuToolsSetCapitalRed_Click();
    pressPiece(red);
    // The left button goes back to palette slot 1, so a later press does not found another city
    // with the slot chosen last.
    window->imgMapMaker_MouseDown(1, 1, 0, 0, 0);
}
