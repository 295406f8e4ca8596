#include "display/viewer_modes.h"

#include "display/sprite_images.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "setup/game_state.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace {

bool drawsSquares(ViewerMode mode) { return mode != ViewerMode::UnitsOnly; }

bool clearsFirst(ViewerMode mode) { return mode == ViewerMode::UnitsOnly || mode == ViewerMode::KnownOil; }

bool drawsPieces(ViewerMode mode) { return mode != ViewerMode::TerrainOnly && mode != ViewerMode::KnownOil; }

// The strategic map picture's own background, which "Units Only" and
// "Known Oil" clear to first.
constexpr QRgb kViewerBackground = 0xffc0c0c0u;

// The colour of a map square in a mode; empty where the mode draws no squares.
std::optional<Swatch> viewerSquareSwatch(ViewerMode mode, const PieceInfo& square)
{
    if (!drawsSquares(mode))
        return std::nullopt;
    const bool dark = square.Mis == View::Unexplored;
    if (mode == ViewerMode::KnownOil) {
        const bool oil = square.Typ == Typ::WaterOil || square.Typ == Typ::LandOil;
        return oil && !dark ? Swatch::Black : Swatch::Grey;
    }
    if (dark)
        return Swatch::Black;
    const bool detailed = mode == ViewerMode::Detailed || mode == ViewerMode::TerrainOnly;
    switch (square.Typ) {
    case Typ::Clear:
        return Swatch::Green;
    case Typ::Forest:
        return detailed ? Swatch::Brown : Swatch::Green;
    case Typ::Mountain:
        return detailed ? Swatch::Grey : Swatch::Green;
    case Typ::Wasteland:
        return Swatch::Yellow;
    case Typ::Water:
        return Swatch::Blue;
    case Typ::WaterOil:
    case Typ::LandOil:
        return Swatch::Black;
    case Typ::Border:
        return Swatch::Grey;
    default:
        return std::nullopt;
    }
}

// The colour of a city, structure or unit when it is drawn; empty when its
// type or owner has no colour. Says nothing about whether it is drawn.
std::optional<Swatch> viewerPieceSwatch(const PieceInfo& p)
{
    const bool city = p.Typ == Typ::City || p.Typ == Typ::NeutralCity;
    const bool unitOrStructure = (p.Typ >= Typ::Infantry && p.Typ <= Typ::Mine)
        || (p.Typ >= Typ::AirBase && p.Typ <= Typ::Patriot);
    if (!city && !unitOrStructure)
        return std::nullopt;
    if (p.Own == Own::Green)
        return Swatch::DarkGreen;
    if (p.Own == Own::Red)
        return Swatch::Red;
    if (p.Own == Own::Neutral && city)
        return Swatch::White;
    return std::nullopt;
}

// Whether the sprite of a live piece is visible on the main map. A piece
// whose image does not exist throws std::out_of_range.
bool isPieceSpriteShown(int32_t index)
{
    const SpriteImage& image = spriteImage(GetICIF(index));
    if (!image.loaded)
        throw std::out_of_range("Control array element doesn't exist");
    return image.visible;
}

// One size x size block, clipped to the picture.
void fillBlock(QImage& picture, int left, int top, int size, QRgb colour)
{
    const int x0 = std::max(left, 0);
    const int x1 = std::min(left + size, picture.width());
    const int y0 = std::max(top, 0);
    const int y1 = std::min(top + size, picture.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    for (int y = y0; y < y1; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)) + x0, x1 - x0, colour);
}

