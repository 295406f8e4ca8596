#pragma once
// Whose turn it is and the day: written by the turn driver, read everywhere.

#include <cstdint>

// 1 Green, 2 Red (or the computer), 3 between days.
inline uint8_t gbytWhosTurn = 0;
inline int16_t gintDayNumber = 0;

// Pick and busy flags that guard the order dispatcher and the map's clicks
// against re-entry while a pause lets events in.
inline bool gbolIsTurnWalkBusy = false;
inline bool gbolIsDestinationPick = false;
inline bool gbolIsKillUnitPick = false;
// The column change of the current unit's last step; < 1 mirrors its picture.
inline int16_t gintFacing = 0;
// The piece attacked by the current step (the bombed city during a bombing run).
inline int32_t glngTargetPiece = 0;
