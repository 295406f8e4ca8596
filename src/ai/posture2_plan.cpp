/*
 * Plans the computer's purchases when gbytAiPosture is not 1. It counts pieces into the caller's
 * PurchaseCounts and buys an engineer for oil rigs. On a schedule it also buys a loaded invasion
 * carrier, and it answers the human's nuclear subs with Destroyers. Every third day it buys along
 * one or two of the city pairs that buildCityPairTableP lays out, and it ends with
 * AiBuyForExtraMoneyP. Most steps run under their own guardP, so a failure there skips only that
 * step.
 */
#include "ai/posture2_plan.h"

#include "ai/ai_state.h"
#include "ai/buy_unit.h"
#include "ai/city_pairs.h"
#include "ai/counts.h"
#include "ai/engineer_purchases.h"
#include "ai/extra_money.h"
#include "ai/path_purchases.h"
#include "ai/purchase_terms.h"
#include "ai/quick_paths.h"
#include "ai/searches.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/int_div.h"
#include "turns/turn_state.h"

#include <algorithm>

namespace {

constexpr const char* kName = "AiComputerShouldBuyWhatP";

// Returns the number of Neutral Cities.
int16_t countForPosture2(PurchaseCounts& counts)
{
    // The counts start from zero each turn. neutrals counts every Neutral City piece, alive or
    // not, and decides buildCityPairTableP's second argument.
    counts = PurchaseCounts{};
    int16_t neutrals = 0;
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (p.Typ == Typ::NeutralCity)
            ++neutrals;
        if (p.Own == Own::Red && p.Alv) {
            countOwnForPurchases(p, counts);
        } else if (p.Own == Own::Green && p.Alv) {
            if (p.Typ == Typ::City)
                ++counts.enemy[p.Typ];
            else
                countEnemyAtSeaForPurchases(p, i, counts);
        }
    }
    return neutrals;
}

// The invasion force of the calendar: a carrier with a Heavy and a Lite Tank
// aboard, bought in a city by the water that joins the computer's capital.
void invasionCarrier()
{
    // One carrier is due per period of half the map's columns in days. With 100 columns the period
    // is 50, so on day 150 the quotient 3 exceeds a count of 2 and one is bought.
    const int period = intDiv(gintMapColumns * 15, 30);
    if (intDiv(gintDayNumber, period) <= gintAiTransportsBought)
        return;
    // A random computer city within a map's width of the Green capital. It must also have a water
    // path to the Red capital; otherwise nothing is bought and the count stays.
    const int32_t c = AiFindRandomUnitF(glngGreenCapital, Own::Red, Typ::City, gintMapColumns);
    if (c == 0 || !AiFindPathWaterQuicklyF(c, glngRedCapital))
        return;
    // The count goes up before buying, so a failed purchase still uses up this period's carrier.
    ++gintAiTransportsBought;
    // One carrier in four is an Invasion Craft (draws 1 to 25 of 100).
    const uint8_t type = aiDrawOneTo(100) <= 25 ? Typ::InvasionCraft : Typ::Transport;
    int32_t carrier = 0;
    // AiCoumpterBuyingF returns false on success, and glngLastUsedIndex then names the new piece.
    // The carrier heads for the water square nearest the Green capital.
    if (!AiCoumpterBuyingF(type, c, Ord::Destination, Mis::Hunt, glngGreenCapital, true)) {
        carrier = glngLastUsedIndex;
        piece(carrier).Des = AiFindWaterLandingSpotF(carrier, glngGreenCapital);
    }
    // Both tanks are bought whatever happened to the carrier; only a bought carrier gets them in
    // its cargo.
    for (uint8_t tank : {Typ::HeavyTank, Typ::LiteTank})
        guardP(kName, [&] {
            if (AiCoumpterBuyingF(tank, c, Ord::Destination, Mis::HullUp, glngGreenCapital, true))
                return;
            const int32_t unit = glngLastUsedIndex;
            piece(unit).Cry.assign(1, 'B');
            piece(unit).Des = piece(glngGreenCapital).Loc;
            if (carrier != 0)
                piece(carrier).Cry += cargoEntry(unit);
        });
}

struct PairsToServe {
    int32_t count = 1;
    int32_t first = 1;
    int32_t second = 2;
};

PairsToServe choosePairs(int32_t pairs)
{
    PairsToServe s;
    // chance is a percentage. With 100 columns it is 32, so two pairs are served 32 times in 100,
    // and more often on wider maps.
    const int chance = intDiv(gintMapColumns * 3.2, 10);
    if (aiDrawOneTo(100) <= chance)
        s.count = 2;
    // With no pairs count becomes 0, and the caller buys nothing along routes.
    s.count = std::min(s.count, pairs);
    const int32_t draw = aiDrawOneTo(100);
    if (s.count == 1) {
        // For one pair, draws 1-65 pick pair 1, 66-89 pair 2 and 90-100 pair 3, never beyond the
        // pairs built. For two pairs, pair 1 is served with pair 2, or 35 times in 100 with pair
        // 3.
        s.first = draw <= 65 ? 1 : draw <= 89 ? 2 : 3;
        s.first = std::min(s.first, pairs);
    } else {
        s.second = draw <= 65 ? 2 : 3;
        if (s.second > pairs)
            s.second = 2;
    }
    return s;
}

