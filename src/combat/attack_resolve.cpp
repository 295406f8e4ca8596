#include "combat/attack_resolve.h"

#include "network/messages.h"

// Being built with the combat rules.
void AttackResolveP(bool /*remote*/, bool /*cityBombing*/, int16_t /*distance*/) {}

std::string attackResultMessage(int32_t attacker, int32_t defender, uint8_t roll, int16_t hitNumber, bool cityBombing,
                                int16_t distance)
{
    return "23" + zeroPadded(attacker, 5) + zeroPadded(defender, 5) + zeroPadded(roll, 2) + zeroPadded(hitNumber, 2) +
           (cityBombing ? "1" : "0") + std::to_string(distance) + ";6~9;";
}
