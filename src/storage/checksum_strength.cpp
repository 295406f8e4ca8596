#include "storage/checksum_strength.h"

// Being built with the game register.
void DatabaseUpdateCheckSumStrengthP() {}
int32_t DatabaseCalculateCheckSumStrengthF() { return 0; }
