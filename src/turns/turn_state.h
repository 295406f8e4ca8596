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
// The square of the last press on the bare map, the radar or the strategic
// map; the piece click handler reads it when called with image index 0.
inline int32_t glngClickedSquare = 0;
// Where the unit walk stands: the last piece it looked at.
inline int32_t glngTurnWalkIndex = 0;
// 0 until the walk first runs past the last piece in a turn, then 1.
inline int16_t gintTurnWalkPass = 0;
// A unit was woken or told to wait: the next run past the last piece starts
// the walk over without counting a pass.
inline bool gbolIsUnitActivated = false;
// The player answered "Buy Units" to the end-turn prompt in this call of the walk.
inline bool gbolTurnReminderShown = false;
// The end-turn prompt's answer: True for "End Turn".
inline bool gbolEndTurnChosen = false;
// The load dialog of order L (or a nuclear blast) is up: orders wait.
inline bool gbolIsOrderInProgress = false;
// The piece a carrier patrol's offsets are measured from.
inline int32_t glngPatrolHomePiece = 0;
// Each side's economic efficiency of the day, in percent of its capital.
inline uint8_t gbytPlayer1EcoEff = 100;
inline uint8_t gbytPlayer2EcoEff = 100;
// The first turn of a new world centres the map on the own capital.
inline bool gbolIsFirstTurn = false;
// Detours an automatic move has tried around a blocked square.
inline uint8_t gbytDetourTryCount = 0;
// Seconds between the own side's automatic moves (a preference) and between
// the enemy moves shown.
inline float gsngAutoMoveDelay = 0.2f;
inline float gsngEnemyMoveDelay = 0.0f;
// Autosave at the turns it is due (a preference).
inline bool gbolIsAutoSaveOn = true;
// Each side's gross income of the day, summed from its cities.
inline int16_t gintPlayer1Income = 0;
inline int16_t gintPlayer2Income = 0;
