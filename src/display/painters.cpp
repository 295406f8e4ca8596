#include "display/painters.h"

#include "display/frm_pictures.h"
#include "display/map_display.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "turns/turn_state.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

constexpr uint8_t kDark = View::Unexplored;

int tileSize() { return gbytTileSize; }

// A fresh one-cell scratch picture in its background colour.
void clearScratch(QImage& box, const QColor& background)
{
    box = QImage(tileSize(), tileSize(), QImage::Format_RGB32);
    box.fill(background);
}

// Plain copy of the sheet cell at (left, top) to (x, y) of target. Parts of
// the cell outside the sheet copy as black.
void copyCell(QImage& target, int x, int y, int16_t left, int16_t top)
{
    if (target.isNull())
        return;
    const QImage cell = frmPicturesForm().sheet().copy(left, top, tileSize(), tileSize());
    QPainter p(&target);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, cell);
}

void drawOver(QImage& target, const QImage& picture)
{
    QPainter p(&target);
    p.drawImage(0, 0, picture);
}

// The picture at (pictureLeft, pictureTop) standing on target where its mask
// at (maskLeft, maskTop) is black; the background shows where it is white.
void copyMasked(QImage& target, int16_t pictureLeft, int16_t pictureTop, int16_t maskLeft, int16_t maskTop)
{
    drawOver(target, frmPicturesForm().maskedPicture(pictureLeft, pictureTop, maskLeft, maskTop, gbytTileSize));
}

void copyMaskedByType(QImage& target, uint8_t type, uint8_t owner, int32_t square)
{
    copyMasked(target, GetSpriteLeftByTypeF(type, owner, square), GetSpriteTopByTypeF(type, owner, square),
               GetMaskLeftByTypeF(type), GetMaskTopByTypeF(type));
}

void copyTileOfSquare(QImage& target, int x, int y, int32_t square)
{
    copyCell(target, x, y, GetSpriteLeftByIndexF(square), GetSpriteTopByIndexF(square));
}

bool isTerrain(uint8_t type) { return type >= Typ::Clear && type <= Typ::Border; }

// The square's tile at its own place in target.
void paintSquareTile(QImage& target, int32_t square)
{
    if (gintMapColumns <= 0)
        throw RuntimeError("Division by zero");
    const int32_t row = (square - 1) / gintMapColumns + 1;
    const int32_t column = square - (row - 1) * gintMapColumns;
    const int32_t x = (column - 1) * tileSize();
    const int32_t y = (row - 1) * tileSize();
    if (x < std::numeric_limits<int16_t>::min() || x > std::numeric_limits<int16_t>::max() ||
        y < std::numeric_limits<int16_t>::min() || y > std::numeric_limits<int16_t>::max())
        throw Overflow();
    copyTileOfSquare(target, x, y, square);
}

} // namespace

void PaintingBuyImagesP(uint8_t type, uint8_t owner)
{
    runGuardedSteps({
        {"PaintingBuyImagesP", [] { clearScratch(picBuy, kPicBuyBackground); }},
        {"PaintingBuyImagesP", [&] { copyMaskedByType(picBuy, type, owner, 0); }},
    });
}

void PaintingMessageBoxP(uint8_t type, uint8_t owner)
{
    runGuardedSteps({
        {"PaintingMessageBoxP", [] { clearScratch(picBuy, kPicBuyBackground); }},
        {"PaintingMessageBoxP",
         [&] {
             // Terrain is a plain tile; Clear, Forest and Mountain show the
             // coast of the square last clicked.
             if (isTerrain(type))
                 copyCell(picBuy, 0, 0, GetSpriteLeftByTypeF(type, owner, glngClickedSquare),
                          GetSpriteTopByTypeF(type, owner, glngClickedSquare));
             else
                 copyMaskedByType(picBuy, type, owner, 0);
         }},
    });
}

void PaintingUnitsOnLoadP(uint8_t type, int32_t square, uint8_t owner)
{
    runGuardedSteps({
        {"PaintingUnitsOnLoadP", [] { clearScratch(picBitBlt, kPicBitBltBackground); }},
        {"PaintingUnitsOnLoadP", [&] { copyTileOfSquare(picBitBlt, 0, 0, square); }},
        {"PaintingUnitsOnLoadP", [&] { copyMaskedByType(picBitBlt, type, owner, square); }},
    });
}

