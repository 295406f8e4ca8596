#pragma once
// The painters: they copy cells of the sprite sheet onto the pictures the
// player sees. Six compose a piece's picture in a scratch picture (see
// painters_surfaces.h), one paints a map tile, three decide which tiles to
// paint. None changes its arguments or a piece record.

#include "setup/game_state.h"

#include <cstdint>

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
// One square's tile at its place on the map's terrain picture, dark or not.
void PaintingMapSquareP(int32_t square);
// Before the game starts: every lit square's tile; dark squares stay black.
void PaintingTerrainStyleRoughP();
// The lit terrain squares of the 3 x 3 block around the piece's square.
void PaintingTerrainStyleRoughRadiusP(int32_t piece);
// The square's tile when it is lit terrain; nothing otherwise.
void PaintingTerrainSquareP(int32_t square);
