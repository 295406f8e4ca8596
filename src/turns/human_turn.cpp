#include "turns/human_turn.h"

// Being built: the walk over the side's units.
void HumanTurnP() {}
void EndUnitMoveP(int32_t /*piece*/) {}
void ActivateUnitP(int32_t /*piece*/) {}
