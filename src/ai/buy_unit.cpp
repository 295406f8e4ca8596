#include "ai/buy_unit.h"

#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/setup_outputs.h"

#include <array>
#include <cmath>
#include <string>

namespace {

struct CpuUnit {
    int16_t basePrice;
    int16_t strength;
    uint8_t category;
};

// The computer's own price list, types 1 to 22 (entry 0 unused).
constexpr std::array<CpuUnit, 23> kCpuUnits{{
    {0, 0, 0},
    {450, 2, Cat::Land},   {550, 2, Cat::Land},   {450, 2, Cat::Land},   {810, 3, Cat::Land},
    {810, 4, Cat::Land},   {1150, 6, Cat::Land},  {925, 3, Cat::Air},    {925, 3, Cat::Air},
    {925, 3, Cat::Air},    {1800, 3, Cat::Air},   {925, 3, Cat::Air},    {1200, 1, Cat::Air},
    {2200, 1, Cat::Air},   {1600, 12, Cat::Sea},  {1800, 7, Cat::Sea},   {1000, 7, Cat::Sea},
    {2000, 14, Cat::Sea},  {2400, 18, Cat::Sea},  {2900, 18, Cat::Sea},  {3400, 24, Cat::Sea},
    {2000, 7, Cat::Sea},   {250, 1, Cat::Sea},
}};

bool knownType(uint8_t type) { return type >= 1 && type <= 22; }

} // namespace

int16_t aiPriceOf(uint8_t type)
{
    if (!knownType(type))
        return 0;
    // The factor's single value lies a hair below 0.7, 0.9 and 1.15: the
    // product is formed in double so that an Infantry at 0.7 costs 314.
    const double product = static_cast<double>(kCpuUnits[type].basePrice) * static_cast<double>(gsngCpuCostFactor);
    return checkedNarrow<int16_t>(static_cast<int64_t>(std::floor(product)));
}

bool AiCoumpterBuyingF(uint8_t type, int32_t place, uint8_t ord, uint8_t mis, int32_t hnt, bool free)
{
    return guardF("AiCoumpterBuyingF", true, [&] {
        if (IsMaxGpieceArraySizeReachedF(false) || !knownType(type))
            return true;
        const int32_t square = piece(place).Loc;
        // A place that names no piece (a search that found nothing) has no
        // square: nothing is made rather than a unit off the map.
        if (square < 1 || square > int32_t{gintMapColumns} * gintMapRows)
            return true;
        // The index comes before the money: a unit that cannot be made is
        // not paid for.
        const int32_t index = GetNewIndexF();
        if (index == 0)
            return true;
        const int16_t price = aiPriceOf(type);
        if (!free) {
            if (price > glngPlayer2BankAccount)
                return true;
            glngPlayer2BankAccount -= price;
            deskDisplay().setLabel("lblPlayer2Funds", "CPU $ = " + std::to_string(glngPlayer2BankAccount));
            // A pause of nothing: pending events run once.
            PauseP(0.0f);
        }
        const int32_t row = (square - 1) / gintMapColumns + 1;
        const int32_t column = square - (row - 1) * gintMapColumns;
        LoadPieceP(type, checkedNarrow<int16_t>((row - 1) * gbytTileSize),
                   checkedNarrow<int16_t>((column - 1) * gbytTileSize), index, Own::Red);
        guardP("AiCoumpterBuyingF", [index] {
            const int16_t image = GetICIF(index);
            spriteImage(image).visible = gbolAllPiecesVisible;
            mapDisplay().imageChanged(image);
        });
        const CpuUnit& unit = kCpuUnits[type];
        AssignPieceInfoP(index, type, unit.category, square, Own::Red, unit.strength, 0, 0, ord, mis, hnt);
        return false;
    });
}
