#pragma once
// The removal of a destroyed piece, whatever destroyed it: its death sound
// and explosion, its cargo, its container's list, the kill counted, the
// square freed and the record made a dead slot. A fallen ordinary or
// neutral city changes hands instead; a fallen capital ends the game.

#include <cstdint>

// Set by a caller around a removal that makes no sound and no explosion
// (the mine used up by its blast, a missile shot down).
inline bool gbolUnloadQuietly = false;

// Removes dead. attacker and defender are the two parties of the fight; the
// winner is the one that is not the dead piece (the defender when the
// attacker itself dies). noAnimation (non-zero) suppresses only the
// explosion over a captured city.
void UnloadUnitP(int32_t dead, int32_t attacker, int32_t defender, int16_t noAnimation);

// The square the piece UnloadUnitP last removed stood on, 0 for any other
// piece: the end of a unit's own move still tells the other machine of that
// square once the unit's death has reset its record.
int32_t squareOfRemovedPiece(int32_t piece);
