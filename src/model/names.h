#pragma once
// The words the player reads for the game's codes: unit names with their
// index, missions, orders, terrains, the spy report's type names, and this
// machine's player number.

#include "model/rules.h"

#include <cstdint>
#include <string>

// The type's name, "-" and the piece index: "Infantry-1234". Cities have no
// name here, so a city gives "-" and its index.
std::string GetUnitNameF(int32_t piece, OptionalType type = std::nullopt);
std::string GetMissionNameF(int32_t piece);
std::string GetOrdersNameF(int32_t piece);
std::string GetTerrainNameF(uint8_t terrain);
// "strength/maximum" as a description shows it: a strength knocked below 0
// (the piece is being removed) shows as 0; what is stored does not change.
std::string strengthText(int16_t strength, uint8_t maximum);
std::string GatherUnitTypeForSpyReportsF(uint8_t type);
// 1 on the hosting machine and in every one-player game, else 2.
uint8_t GetPlayerNumberF();
