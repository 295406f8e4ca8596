#pragma once
// Pieces that carry pieces. A cargo string Cry is a flag letter ("A" not
// carried, "B" carried) followed by the carried pieces' indexes, five digits
// each, in loading order. A city keeps no list: a unit in a city simply
// stands on the city's square. Only a Transport Chopper is both carried and
// a carrier; whoever changes its flag keeps its own list.

#include "model/pieces.h"

#include <cstdint>
#include <string>
#include <vector>

// Set when the mover of a step entered a container or its own city; the
// movement code clears it.
inline bool gbolEnteredContainer = false;

// The types that carry pieces: a square they stand on holds a container.
inline bool isContainerType(uint8_t type)
{
    return type == Typ::TransportChopper || type == Typ::Transport || type == Typ::InvasionCraft ||
           type == Typ::AircraftCarrier || type == Typ::IcbmSub || type == Typ::AirBase;
}

// The piece's image moves onto the other piece's image.
void moveImageOnto(int32_t piece, int32_t other);

// The indexes on a cargo string's list; a list part shorter than two
// characters is empty. Throws on an entry that is not five digits.
std::vector<int32_t> cargoList(const std::string& cry);
// The string with its flag letter replaced and its list kept.
std::string withCargoFlag(const std::string& cry, char flag);
// The string without the entries equal to piece, flag letter kept.
std::string withoutCargoEntry(const std::string& cry, int32_t piece);
// One list entry: the index as five digits.
std::string cargoEntry(int32_t piece);

// Total weight of what the container holds, a carried chopper's cargo
// included; dead entries weigh like any other.
uint8_t GetWeightInContainerF(int32_t container);
// Makes the cargo follow a container that has moved (Loc and image already
// at the new square).
void ContainerMoveContentsP(int32_t container);
// After a carried unit stepped off: clears its flag and takes it off the
// lists (container 0: nothing to do).
void ContainerUnitIsLeavingP(int32_t unit, int32_t container);
// Releases everything the container carries where it stands.
void ContainerUnloadUnitsP(int32_t container);
// The entry test of a step onto an own piece; the answer is
// gbolEnteredContainer and the two cargo strings. It has no error handler of
// its own: a failure goes to the caller's.
void ContainerCheckCapacityP(int32_t mover, int32_t target);
// The Load Units order: the loading screen for a container in a city.
void ContainerLoadUnitsOnP(int32_t piece);
// The units the loading screen offers the container, in index order: live
// ones on its square of a type it takes there, the ones it carried among
// them. A unit another piece there lists rides that one and is not offered.
std::vector<int32_t> loadingScreenUnits(int32_t container);

// Shows the loading screen modally for gCPI in the mode the bombing flags
// give (display side).
void showLoadUnitsScreen();
