#include "display/sprite_sheet.h"

#include "model/pieces.h"
#include "platform/guard.h"

namespace {

// A picture cell and its mask cell, in cell columns and rows.
struct Cells {
    int pictureColumn = 0;
    int pictureRow = 0;
    int maskColumn = 0;
    int maskRow = 0;
};

// The animated pictures: a unit type's four frames side by side in its own
// row, each owner's four columns apart, the frames' masks in columns 8 to
// 11; a Patriot's seven frames in its owner's row, masks below; each
// capital's four frames in row 21 (Green's from column 0, Red's from 4).
Cells unitCells(int type, int o, int f) { return {4 * (o - 1) + f - 1, type - 1, f + 7, type - 1}; }
Cells patriotCells(int o, int f) { return {f - 1, o + 23, f - 1, 26}; }
Cells capitalCells(int o, int f) { return {4 * (o - 1) + f - 1, 21, f + 7, 21}; }
// A bombed City (its Val down to 0) has a picture of its own.
Cells bombedCityCells(int o) { return {o + 2, 23, 5, 23}; }

// The cells of a type code drawn for owner o at frame f; v is the coast
// variant of Clear, Forest and Mountain. Units and Patriots show their first
// frame. Terrain has no mask (0, 0), and a code the sheet does not hold
// gives zeros throughout.
Cells cellsByType(uint8_t code, int o, int f, int v)
{
    const bool early = f <= 4; // the specials keep frames 1-4 and 5-8 on two rows
    if (code >= 1 && code <= 21)
        return unitCells(code, o, 1);
    switch (code) {
    case Typ::Mine: return {o - 1, 22, 2, 22};
    case Typ::City: return {o + 2, 22, 6, 22};
    case Typ::AirBase: return {o + 6, 22, 9, 22};
    case Typ::OilRig: return {o - 1, 23, 2, 23};
    case Typ::Patriot: return patriotCells(o, 1);
    case Typ::NeutralCity: return {5, 22, 6, 22};
    case Typ::Clear: return {v, 27, 0, 0};
    case Typ::Forest: return {v, 28, 0, 0};
    case Typ::Mountain: return {v, 29, 0, 0};
    case Typ::Wasteland: return {7, 26, 0, 0};
    case Typ::Water: return {8, 26, 0, 0};
    case Typ::WaterOil: return {9, 26, 0, 0};
    case Typ::LandOil: return {10, 26, 0, 0};
    case Typ::Border: return {11, 26, 0, 0};
    case 36: return {f + 11, 26, early ? f + 15 : f + 11, early ? 27 : 28};
    case 37: return {f <= 6 ? f + 9 : f - 1, f <= 6 ? 22 : 23, f + 7, 23};
    case 38: return {early ? f + 15 : f + 11, early ? 22 : 23, early ? f + 15 : f + 11, early ? 24 : 25};
    case 39: return {early ? f + 15 : f + 11, early ? 29 : 30, early ? f + 15 : f + 11, early ? 31 : 32};
    case 40: return {f - 1, 30, f + 7, 30};
    case 41: return {f - 1, 31, f - 1, 32};
    case 43: return capitalCells(Own::Green, f);
    case 44: return capitalCells(Own::Red, f);
    case 45: return {0, 33, 0, 0}; // the map maker's Delete tile
    case 46: return {f + 6, 24, f + 9, 24};
    default: return {};
    }
}

bool hasCoastVariants(uint8_t code)
{
    return code == Typ::Clear || code == Typ::Forest || code == Typ::Mountain;
}

Cells cellsOfType(uint8_t type, uint8_t owner, int32_t square)
{
    const int variant = hasCoastVariants(type) ? GetCoastTypeF(square) : 0;
    return cellsByType(type, owner, gbytAnimationFrame, variant);
}

Cells cellsOfRecord(int32_t index)
{
    const PieceInfo& p = piece(index);
    const int o = p.Own;
    const int f = gbytAnimationFrame;
    // Decided first, so a bombed capital keeps its animation.
    if (index == glngGreenCapital || index == glngRedCapital)
        return capitalCells(o, gbytCapitalFrames.at(static_cast<size_t>(index - glngNumOfSquares)));
    if (p.Typ >= 1 && p.Typ <= 21)
        return unitCells(p.Typ, o, f);
    if (p.Typ == Typ::City && p.Val == 0)
        return bombedCityCells(o);
    if (p.Typ == Typ::Patriot)
        return patriotCells(o, f);
    return cellsByType(p.Typ, o, f, hasCoastVariants(p.Typ) ? GetCoastTypeF(p.Loc) : 0);
}

int16_t pixels(int cell) { return static_cast<int16_t>(cell * gbytTileSize); }

} // namespace

