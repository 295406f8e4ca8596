#include "ai/computer_turn.h"

void AiComputerTurnP() {}
void AiDoEndOfTurnStuffForCpuP() {}
