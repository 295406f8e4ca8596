#include "combat/attack_test.h"

// Being built with the combat rules: until then every attack is refused.
void CheckAttackP() { gbolIsTargetInRange = false; }
