#pragma once
// The off-screen pictures the painters draw into, kept apart from any window
// so the painters work before the main window opens and in tests.
//
// - The scratch pictures: one cell each, composed by a painter and then
//   handed to whoever shows them (an image, a buy picture, the information
//   window's picture).
// - The map's terrain picture (picScrollMap): the map widget either installs
//   its own QImage as the target or shows this one.
// - The picture each sprite image (imgPiece) shows: the map widget draws
//   imagePicture(i) at imgPiece[i]'s place.

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>

// Scratch pictures. picBuy stands on light grey, the others on grey; the
// colour shows only where a painter leaves part of the cell unpainted.
inline QImage picBuy;
inline QImage picBitBlt;
inline QImage picStaging;                 // a piece's mask or picture before mirroring
inline std::array<QImage, 3> picCapital;  // entries 1 and 2, one per capital

inline const QColor kPicBuyBackground{192, 192, 192};
inline const QColor kPicBitBltBackground{128, 128, 128};

// The terrain picture the tile painters draw into: the installed target, or
// the painters' own picture when none is installed. Where nothing was
// painted it stays black.
QImage& scrollMapPicture();
// Installs target (not owned) as the terrain picture; nullptr goes back to
// the painters' own.
void setScrollMapTarget(QImage* target);
// Makes the painters' own terrain picture width x height pixels of black.
void resetScrollMapPicture(int width, int height);

// Copies the tiles of squares firstSquare..lastSquare, as their records show
// them, to their places in target. The map widget uses it to fill a picture
// of its own; squares outside the map are skipped.
void paintSquareTiles(QImage& target, int32_t firstSquare, int32_t lastSquare);

// The picture each sprite image shows (index = image index). An image never
// given a picture shows an empty one.
const QImage& imagePicture(int16_t image);
// The image takes picture as its own (a copy), as an image control takes a
// scratch picture's Image; the window is told the image changed.
void setImagePicture(int16_t image, const QImage& picture);
// Forgets every image's picture (a new world).
void clearImagePictures();
