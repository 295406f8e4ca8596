#pragma once
// How far the computer's Destroyers look for enemy submarines, by skill.

#include <cstdint>

// The sonar's reach around a Destroyer.
int16_t aiSonarRadius(uint8_t skill);
// How far around the computer's capital its guard Destroyers watch for ICBM Subs.
int16_t aiCapitalWatchRadius(uint8_t skill);