bool hasRoom(uint8_t type, int32_t city, int room)
{
    const int32_t k = AiIsThisTypeInThisCityF(type, city);
    // True only for a unit index of that carrier type in the city whose load weighs less than
    // room.
    return k >= firstUnitIndex() && GetWeightInContainerF(k) < room;
}

enum class Route { Land, Air, Water, WaterLand };

Route chooseRoute(int32_t a, int32_t b)
{
    // kinds is a bit set: 1 for a land path, 2 for flying range of 14 squares or less, 4 for a
    // water path. 7 means all three.
    int kinds = 0;
    if (AiFindPathLandQuicklyF(a, b))
        kinds += 1;
    if (CheckDistanceF(a, b) <= 14)
        kinds += 2;
    if (AiFindPathWaterQuicklyF(a, b))
        kinds += 4;
    if (kinds == 6) {
        // A carrier already in the city with room goes; a ship before a chopper.
        if (hasRoom(Typ::TransportChopper, a, 3))
            kinds = 2;
        if (hasRoom(Typ::Transport, a, 8))
            kinds = 4;
        else if (hasRoom(Typ::InvasionCraft, a, 16))
            kinds = 4;
    }
    const int d = CheckDistanceF(a, b);
    switch (kinds) {
    // No route of any kind: a mixed water and land purchase.
    case 0:
        return Route::WaterLand;
    case 1:
        return Route::Land;
    case 2:
        return Route::Air;
    case 3: {
        // Land against air by distance. At d 5, p is 5, so land wins half the time; at d 2 it wins
        // 8 times in 10.
        const int p = d > 6 ? 4 : d > 4 ? 5 : d > 2 ? 7 : 8;
        return aiDrawOneTo(10) <= p ? Route::Land : Route::Air;
    }
    case 4:
        return Route::Water;
    case 5: {
        // Land against water: land wins 3 in 10 beyond 9 squares, rising to 8 in 10 within 3.
        const int p = d > 9 ? 3 : d > 7 ? 4 : d > 5 ? 5 : d > 3 ? 7 : 8;
        return aiDrawOneTo(10) <= p ? Route::Land : Route::Water;
    }
    case 6:
        return aiDrawOneTo(10) <= 5 ? Route::Water : Route::Air;
    // All three routes. At d 3 or less it is land 7, air 2, water 1 in 10; from 4 to 8 it is land
    // 4, air 3, water 3; further out it is land 2, air 4, water 4.
    default: {
        const int r = aiDrawOneTo(10);
        const int landTo = d <= 3 ? 7 : d <= 8 ? 4 : 2;
        const int airTo = d <= 3 ? 9 : d <= 8 ? 7 : 6;
        return r <= landTo ? Route::Land : r <= airTo ? Route::Air : Route::Water;
    }
    }
}

void buyAlongRoute(const CityPair& pair)
{
    const int32_t a = pair.computerCity;
    const int32_t b = pair.targetCity;
    switch (chooseRoute(a, b)) {
    case Route::Land:
        AiBuyForLandPathP(a, b);
        break;
    case Route::Air:
        AiBuyForAirPathP(a, b);
        break;
    case Route::Water:
        AiBuyForWaterPathP(a, b);
        break;
    case Route::WaterLand:
        AiBuyForWaterLandPathP(a, b);
        break;
    }
}

} // namespace

void AiPosture2PurchasePlanP(PurchaseCounts& counts)
{
    guardP(kName, [&counts] {
        int16_t neutrals = 0;
        guardP(kName, [&] { neutrals = countForPosture2(counts); });
        AiBuyEngineerForOilRigsP();
        guardP(kName, [] { invasionCarrier(); });

        // One Destroyer per two nuclear-armed human ICBM Subs: 3 such subs and 1 Destroyer buy a
        // second.
        if (2 * counts.own[Typ::Destroyer] < counts.nukeSubs) {
            // Without the money for a Destroyer nothing else is planned this turn.
            if (aiScaled(1600) > glngPlayer2BankAccount)
                return;
            // On success the new Destroyer patrols the Red capital.
            if (!AiCoumpterBuyingF(Typ::Destroyer, glngRedCapital, Ord::None, Mis::None, 0, false))
                piece(glngLastUsedIndex).Pat = glngRedCapital;
        }

        // Up to three pairs, and no more than either side has cities; a side without cities gives
        // 0.
        const auto pairs = static_cast<uint8_t>(
            std::max<int>(0, std::min({3, int{counts.own[Typ::City]}, int{counts.enemy[Typ::City]}})));
        buildCityPairTableP(pairs, neutrals > 0);
        PairsToServe serve;
        guardP(kName, [&] { serve = choosePairs(pairs); });
        // Route purchases happen only on days divisible by 3.
        if (gintDayNumber % 3 == 0)
            for (int32_t k = 1; k <= serve.count; ++k)
                guardP(kName, [&] {
                    buyAlongRoute(glngCityPairs.at(static_cast<size_t>(k == 1 ? serve.first : serve.second)));
                });
        AiBuyForExtraMoneyP();
    });
}
