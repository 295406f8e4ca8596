#pragma once
// The computer turns its money left over into units: waiting containers
// filled, its capital guarded, the free battle group once per game, a random
// purchase, the smallest battle group reinforced, invasions at sea.

void AiBuyForExtraMoneyP();
