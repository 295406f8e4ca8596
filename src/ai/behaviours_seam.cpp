// The computer's unit behaviours are being built; until each family lands
// here its units keep the orders they have, so only units already sent
// somewhere move.

#include "ai/behaviours.h"

