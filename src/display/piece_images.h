#pragma once
// A piece's sprite image as the file starts and the map maker make it in
// bulk (at its square, its picture composed over the square's tile), and as
// every death takes it off the map.

#include <cstdint>
#include <vector>

// Loads the piece's image afresh at its square with its picture, hidden.
void loadPieceImage(int32_t piece);
// Unloads the piece's image; nothing happens when it has none.
void unloadPieceImage(int32_t piece);
void setPieceImageShown(int32_t piece, bool shown);
// Above every other image.
void bringPieceImageToFront(int32_t piece);
// Above every other image, each one above those before it.
void bringPieceImagesToFront(const std::vector<int32_t>& pieces);
