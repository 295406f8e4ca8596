#pragma once
// Economic and oil balancing of a generated world: in two distance bands
// around each capital's corner, the poorer side's oil fields and cities are
// raised until its total almost equals the richer side's.

#include <cstdint>
#include <vector>

struct BalanceItem {
    // The oil square itself, or the city standing on the square.
    int32_t PieceIndex = 0;
    // Typ::WaterOil for any oil field, Typ::NeutralCity for any city.
    uint8_t Kind = 0;
    // The side whose corner the distance was measured from, not the owner.
    uint8_t Side = 0;
    // The farthest distance of the item's band.
    int16_t Band = 0;
};

// Farthest distances of the inner and outer band from a corner square.
inline int16_t gintBalanceInnerBand = 0;
inline int16_t gintBalanceOuterBand = 0;
// Entries 1 to gintBalanceItemCount (entry 0 unused); kept after the pass.
inline std::vector<BalanceItem> gBalanceItems;
inline int16_t gintBalanceItemCount = 0;

// Lists the pieces of one kind whose distance from ref is above nearest and
// at most farthest.
void BuildingMapEconomicBalancingGenerateP(int32_t ref, int16_t nearest, int16_t farthest, uint8_t kind,
                                           uint8_t side);
// The balancing pass; does nothing while the option is off.
void BuildingMapEconomicBalancingP();