// Every square of a map row lies in the same band of scan lines: the first
// line is filled block by block and copied to the band's other lines.
void paintSquares(QImage& picture, ViewerMode mode, int size, const SwatchColours& colours)
{
    const int columns = gintMapColumns;
    const int rows = gintMapRows;
    if (Gpiece.size() <= static_cast<size_t>(columns) * static_cast<size_t>(std::max(rows, 0)))
        throw std::out_of_range("Subscript out of range");
    const int width = std::min(columns * size, picture.width());
    for (int row = 1; row <= rows; ++row) {
        const int top = (row - 1) * size;
        if (top >= picture.height())
            break;
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(top));
        for (int column = 1; column <= columns; ++column) {
            const int left = (column - 1) * size;
            if (left >= width)
                break;
            const std::optional<Swatch> swatch =
                viewerSquareSwatch(mode, Gpiece[static_cast<size_t>((row - 1) * columns + column)]);
            if (swatch)
                std::fill_n(line + left, std::min(size, width - left), colours[*swatch]);
        }
        const int bandEnd = std::min(top + size, picture.height());
        for (int y = top + 1; y < bandEnd; ++y)
            std::memcpy(picture.scanLine(y), line, static_cast<size_t>(width) * sizeof(QRgb));
    }
}

bool isDrawnPiece(ViewerMode mode, int32_t index, const PieceInfo& p, bool reportLookupErrors,
                  const char* procedureName)
{
    // A dead record stands at location 0, off the picture: nothing of it shows.
    if (!p.Alv)
        return false;
    // Sleeping units show on their square even aboard a container or in a
    // city, where their sprites are hidden.
    if (mode == ViewerMode::SleepingUnits)
        return p.Ord == Ord::Sentry && p.Own == gbytMyPlayerNumber;
    if (reportLookupErrors)
        return guardF(procedureName, false, [index] { return isPieceSpriteShown(index); });
    try {
        return isPieceSpriteShown(index);
    } catch (...) {
        return false;
    }
}

void paintPieces(QImage& picture, ViewerMode mode, int size, const SwatchColours& colours,
                 bool reportLookupErrors, const char* procedureName)
{
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (!isDrawnPiece(mode, i, p, reportLookupErrors, procedureName))
            continue;
        const std::optional<Swatch> swatch = viewerPieceSwatch(p);
        if (!swatch)
            continue;
        const int row = GetRowF(i);
        const int column = GetColF(i);
        // A location outside the map falls outside the picture and is clipped.
        if (column < 1 || column > gintMapColumns)
            continue;
        fillBlock(picture, (column - 1) * size, (row - 1) * size, size, colours[*swatch]);
    }
}

void drawMode(const char* procedureName, QImage& picture, ViewerMode mode, uint8_t size)
{
    guardP(procedureName, [&] {
        paintViewerPicture(picture, mode, size, currentSwatchColours(), true, procedureName);
    });
}

} // namespace

void paintViewerPicture(QImage& picture, ViewerMode mode, int size, const SwatchColours& colours,
                        bool reportLookupErrors, const char* procedureName)
{
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    if (clearsFirst(mode))
        picture.fill(kViewerBackground);
    if (gintMapColumns < 1 || size < 1)
        return;
    if (drawsSquares(mode))
        paintSquares(picture, mode, size, colours);
    if (drawsPieces(mode))
        paintPieces(picture, mode, size, colours, reportLookupErrors, procedureName);
}

void XlViewerUpdateDetailedP(QImage& picture, uint8_t size)
{
    drawMode("XlViewerUpdateDetailedP", picture, ViewerMode::Detailed, size);
}

void XlViewerUpdateNormalP(QImage& picture, uint8_t size)
{
    drawMode("XlViewerUpdateNormalP", picture, ViewerMode::Normal, size);
}

void XlViewerUpdateUnitsOnlyP(QImage& picture, uint8_t size)
{
    drawMode("XlViewerUpdateUnitsOnlyP", picture, ViewerMode::UnitsOnly, size);
}

void XlViewerUpdateTerrainOnlyP(QImage& picture, uint8_t size)
{
    drawMode("XlViewerUpdateTerrainOnlyP", picture, ViewerMode::TerrainOnly, size);
}

void XlViewerUpdateKnownOilP(QImage& picture, uint8_t size)
{
    drawMode("XlViewerUpdateKnownOilP", picture, ViewerMode::KnownOil, size);
}

void XlViewerUpdateSleepingUnitsP(QImage& picture, uint8_t size)
{
    drawMode("XlViewerUpdateSleepingUnitsP", picture, ViewerMode::SleepingUnits, size);
}
