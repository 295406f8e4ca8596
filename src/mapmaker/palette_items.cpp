/*
 * Holds the palette's fixed slot table and answers a slot's label and label colour from it.
 */
#include "mapmaker/palette_items.h"

#include "model/pieces.h"

#include <array>

namespace {

// The index is the slot number. Entry 0 is the fallback for any slot outside 1 to 10. Delete has
// item 0, the code the left button treats as delete, and shows kDeletePicture.
const std::array<PaletteSlot, 11> kSlots{{
    {"", 0, Own::Neutral, QColor(0, 0, 0), 0, 0},
    {"Clear", Typ::Clear, Own::Neutral, QColor(0, 255, 0), Typ::Clear, Own::Neutral},
    {"Forest", Typ::Forest, Own::Neutral, QColor(0, 128, 0), Typ::Forest, Own::Neutral},
    {"Mountain", Typ::Mountain, Own::Neutral, QColor(128, 128, 128), Typ::Mountain, Own::Neutral},
    {"Water", Typ::Water, Own::Neutral, QColor(0, 0, 255), Typ::Water, Own::Neutral},
    {"Water Oil", Typ::WaterOil, Own::Neutral, QColor(0, 0, 0), Typ::WaterOil, Own::Neutral},
    {"Land Oil", Typ::LandOil, Own::Neutral, QColor(64, 64, 64), Typ::LandOil, Own::Neutral},
    {"Neu City", Typ::NeutralCity, Own::Neutral, QColor(255, 255, 255), Typ::NeutralCity, Own::Neutral},
    {"Grn City", Typ::City, Own::Green, QColor(0, 192, 0), Typ::City, Own::Green},
    {"Red City", Typ::City, Own::Red, QColor(255, 0, 0), Typ::City, Own::Red},
    {"Delete", 0, Own::Neutral, QColor(255, 0, 255), kDeletePicture, Own::Neutral},
}};

} // namespace

const PaletteSlot& paletteSlot(int16_t slot)
{
    // Slot 0, slot 11 or a negative slot all give kSlots[0]: an empty label in black.
    return slot >= 1 && slot <= 10 ? kSlots[static_cast<size_t>(slot)] : kSlots[0];
}

std::string MapMakerGetMouseButtonLabelF(int16_t slot) { return paletteSlot(slot).label; }

QColor MapMakerGetMouseButtonColorF(int16_t slot) { return paletteSlot(slot).colour; }
