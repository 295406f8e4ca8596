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

namespace {

constexpr uint8_t kDark = View::Unexplored;

// A fresh one-cell scratch picture in its background colour.
void clearScratch(QImage& box, const QColor& background)
{
    if (box.width() != gbytTileSize || box.height() != gbytTileSize || box.format() != QImage::Format_RGB32)
        box = QImage(gbytTileSize, gbytTileSize, QImage::Format_RGB32);
    box.fill(background);
}

// Plain copy of the sheet cell at `cell` to topLeft of target.
void copyCell(QImage& target, QPoint topLeft, QPoint cell)
{
    if (target.isNull())
        return;
    QPainter p(&target);
    paintTileCell(p, QRect(topLeft, QSize(gbytTileSize, gbytTileSize)), cell);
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

bool isTerrain(uint8_t type) { return type >= Typ::Clear && type <= Typ::Border; }

// The map widget copies the tile when it shows the square; an unknown
// square is still this painter's error.
void showSquareTile(int32_t square)
{
    piece(square);
    mapDisplay().showSquareTiles(square, square);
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
                 copyCell(picBuy, {0, 0},
                          {GetSpriteLeftByTypeF(type, owner, glngClickedSquare),
                           GetSpriteTopByTypeF(type, owner, glngClickedSquare)});
             else
                 copyMaskedByType(picBuy, type, owner, 0);
         }},
    });
}

void PaintingUnitsOnLoadP(uint8_t type, int32_t square, uint8_t owner)
{
    runGuardedSteps({
        {"PaintingUnitsOnLoadP", [] { clearScratch(picBitBlt, kPicBitBltBackground); }},
        {"PaintingUnitsOnLoadP", [&] { paintSquareTileAt(picBitBlt, square, {0, 0}); }},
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
                 paintSquareTileAt(picBitBlt, square, {0, 0});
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
         [&] {
             paintSquareTileAt(picCapital.at(static_cast<size_t>(i)), GetGindexFromImageLocationF(capital), {0, 0});
         }},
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
        guardP("PaintingSingleUnitP", [&] { showSquareTile(square); });
        return;
    }
    runGuardedSteps({
        {"PaintingSingleUnitP", [] { clearScratch(picBuy, kPicBuyBackground); }},
        {"PaintingSingleUnitP", [&] { paintSquareTileAt(picBuy, square, {0, 0}); }},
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
    guardP("PaintingMapSquareP", [&] { showSquareTile(square); });
}

void PaintingTerrainStyleRoughP()
{
    guardP("PaintingTerrainStyleRoughP", [] {
        // Once play has begun the map's repaint owns the terrain, whatever
        // the world-visible setting says.
        if (gbolIsGameStarted)
            return;
        const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
        // One square never stops the rest.
        for (int32_t square = 1; square <= squares; ++square)
            skipOnError([&] {
                if (piece(square).Mis != kDark)
                    PaintingMapSquareP(square);
            });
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
        // Not clipped at the edges: an engineer never stands on the Border
        // ring, and a square past the map is skipped without a log line.
        for (int32_t r = row - 1; r <= row + 1; ++r)
            for (int32_t c = column - 1; c <= column + 1; ++c)
                PaintingTerrainSquareP((r - 1) * gintMapColumns + c);
    });
}

void PaintingTerrainSquareP(int32_t square)
{
    // Errors here are skipped silently, whatever the error switches say.
    skipOnError([&] {
        const PieceInfo& p = piece(square);
        if (p.Mis != kDark && isTerrain(p.Typ))
            PaintingMapSquareP(square);
    });
}

QPoint squareTileCell(int32_t square) { return {GetSpriteLeftByIndexF(square), GetSpriteTopByIndexF(square)}; }

void paintTileCell(QPainter& p, const QRect& target, QPoint cell)
{
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(target, Qt::black);
    p.drawImage(target, frmPicturesForm().sheet(), QRect(cell, target.size()));
}

void paintSquareTileAt(QImage& picture, int32_t square, QPoint topLeft)
{
    copyCell(picture, topLeft, squareTileCell(square));
}
