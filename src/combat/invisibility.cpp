#include "combat/invisibility.h"

// Sighting by the rules of each kind of seer is completed with the fog-of-war
// rules; until then a sighting shows nothing.
void InvisibilityUpdateP(int32_t /*piece*/, int32_t /*unused*/) {}
