#pragma once
// The ten items of the map maker's palette: what each tile places, for whom,
// its label and the picture on the tile.

#include <QColor>

#include <cstdint>
#include <string>

struct PaletteSlot {
    const char* label;
    uint8_t item;          // the button's item code (0 = Delete)
    uint8_t owner;         // owner code the pick gives the button
    QColor colour;         // of the label naming the button's item
    uint8_t pictureType;   // the tile's picture
    uint8_t pictureOwner;
};

// Slots 1 to 10; any other slot is an empty entry (item 0, no label).
const PaletteSlot& paletteSlot(int16_t slot);

// The tile picture of slot 10: the sheet's delete picture.
inline constexpr uint8_t kDeletePicture = 45;

std::string MapMakerGetMouseButtonLabelF(int16_t slot);
QColor MapMakerGetMouseButtonColorF(int16_t slot);
