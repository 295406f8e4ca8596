/*
 * Pairs computer cities with the cities they should aim at, and measures a player's oil surplus.
 * buildCityPairTableP sizes the table to count+1 with slot 0 unused and fills pair 1. It hands
 * pairs 2 and 3 to AiCreateCityPairsP, which reads pair 1, so pair 1 must be set first. Each step
 * runs under its own guard: a failed step leaves its pair as it was, and later steps still run.
 */
#include "ai/city_pairs.h"

#include "ai/ai_state.h"
#include "ai/purchase_terms.h"
#include "ai/searches.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"

namespace {

CityPair& pairAt(size_t k) { return glngCityPairs.at(k); }

// The first city of the owner, outside the excluded ones, nearest from (closer
// than the map width); 0 when none.
int32_t nearestCityOf(uint8_t owner, int32_t from, int32_t excluded1, int32_t excluded2)
{
    int32_t best = gintMapColumns;
    int32_t chosen = 0;
    for (int32_t city = glngFirstCityIndex; city < firstUnitIndex(); ++city) {
        const PieceInfo& p = piece(city);
        if (p.Typ != Typ::City || p.Own != owner || city == excluded1 || city == excluded2)
            continue;
        const int32_t d = CheckDistanceF(from, city);
        if (d < best) {
            best = d;
            chosen = city;
        }
    }
    return chosen;
}

} // namespace

void buildCityPairTableP(uint8_t count, bool anyNeutral)
{
    guardP("AiComputerShouldBuyWhatP", [count, anyNeutral] {
        glngCityPairs.assign(size_t{count} + 1, CityPair{});
        // No pair at all when either side has no city left.
        if (count < 1)
            return;
        guardP("AiComputerShouldBuyWhatP", [] {
            CityPair& first = pairAt(1);
            first.computerCity = AiFindClosestThreatenedUnitF(Typ::City, Typ::City);
            first.targetCity = AiFindClosestUnitF(first.computerCity, Own::Green, Typ::City, gintMapColumns, 0);
        });
        if (anyNeutral)
            guardP("AiComputerShouldBuyWhatP", [] {
                CityPair& first = pairAt(1);
                const int32_t n = AiFindClosestUnitF(first.computerCity, Own::Neutral, Typ::NeutralCity,
                                                     gintMapColumns, 0);
                // A neutral city replaces the human one only when strictly nearer; at equal
                // distance the human city stays.
                if (isCityIndex(n) &&
                    CheckDistanceF(first.computerCity, n) < CheckDistanceF(first.computerCity, first.targetCity))
                    first.targetCity = n;
            });
        if (count > 1)
            AiCreateCityPairsP(count);
    });
}

void AiCreateCityPairsP(uint8_t count)
{
    guardP("AiCreateCityPairsP", [count] {
        // Targets are kept apart: pair 2 skips pair 1's target, and pair 3 skips both earlier
        // targets and starts from a computer city other than the first two. For any count above 3,
        // entries past 3 stay empty.
        const CityPair first = pairAt(1);
        CityPair& second = pairAt(2);
        second.computerCity = AiFindClosestUnitF(first.computerCity, Own::Red, Typ::City, gintMapColumns, 0);
        second.targetCity = nearestCityOf(Own::Green, second.computerCity, first.targetCity, 0);
        if (count == 2)
            return;
        CityPair& third = pairAt(3);
        third.computerCity = nearestCityOf(Own::Red, second.computerCity, first.computerCity, second.computerCity);
        third.targetCity = nearestCityOf(Own::Green, third.computerCity, first.targetCity, second.targetCity);
    });
}

int16_t AiOilSurplusF(uint8_t player)
{
    return guardF("AiOilSurplusF", int16_t{0}, [player] {
        // Both calls run only for what they leave behind; the city found is not used here.
        AiFindClosestThreatenedUnitF(Typ::City, Typ::NeutralCity);
        deriveAiPosture();
        int32_t users = 0;
        int32_t oil = 0;
        for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
            const PieceInfo& p = piece(i);
            if (p.Own != player)
                continue;
            const bool oilUser = (p.Typ >= Typ::Artillery && p.Typ <= Typ::Appache) ||
                                 (p.Typ >= Typ::Destroyer && p.Typ <= Typ::Battleship) || p.Typ == Typ::City;
            if (p.Alv && oilUser)
                ++users;
            if (p.Typ == Typ::OilRig)
                oil += p.Val;
        }
        // The surplus is five plus the oil rigs' summed Val, less the living cities and oil-using
        // units. Rigs worth 12 and 9 users give 5 + 12 - 9 = 8; a failed step gives 0.
        return checkedNarrow<int16_t>(5 + oil - users);
    });
}
