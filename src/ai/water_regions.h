#pragma once
// The seas as the water walk sees them. A ship may enter Water and its own
// side's cities, so the squares it can reach from where it stands form one
// connected region of those squares; a target none of whose neighbours lies
// in the mover's region cannot be reached, however long the walk. The Water
// regions are labelled once per map shape; each side's cities join the
// regions they touch through a small union-find, remade only when a city
// changes hands.

#include <cstdint>

// False only when no water walk from start can come next to target for a
// ship of owner: the walk would end without a route, after visiting every
// square it can reach. True when a route may exist (the walk decides).
bool waterRouteMayExist(int32_t start, int32_t target, uint8_t owner);
