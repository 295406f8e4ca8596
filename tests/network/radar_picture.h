#pragma once
// What a side's radar, saved as a picture when its game began, shows of
// that side: every live piece of it on its square in the side's colour
// (Green's dark green, Red's red), a piece aboard a container or in a city
// under its host's colour, which is the side's as well.

#include "network/written_world.h"

#include <QString>

#include <string>
#include <vector>

// Empty when the picture (columns squares wide, whole pixels a square)
// shows each of side's pieces of world so; otherwise what it shows instead.
std::string radarMissesSidesPieces(const QString& picture, const std::vector<Record>& world, int side, int columns);
