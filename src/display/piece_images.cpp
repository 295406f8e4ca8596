/*
 * Creates, removes, shows and raises the map sprites of pieces. A piece reaches its slot in
 * imgPiece through GetICIF. Loading resets that slot, places it at the piece's square in tile
 * pixels, has the painters compose its picture in picBitBlt and then hands that picture to the
 * slot. The other calls change a flag or a z-order and then tell the map display which image
 * changed, so that it repaints.
 */
#include "display/piece_images.h"

#include "display/map_display.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/geometry.h"
#include "model/pieces.h"

#include <stdexcept>

void loadPieceImage(int32_t index)
{
    const PieceInfo& p = piece(index);
    const int16_t k = GetICIF(index);
    // An index below 1 throws. The vector then grows so that slot k exists: k = 7 on a vector of
    // size 5 resizes it to 8.
    if (k < 1)
        throw std::out_of_range("image index");
    if (static_cast<size_t>(k) >= imgPiece.size())
        imgPiece.resize(static_cast<size_t>(k) + 1);
    SpriteImage& image = imgPiece[static_cast<size_t>(k)];
    // The whole slot is reset before it is filled, so nothing from its earlier use survives.
    image = SpriteImage{};
    image.loaded = true;
    // Columns and rows count from 1, so column 3 at tile size 32 gives left 64.
    image.left = (GetColF(p.Loc) - 1) * gbytTileSize;
    image.top = (GetRowF(p.Loc) - 1) * gbytTileSize;
    image.picture = p.Typ;
    image.owner = p.Own;
    // The painting must come first, because setImagePicture copies what is in picBitBlt at that
    // moment.
    PaintingUnitsOnLoadP(p.Typ, p.Loc, p.Own);
    setImagePicture(k, picBitBlt);
}

void unloadPieceImage(int32_t index)
{
    const int16_t k = GetICIF(index);
    if (k < 1 || static_cast<size_t>(k) >= imgPiece.size() || !imgPiece[static_cast<size_t>(k)].loaded)
        return;
    imgPiece[static_cast<size_t>(k)] = SpriteImage{};
    mapDisplay().imageChanged(k);
}

void setPieceImageShown(int32_t index, bool shown)
{
    const int16_t image = GetICIF(index);
    spriteImage(image).visible = shown;
    mapDisplay().imageChanged(image);
}

void bringPieceImageToFront(int32_t index) { bringPieceImagesToFront({index}); }

void bringPieceImagesToFront(const std::vector<int32_t>& pieces)
{
    // One look over all the images: each one raised is the highest after it.
    int32_t highest = zOrderRange().highest;
    for (int32_t index : pieces) {
        const int16_t image = GetICIF(index);
        // The highest z-order is read once, so each piece goes one above the last: with a highest
        // of 10, pieces {a, b} get 11 and 12.
        spriteImage(image).zOrder = ++highest;
        mapDisplay().imageChanged(image);
    }
}
