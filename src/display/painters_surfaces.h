#pragma once
// The off-screen pictures the painters draw into, kept apart from any window
// so the painters work before the main window opens and in tests.
//
// - The scratch pictures: one cell each, composed by a painter and then
//   handed to whoever shows them (an image, a buy picture, the information
//   window's picture).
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

// The picture each sprite image shows (index = image index). An image never
// given a picture shows an empty one.
const QImage& imagePicture(int16_t image);
// The image takes picture as its own (a copy), as an image control takes a
// scratch picture's Image; the window is told the image changed.
void setImagePicture(int16_t image, const QImage& picture);
// Forgets every image's picture (a new world).
void clearImagePictures();
