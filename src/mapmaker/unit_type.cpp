/*
 * Turns a map-maker pick into an item code and, as a side effect, writes the owner code for the
 * pressed button into gbytMouseButtonColors, taken from the palette slot or from the buy
 * selection.
 */
#include "mapmaker/unit_type.h"

#include "display/frm_map.h"
#include "mapmaker/palette_items.h"
#include "mapmaker/palette_state.h"
#include "model/buying.h"
#include "platform/guard.h"

#include <QRadioButton>

uint8_t MapMakerGetUnitTypeF(uint8_t mode, int16_t slot, int16_t button)
{
    return guardF("MapMakerGetUnitTypeF", uint8_t{0}, [=]() -> uint8_t {
        uint8_t& owner = gbytMouseButtonColors.at(static_cast<size_t>(button));
        owner = 3;
        if (mode == 1) {
            owner = paletteSlot(slot).owner;
            return paletteSlot(slot).item;
        }
        if (mode != 2)
            return 0;
        const FrmMap* window = frmMap();
        // With no window or no Red option, the owner is Green.
        const bool red = window && window->optColor[2] && window->optColor[2]->isChecked();
        gbytMouseButtonColors[1] = red ? 2 : 1;
        return gbytBuyType;
    });
}
