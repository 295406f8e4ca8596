#include "mapmaker/map_maker_fixture.h"

#include "display/map_clicks.h"
#include "display/map_view.h"
#include "model/buying.h"

void MapMakerTest::press(int16_t row, int16_t column, int16_t button, int16_t shift)
{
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
    const uint8_t kept = gbytMapMakerLeftItem;
    gbytMapMakerLeftItem = terrain;
    for (int16_t r = r1; r <= r2; ++r)
        for (int16_t c = c1; c <= c2; ++c)
            press(r, c);
    gbytMapMakerLeftItem = kept;
}

int32_t MapMakerTest::found(int16_t slot, int16_t row, int16_t column)
{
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