int16_t GetSpriteLeftByTypeF(uint8_t type, uint8_t owner, int32_t square)
{
    return guardF("GetSpriteLeftByTypeF", int16_t{0},
                  [&] { return pixels(cellsOfType(type, owner, square).pictureColumn); });
}

int16_t GetSpriteTopByTypeF(uint8_t type, uint8_t owner, int32_t /*square*/)
{
    return guardF("GetSpriteTopByTypeF", int16_t{0},
                  [&] { return pixels(cellsByType(type, owner, gbytAnimationFrame, 0).pictureRow); });
}

int16_t GetMaskLeftByTypeF(uint8_t type)
{
    return guardF("GetMaskLeftByTypeF", int16_t{0},
                  [&] { return pixels(cellsByType(type, 1, gbytAnimationFrame, 0).maskColumn); });
}

int16_t GetMaskTopByTypeF(uint8_t type)
{
    return guardF("GetMaskTopByTypeF", int16_t{0},
                  [&] { return pixels(cellsByType(type, 1, gbytAnimationFrame, 0).maskRow); });
}

int16_t GetSpriteLeftByIndexF(int32_t index)
{
    return guardF("GetSpriteLeftByIndexF", int16_t{0}, [&] { return pixels(cellsOfRecord(index).pictureColumn); });
}

int16_t GetSpriteTopByIndexF(int32_t index)
{
    return guardF("GetSpriteTopByIndexF", int16_t{0}, [&] { return pixels(cellsOfRecord(index).pictureRow); });
}

int16_t GetMaskLeftByIndexF(int32_t index)
{
    return guardF("GetMaskLeftByIndexF", int16_t{0}, [&] { return pixels(cellsOfRecord(index).maskColumn); });
}

int16_t GetMaskTopByIndexF(int32_t index)
{
    return guardF("GetMaskTopByIndexF", int16_t{0}, [&] { return pixels(cellsOfRecord(index).maskRow); });
}

uint8_t GetCoastTypeF(int32_t square)
{
    return guardF("GetCoastTypeF", uint8_t{0}, [&] {
        if (square == 0)
            return uint8_t{0};
        const auto isWater = [](int32_t s) {
            const uint8_t t = piece(s).Typ;
            return t == Typ::Water || t == Typ::WaterOil;
        };
        uint8_t variant = 0;
        if (isWater(square - gintMapColumns))
            variant += 1;
        if (isWater(square - 1))
            variant += 2;
        if (isWater(square + gintMapColumns))
            variant += 4;
        if (isWater(square + 1))
            variant += 8;
        return variant;
    });
}

std::vector<MaskedCell> maskedCellPairs()
{
    std::vector<MaskedCell> pairs;
    const auto add = [&pairs](const Cells& c) {
        const MaskedCell cell{static_cast<int16_t>(c.pictureColumn), static_cast<int16_t>(c.pictureRow),
                              static_cast<int16_t>(c.maskColumn), static_cast<int16_t>(c.maskRow)};
        for (const MaskedCell& known : pairs)
            if (known == cell)
                return;
        pairs.push_back(cell);
    };
    for (int o = 1; o <= 2; ++o) {
        for (int type = 1; type <= 21; ++type)
            for (int f = 1; f <= 4; ++f)
                add(unitCells(type, o, f));
        for (int f = 1; f <= 7; ++f)
            add(patriotCells(o, f));
        add(bombedCityCells(o));
        for (uint8_t code : {Typ::Mine, Typ::City, Typ::AirBase, Typ::OilRig})
            add(cellsByType(code, o, 1, 0));
    }
    add(cellsByType(Typ::NeutralCity, 3, 1, 0));
    const struct { uint8_t code; int frames; } specials[] = {
        {36, 8}, {37, 8}, {38, 8}, {39, 8}, {40, 8}, {41, 16}, {43, 4}, {44, 4}, {46, 3}};
    for (const auto& s : specials)
        for (int f = 1; f <= s.frames; ++f)
            add(cellsByType(s.code, 1, f, 0));
    return pairs;
}
