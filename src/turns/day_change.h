#pragma once
// The day change between player 2's turn and player 1's: income, city
// growth, fresh movement, ages, bombed cities restored, the day counter and
// the walk's reset. Each machine of a network game computes it by itself.

void BeginNextDayP();
