#pragma once
// The painters: they copy cells of the sprite sheet onto the pictures the
// player sees. Six compose a piece's picture in a scratch picture (see
// painters_surfaces.h), one shows a map tile anew, three decide which tiles
// to show. None changes its arguments or a piece record.

#include "setup/game_state.h"

#include <QPoint>
#include <QRect>

#include <cstdint>

class QImage;
class QPainter;

// A unit type's picture on light grey in picBuy, for the buy panel. The
// caller copies picBuy into the buy picture.
void PaintingBuyImagesP(uint8_t type, uint8_t owner = gbytMyPlayerNumber);
// The information window's picture in picBuy: a terrain tile (Clear, Forest
// and Mountain with the coast of the last clicked square) or a masked piece
// or special picture at the current frame.
void PaintingMessageBoxP(uint8_t type, uint8_t owner);
// A new piece's picture over its square's tile, in picBitBlt.
void PaintingUnitsOnLoadP(uint8_t type, int32_t square, uint8_t owner);
// The piece's current frame in picBitBlt, over its tile or over the piece
// that tops its square, mirrored when the last step went east.
void PaintingAnimateUnitsP(int32_t piece);
// A capital's frame in picCapital(image index).
void PaintingAnimateCapitalP(int32_t capital);
// Repaints image `image` with type and owner over the square's tile; image 0
// paints the square's tile on the map instead.
void PaintingSingleUnitP(int16_t image, uint8_t type, uint8_t owner, int32_t square);
// One square's tile shown anew on the map, dark or not: the map widget is
// told to copy it (see paintTileCell) where it keeps the square in view.
void PaintingMapSquareP(int32_t square);
// Before the game starts: every lit square's tile; dark squares stay black.
void PaintingTerrainStyleRoughP();
// The lit terrain squares of the 3 x 3 block around the piece's square.
void PaintingTerrainStyleRoughRadiusP(int32_t piece);
// The square's tile when it is lit terrain; nothing otherwise.
void PaintingTerrainSquareP(int32_t square);

// The one copy of a map tile, used by the painters' pictures and by the map
// widget for the squares it keeps in view (a whole map would be too large a
// picture to keep).
//
// The sheet cell (its top-left pixel) of the square's tile as its record
// gives it.
QPoint squareTileCell(int32_t square);
// Copies the sheet cell at `cell`, target's size, into target on p; parts of
// the cell beyond the sheet copy as black.
void paintTileCell(QPainter& p, const QRect& target, QPoint cell);
// The square's tile into picture with its top-left corner at topLeft.
void paintSquareTileAt(QImage& picture, int32_t square, QPoint topLeft);
