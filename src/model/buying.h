#pragma once
// Buying units: the buy panel picks a type, Buy arms buying, and the next
// click on an own city buys the unit there. The panel's controls live in the
// main window (display/frm_map_buy.cpp); the rules here reach it only
// through these globals and the information window's inputs.

#include <cstdint>
#include <string>

// The selection; the start steps select Infantry.
inline uint8_t gbytBuyType = 1;
inline uint8_t gbytBuyCategory = 3;
inline uint8_t gbytBuyStrength = 2;
inline int16_t gintBuyPrice = 450;
// The selected type's name.
inline std::string gstrBuyName = "Infantry";
// The type each class picture (Land, Air, Sea) stands for.
inline uint8_t gbytBuyLandType = 1;
inline uint8_t gbytBuyAirType = 7;
inline uint8_t gbytBuySeaType = 14;
// From a press of Buy until the next map click has been handled.
inline bool gbolBuyArmed = false;
// Invasion Crafts this side (and, as last reported, the other side) may still
// buy in a network game.
inline int16_t gintInvasionCraftAllowance = 0;
inline int16_t gintOpponentInvasionCraftAllowance = 0;

// One row of the buy table.
struct BuyRow {
    uint8_t type;
    const char* caption; // followed by the price on cmdBuy
    int16_t price;
    uint8_t strength;    // 0: the class default of 3 stands
};
// The row of a unit type 1 to 21; throws for any other.
const BuyRow& buyRow(uint8_t type);
// The next (step +1) or previous (-1) type within the class, wrapping.
uint8_t stepBuyType(uint8_t category, uint8_t type, int step);
// The Buy button's caption for a unit type 1 to 21: "Buy Infantry $450".
std::string buyCaption(uint8_t type);
// Selects a type: sets gbytBuyType, gintBuyPrice and the strength the row
// gives; returns the Buy button's caption.
std::string selectBuyType(uint8_t type);

// Buys the selected unit on the clicked piece's square (an own city or a
// piece in it) for the side whose turn it is, after the checks in order:
// room, Invasion Craft allowance, money, oil, ICBM Sub distance.
void BuyUnitP(int32_t clicked);
int16_t GetMaxNumOfIcsAllowedF(int16_t mapWidth);

// The click handler's part of buying while armed: buys on an own city, else
// tells the player the click was not on one; either way disarms. Reached from
// ImagePieceMouseDownP for the first map click after Buy.
void buyAtClickedPiece(int32_t clicked);
