#include "turns/unit_step.h"

// Being built: the step itself follows within the hour.
void MoveUnitP() {}
