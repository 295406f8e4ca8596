#pragma once
// The orders the dispatcher runs once its turn and busy tests pass, one per
// row of its table. Each acts on the current piece gCPI.

#include <cstdint>
#include <optional>

// gCPI is a city, structure or unit in use (never a map square, whose
// orders and mission bytes hold the two players' views of it).
bool currentIsPieceInUse();
// gCPI is a unit in use (past the last city).
bool currentIsUnitInUse();

void endTurnOrder();    // E
void endUnitOrder();    // N
void centerUnitOrder(); // C
void waitOrder();       // W
void killUnitOrder();   // K
void sentryOrder();     // S
void destinationOrder(); // D
void homeOrder();       // H
void patrolOrder();     // P
void exploreOrder();    // X
void activateHintOrder(); // A
void loadUnitsOrder();  // L
// The arrows and the keypad step the unit; any other key does nothing.
void stepOrder(uint8_t keyCode);

struct MapPixel {
    float x, y;
};
// Where the step of an arrow or keypad key clicks: the centre of the
// neighbouring square of gCPI's image. Empty for any other key, and for a
// current piece without an image (a map square).
std::optional<MapPixel> stepClickPixel(uint8_t keyCode);
