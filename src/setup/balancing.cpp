#include "setup/balancing.h"

#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "setup/setup_outputs.h"
#include "setup/world_generator_state.h"
#include "setup/world_generator_steps.h"

#include <algorithm>

namespace {

constexpr uint8_t kOil = Typ::WaterOil;
constexpr uint8_t kCity = Typ::NeutralCity;

// Totals are kept wider than the 16 bits the values have: many rich cities
// in one band of a large map would otherwise overflow them.
struct Group {
    int32_t total = 0;
    int32_t count = 0;
};

// Groups by band (0 inner, 1 outer), kind (0 oil, 1 city) and side (0 Green,
// 1 Red).
using Groups = Group[2][2][2];

int bandSlot(const BalanceItem& item) { return item.Band == gintBalanceInnerBand ? 0 : 1; }
int kindSlot(const BalanceItem& item) { return item.Kind == kOil ? 0 : 1; }
int sideSlot(const BalanceItem& item) { return item.Side == Own::Green ? 0 : 1; }

} // namespace

void BuildingMapEconomicBalancingGenerateP(int32_t ref, int16_t nearest, int16_t farthest, uint8_t kind,
                                           uint8_t side)
{
    guardP("BuildingMapEconomicBalancingGenerateP", [&] {
        const int32_t columns = gintMapColumns;
        const int32_t squares = columns * gintMapRows;
        const int32_t r0 = (ref - 1) / columns + 1;
        const int32_t c0 = ref - (r0 - 1) * columns;
        for (int32_t row = r0 - farthest; row <= r0 + farthest; ++row) {
            for (int32_t column = c0 - farthest; column <= c0 + farthest; ++column) {
                // A column off the edge names a square of the next or previous
                // row, which lies beyond the band and so drops out below.
                const int32_t s = (row - 1) * columns + column;
                if (s < 1 || s > squares)
                    continue;
                const int16_t distance = CheckDistanceF(ref, s);
                if (distance <= nearest || distance > farthest)
                    continue;
                const PieceInfo& square = piece(s);
                BalanceItem item;
                if (kind == kOil && (square.Typ == Typ::WaterOil || square.Typ == Typ::LandOil))
                    item = {s, kOil, side, farthest};
                else if (kind == kCity && square.OcT == OcT::City)
                    item = {square.OcI, kCity, side, farthest};
                else
                    continue;
                ++gintBalanceItemCount;
                gBalanceItems.resize(static_cast<size_t>(gintBalanceItemCount) + 1);
                gBalanceItems.at(static_cast<size_t>(gintBalanceItemCount)) = item;
            }
        }
    });
}

void BuildingMapEconomicBalancingP()
{
    guardP("BuildingMapEconomicBalancingP", [] {
        if (!gbolIsEconomicBalancingOn)
            return;
        gintBalanceInnerBand = static_cast<int16_t>(gintMapColumns / 4 - 1);
        gintBalanceOuterBand = static_cast<int16_t>(gintMapColumns / 2 - 1);
        // The bands are measured from the corner squares themselves.
        const int32_t green = world_generator::cornerSquare(GreenCapitalCorner, 1, 1);
        const int32_t red = world_generator::cornerSquare(RedCapitalCorner, 1, 1);

        gBalanceItems.assign(1, BalanceItem{});
        gintBalanceItemCount = 0;
        const int16_t inner = gintBalanceInnerBand;
        const int16_t outer = gintBalanceOuterBand;
        BuildingMapEconomicBalancingGenerateP(green, 0, inner, kOil, Own::Green);
        BuildingMapEconomicBalancingGenerateP(red, 0, inner, kOil, Own::Red);
        BuildingMapEconomicBalancingGenerateP(green, inner, outer, kOil, Own::Green);
        BuildingMapEconomicBalancingGenerateP(red, inner, outer, kOil, Own::Red);
        BuildingMapEconomicBalancingGenerateP(green, 0, inner, kCity, Own::Green);
        BuildingMapEconomicBalancingGenerateP(red, 0, inner, kCity, Own::Red);
        BuildingMapEconomicBalancingGenerateP(green, inner, outer, kCity, Own::Green);
        BuildingMapEconomicBalancingGenerateP(red, inner, outer, kCity, Own::Red);

        Groups groups{};
        for (int32_t i = 1; i <= gintBalanceItemCount; ++i) {
            const BalanceItem& item = gBalanceItems.at(static_cast<size_t>(i));
            Group& group = groups[bandSlot(item)][kindSlot(item)][sideSlot(item)];
            group.total += piece(item.PieceIndex).Val;
            ++group.count;
        }

        // Every raise comes from the totals before any value rose, so each
        // item of a poorer group gets the same raise whatever the list order.
        for (int32_t i = 1; i <= gintBalanceItemCount; ++i) {
            const BalanceItem& item = gBalanceItems.at(static_cast<size_t>(i));
            const auto& pair = groups[bandSlot(item)][kindSlot(item)];
            const Group& own = pair[sideSlot(item)];
            const Group& other = pair[1 - sideSlot(item)];
            PieceInfo& p = piece(item.PieceIndex);
            int32_t value = p.Val;
            if (own.total < other.total && own.count > 0)
                value += (other.total - own.total) / own.count;
            p.Val = static_cast<int16_t>(std::min<int32_t>(value, 999));
        }
    });
}
