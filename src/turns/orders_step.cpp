// The arrows and the keypad step the current unit one square by a left
// click on the centre of the neighbouring square.

#include "turns/orders_handlers.h"

#include "display/sprite_images.h"
#include "model/pieces.h"
#include "turns/map_click.h"

#include <array>

namespace {

struct StepKey {
    uint8_t key, keypad;
    int dx, dy;
};

// In the order the keys are tested.
constexpr std::array<StepKey, 8> kStepKeys{{
    {38, 104, 0, -1},  // Up, keypad 8: north
    {40, 98, 0, 1},    // Down, keypad 2: south
    {39, 102, 1, 0},   // Right, keypad 6: east
    {37, 100, -1, 0},  // Left, keypad 4: west
    {33, 105, 1, -1},  // Page Up, keypad 9: north-east
    {36, 103, -1, -1}, // Home, keypad 7: north-west
    {34, 99, 1, 1},    // Page Down, keypad 3: south-east
    {35, 97, -1, 1},   // End, keypad 1: south-west
}};

} // namespace

std::optional<MapPixel> stepClickPixel(uint8_t keyCode)
{
    for (const StepKey& step : kStepKeys) {
        if (keyCode != step.key && keyCode != step.keypad)
            continue;
        const int16_t image = GetICIF(gCPI);
        if (image < 1)
            return std::nullopt;
        const SpriteImage& from = spriteImage(image);
        const float tile = gbytTileSize;
        return MapPixel{static_cast<float>(from.left) + tile / 2 + static_cast<float>(step.dx) * tile,
                        static_cast<float>(from.top) + tile / 2 + static_cast<float>(step.dy) * tile};
    }
    return std::nullopt;
}

void stepOrder(uint8_t keyCode)
{
    if (const std::optional<MapPixel> at = stepClickPixel(keyCode))
        frmMap_picScrollMap_MouseDown(1, 0, at->x, at->y);
}
