#pragma once
// The computer's memory: its battle groups, the enemy submarines that
// attacked, the enemy structures it has passed and the ICBM Sub watch.

#include <cstdint>

// How many members of the pack have the type.
uint8_t AiWolfCountOfTypeInPackF(uint8_t pack, uint8_t type);
// Remembers the sub at the square (a known sub's square is updated).
void AiRecordAttackingSubsP(int32_t sub, int32_t square);
// Sets a hunt on a remembered attacking sub; True when one was set.
bool AiWasAnAttackingSubFoundF(int32_t unit);
// Adds the enemy structures within two squares of the computer piece.
void AiSpottedStructuresP(int32_t computerPiece);
// Keeps only the spotted structures that still stand.
void AiSpottedStructuresRebuildP();
// Sets a hunt on the nearest spotted structure the ship can reach by water.
bool AiWasAStructureFoundF(int32_t ship);
// Records every human ICBM Sub with the number of pieces it carries.
void AiNukeSubPayloadGenerateArrayP();
// Names the ICBM Sub (the last in the watch) whose load has shrunk.
void AiNukeSubPayloadGuiltyP();
