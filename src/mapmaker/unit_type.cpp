#include "mapmaker/unit_type.h"

#include "display/frm_map.h"
#include "mapmaker/palette_state.h"
#include "model/buying.h"
#include "platform/guard.h"

#include <QRadioButton>

uint8_t MapMakerGetUnitTypeF(uint8_t mode, uint8_t /*slot*/, uint8_t& owner)
{
    return guardF("MapMakerGetUnitTypeF", uint8_t{0}, [mode, &owner]() -> uint8_t {
        owner = 3;
        if (mode != 2)
            return 0;
        const FrmMap* window = frmMap();
        const bool red = window && window->optColor[2] && window->optColor[2]->isChecked();
        gbytMouseButtonColors[1] = red ? 2 : 1;
        return gbytBuyType;
    });
}
