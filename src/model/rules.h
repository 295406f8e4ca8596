#pragma once
// The rule numbers of every piece type and terrain: strength, speed, fuel,
// price, damage, range, cargo weight and capacity, sounds and movement cost.
// Some getters answer the same question with different numbers (carrier
// capacity, missile weight); each caller uses the getter meant for it.

#include <cstdint>
#include <optional>
#include <string>

// Filled by GatherPieceDataP: the rules of the last piece gathered, read by
// the caller straight after the call.
inline uint8_t gbytRange = 1;
inline uint8_t gbytMaxSpeed = 4;
inline uint8_t gbytMaxFuel = 1;
inline uint8_t gbytDamage = 2;
inline uint8_t gbytMaxStrength = 3;
inline int16_t gintMoveSound = 0;
inline int16_t gintAttackSound = 0;
inline std::string gstrUnitTypeName;

// Filled by GetUnitWeightP.
inline uint8_t gbytUnitWeight = 1;

// A type left out is read from the piece's Typ; a type given is taken as a
// number whatever its width, so an out-of-range code finds no row.
using OptionalType = std::optional<int32_t>;

uint8_t GetWeightF(uint8_t type);
void GetUnitWeightP(int32_t piece);
uint8_t GetMaxCapacityF(uint8_t type);
uint8_t GetCarryingCapacityF(int32_t piece, OptionalType type = std::nullopt);
uint8_t GetMaxStrengthF(int32_t piece, OptionalType type = std::nullopt);
uint8_t GetMaxSpeedF(int32_t piece, OptionalType type = std::nullopt);
uint8_t GetMaxFuelF(int32_t piece);
int16_t GetCostF(int32_t piece);
uint8_t GetTerrainMoveCostF(uint8_t terrain);
void GatherPieceDataP(int32_t piece);
