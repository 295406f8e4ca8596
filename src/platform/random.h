#pragma once
// The one pseudo-random generator of the game: attack rolls, the world
// generator, the computer's choices, sighting chances. Seeded once from the
// clock; TORVANE_SEED fixes the seed for tests and benchmarks.

#include <cstdint>

// A number in [0, 1), like the classic Rnd.
float Rnd();

void seedRandom(uint32_t seed);
// The seed TORVANE_SEED names, or one from the clock.
void seedRandomFromEnvironment();
// Reseeds from the game's clock, as the hall of fame's explosion does on each
// tick; a seed TORVANE_SEED fixes stays in force, so a seeded run repeats.
void reseedRandomFromClock();
