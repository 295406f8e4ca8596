#include "turns/auto_move.h"

// Being built: the drivers follow within the hour.
void MovementDestinationP() {}
void FindNewDirectionP(int32_t /*piece*/) {}
int32_t FindDarknessF(int32_t /*piece*/) { return 0; }
