#pragma once
// What the replay's Patriot display draws: the shot from inside the
// shooter's square to the centre of the missile's square, in map pixels.

#include <QLine>

#include <cstdint>

QLine patriotShotLine(int32_t shooterSquare, int32_t missileSquare);
