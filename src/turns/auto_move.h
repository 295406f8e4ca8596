#pragma once
// Automatic movement: units on orders Destination walk towards Des by
// themselves, square by square, with detours around blocked squares; the
// missions Patrol and Remove-Darkness choose the next Des as they go.

#include <cstdint>

// Moves gCPI while it has movement left and orders Destination; ends its
// action through EndUnitMoveP where the move is over for this turn.
void MovementDestinationP();
// The best free neighbouring square towards the piece's Des into
// gintNextRow / gintNextCol (left as they are when there is none).
void FindNewDirectionP(int32_t piece);
// The nearest unexplored square worth exploring for the piece, 0 when none
// (the exploration then ends with the error sound).
int32_t FindDarknessF(int32_t piece);