void PaintingAnimateUnitsP(int32_t piece)
{
    int32_t square = 0;
    runGuardedSteps({
        {"PaintingAnimateUnitsP", [] { clearScratch(picBitBlt, kPicBitBltBackground); }},
        {"PaintingAnimateUnitsP", [&] { square = GetGindexFromImageLocationF(piece); }},
        {"PaintingAnimateUnitsP",
         [&] {
             // Inside a city, carrier or other container the frame is drawn
             // over that piece's own picture, not over the bare tile.
             const int32_t top = ::piece(square).OcI;
             const int16_t topImage = GetICIF(top);
             if (top == piece || topImage == -1)
                 copyTileOfSquare(picBitBlt, 0, 0, square);
             else
                 drawOver(picBitBlt, imagePicture(topImage));
         }},
        {"PaintingAnimateUnitsP",
         [&] {
             picStaging = frmPicturesForm().maskedPicture(GetSpriteLeftByIndexF(piece), GetSpriteTopByIndexF(piece),
                                                          GetMaskLeftByIndexF(piece), GetMaskTopByIndexF(piece),
                                                          gbytTileSize);
             // Pictures face west; a unit whose last step went east is mirrored.
             if (gintFacing > 0)
                 picStaging = picStaging.mirrored(true, false);
         }},
        {"PaintingAnimateUnitsP", [] { drawOver(picBitBlt, picStaging); }},
    });
}

void PaintingAnimateCapitalP(int32_t capital)
{
    int16_t i = 0;
    runGuardedSteps({
        {"PaintingAnimateCapitalP",
         [&] {
             i = GetICIF(capital);
             clearScratch(picCapital.at(static_cast<size_t>(i)), kPicBitBltBackground);
         }},
        {"PaintingAnimateCapitalP",
         [&] { copyTileOfSquare(picCapital.at(static_cast<size_t>(i)), 0, 0, GetGindexFromImageLocationF(capital)); }},
        {"PaintingAnimateCapitalP",
         [&] {
             copyMasked(picCapital.at(static_cast<size_t>(i)), GetSpriteLeftByIndexF(capital),
                        GetSpriteTopByIndexF(capital), GetMaskLeftByIndexF(capital), GetMaskTopByIndexF(capital));
         }},
    });
}

void PaintingSingleUnitP(int16_t image, uint8_t type, uint8_t owner, int32_t square)
{
    if (image == 0) {
        // A terrain change: no image is involved, only the map's tile.
        guardP("PaintingSingleUnitP", [&] {
            paintSquareTile(scrollMapPicture(), square);
            mapDisplay().terrainPainted(square, square);
        });
        return;
    }
    runGuardedSteps({
        {"PaintingSingleUnitP", [] { clearScratch(picBuy, kPicBuyBackground); }},
        {"PaintingSingleUnitP", [&] { copyTileOfSquare(picBuy, 0, 0, square); }},
        {"PaintingSingleUnitP", [&] { copyMaskedByType(picBuy, type, owner, square); }},
        {"PaintingSingleUnitP",
         [&] {
             spriteImage(image); // an image that was never made is an error
             setImagePicture(image, picBuy);
         }},
    });
}

void PaintingMapSquareP(int32_t square)
{
    guardP("PaintingMapSquareP", [&] {
        paintSquareTile(scrollMapPicture(), square);
        mapDisplay().terrainPainted(square, square);
    });
}

void PaintingTerrainStyleRoughP()
{
    guardP("PaintingTerrainStyleRoughP", [] {
        // Once play has begun the map's repaint owns the terrain, whatever
        // the world-visible setting says.
        if (gbolIsGameStarted)
            return;
        const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
        for (int32_t square = 1; square <= squares; ++square) {
            try {
                if (piece(square).Mis != kDark)
                    PaintingMapSquareP(square);
            } catch (...) {
                // One square never stops the rest.
            }
        }
    });
}

void PaintingTerrainStyleRoughRadiusP(int32_t pieceIndex)
{
    guardP("PaintingTerrainStyleRoughRadiusP", [&] {
        if (gintMapColumns <= 0)
            throw RuntimeError("Division by zero");
        const int32_t location = piece(pieceIndex).Loc;
        const int32_t row = (location - 1) / gintMapColumns + 1;
        const int32_t column = location - (row - 1) * gintMapColumns;
        // Not clipped at the edges: an engineer never stands on the Border ring.
        for (int32_t r = row - 1; r <= row + 1; ++r)
            for (int32_t c = column - 1; c <= column + 1; ++c) {
                try {
                    PaintingTerrainSquareP((r - 1) * gintMapColumns + c);
                } catch (...) {
                    // On to the next square, without a log line.
                }
            }
    });
}

void PaintingTerrainSquareP(int32_t square)
{
    try {
        const PieceInfo& p = piece(square);
        if (p.Mis == kDark || !isTerrain(p.Typ))
            return;
        PaintingMapSquareP(square);
    } catch (...) {
        // Errors here are skipped silently, whatever the error switches say.
    }
}

void paintSquareTiles(QImage& target, int32_t firstSquare, int32_t lastSquare)
{
    const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
    for (int32_t square = std::max(firstSquare, int32_t{1}); square <= std::min(lastSquare, squares); ++square)
        guardP("PaintingMapSquareP", [&] { paintSquareTile(target, square); });
}
