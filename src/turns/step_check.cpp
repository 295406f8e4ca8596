#include "turns/step_check.h"

#include "platform/guard.h"
#include "turns/step_state.h"

// Being built: the rules of the check follow within the hour.
void CheckMoveP(int16_t /*row*/, int16_t /*column*/, int32_t /*clicked*/)
{
    guardP("CheckMoveP", [] { gbolIsMoveAllowed = false; });
}

bool CheckMoveCanAirUnitMoveOverExistingUnitF(int32_t /*piece*/, int32_t /*square*/)
{
    return false;
}
