#pragma once
// The bombing run of a Fighter or Bomber on an enemy city: set while it is
// resolved; the loading screen opens in its kill mode while both are set.

inline bool gbolIsBombingRun = false;
// Set by the attack resolution on a hit; cleared at its start.
inline bool gbolIsBombingHit = false;
