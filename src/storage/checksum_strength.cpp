#include "storage/checksum_strength.h"

void DatabaseUpdateCheckSumStrengthP() {}
