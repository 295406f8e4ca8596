/*
 * Spends the computer's leftover money in a fixed order of stages: Nuclear Missiles for waiting
 * ICBM Subs first, then, while the balance clears scaled thresholds, capital Destroyers and
 * Tactical Missiles, cargo for waiting containers, the free battle group, Patriot engineers,
 * artillery, a random purchase, the smallest battle group's reinforcement and up to ten invasion
 * attempts. Each purchase goes through buy(), true when AiCoumpterBuyingF reports success, with
 * the new piece at glngLastUsedIndex. Helpers then set its Pat, its cargo strings (a container's
 * first character 'A', a carried unit's 'B') and its battle group membership in gWolfPacks.
 */
#include "ai/extra_money.h"

#include "ai/ai_state.h"
#include "ai/artillery_defence.h"
#include "ai/buy_unit.h"
#include "ai/counts.h"
#include "ai/engineer_purchases.h"
#include "ai/memory.h"
#include "ai/purchase_terms.h"
#include "ai/quick_paths.h"
#include "ai/searches.h"
#include "model/containers.h"
#include "model/money.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "turns/turn_state.h"

#include <initializer_list>
#include <string>

namespace {

constexpr const char* kName = "AiBuyForExtraMoneyP";

// Thresholds are base amounts passed through aiScaled; the test is strict, so a balance equal to
// the scaled amount already counts as enough.
bool moneyBelow(double baseAmount) { return glngPlayer2BankAccount < aiScaled(baseAmount); }

bool buy(uint8_t type, int32_t place, bool free = false, uint8_t ord = Ord::None, uint8_t mis = Mis::None,
         int32_t hnt = 0)
{
    return !AiCoumpterBuyingF(type, place, ord, mis, hnt, free);
}

void load(int32_t unit, int32_t container)
{
    piece(unit).Cry.assign(1, 'B');
    piece(container).Cry += cargoEntry(unit);
}

// Replaces the container's whole cargo string, so it is used only on a container just bought or
// found holding nothing.
void firstLoad(int32_t unit, int32_t container)
{
    piece(unit).Cry.assign(1, 'B');
    piece(container).Cry = "A" + cargoEntry(unit);
}

// A member follows the pack's leader through Pat, and the pack's members string, whose length
// reinforceSmallestPack takes as its size, gains its entry.
void joinPack(int32_t unit, int16_t pack)
{
    WolfPack& p = gWolfPacks.at(static_cast<size_t>(pack));
    piece(unit).Pat = p.leader;
    p.members += cargoEntry(unit);
}

int32_t nearestComputerCity(int32_t from) { return AiFindClosestUnitF(from, Own::Red, Typ::City, gintMapColumns, 0); }

// Each waiting, empty computer container of the types standing in a city,
// with that city; the units bought for them are not visited.
template <typename Visit>
void forEachWaitingContainer(std::initializer_list<uint8_t> types, Visit&& visit)
{
    const int32_t last = glngTotNumOfPieces;
    for (int32_t i = firstUnitIndex(); i <= last; ++i)
        guardP(kName, [&] {
            const PieceInfo& p = piece(i);
            bool typeWanted = false;
            for (uint8_t t : types)
                typeWanted = typeWanted || p.Typ == t;
            // A Cry longer than one character already holds cargo, so that container is passed
            // over.
            if (!typeWanted || p.Own != Own::Red || p.Mis != Mis::Waiting || p.Cry.size() > 1)
                return;
            const PieceInfo& square = piece(p.Loc);
            if (square.OcT == OcT::City)
                visit(i, square.OcI);
        });
}

// A Heavy Tank, Lite Tank or Infantry going aboard the troop carrier for the
// human capital.
void sendWithCarrier(int32_t unit, int32_t carrier)
{
    PieceInfo& p = piece(unit);
    p.Pat = carrier;
    p.Mis = Mis::Hunt;
    p.Ord = Ord::Destination;
    p.Des = piece(glngGreenCapital).Loc;
    p.Hnt = glngGreenCapital;
}

void freeBattleGroup()
{
    // Every purchase here passes free = true and is made at the computer city nearest pack 1's
    // leader.
    const int32_t c = nearestComputerCity(gWolfPacks.at(1).leader);
    int32_t transport = 0;
    int32_t carrier = 0;
    int32_t sub = 0;
    guardP(kName, [&] {
        if (buy(Typ::Destroyer, c, true))
            joinPack(glngLastUsedIndex, 1);
    });
    guardP(kName, [&] {
        if (buy(Typ::Submarine, c, true))
            joinPack(glngLastUsedIndex, 1);
    });
    guardP(kName, [&] {
        if (!buy(Typ::Transport, c, true))
            return;
        transport = glngLastUsedIndex;
        PieceInfo& t = piece(transport);
        t.Mis = Mis::Hunt;
        t.Ord = Ord::Destination;
        // The Transport's destination is a water landing spot for the human capital, not the
        // capital's own square.
        t.Des = AiFindWaterLandingSpotF(transport, glngGreenCapital);
        t.Hnt = glngGreenCapital;
    });
    if (transport != 0) {
        bool first = true;
        for (uint8_t type : {Typ::HeavyTank, Typ::LiteTank, Typ::Infantry})
            guardP(kName, [&] {
                if (!buy(type, c, true))
                    return;
                const int32_t unit = glngLastUsedIndex;
                if (first)
                    firstLoad(unit, transport);
                else
                    load(unit, transport);
                // first clears only after a successful purchase: if the Heavy Tank is not bought,
                // the Lite Tank is the one that starts the cargo string.
                first = false;
                sendWithCarrier(unit, transport);
            });
    }
    guardP(kName, [&] {
        if (!buy(Typ::AircraftCarrier, c, true))
            return;
        carrier = glngLastUsedIndex;
        joinPack(carrier, 1);
    });
    if (carrier != 0) {
        guardP(kName, [&] {
            if (!buy(Typ::Fighter, c, true))
                return;
            firstLoad(glngLastUsedIndex, carrier);
            piece(glngLastUsedIndex).Pat = carrier;
        });
        guardP(kName, [&] {
            if (!buy(Typ::Bomber, c, true))
                return;
            load(glngLastUsedIndex, carrier);
            piece(glngLastUsedIndex).Pat = carrier;
        });
    }
    guardP(kName, [&] {
        if (!buy(Typ::IcbmSub, c, true))
            return;
        sub = glngLastUsedIndex;
        joinPack(sub, 1);
    });
    // The three Tactical Missiles join pack 1 and are listed as the sub's cargo.
    if (sub != 0)
        for (int k = 0; k < 3; ++k)
            guardP(kName, [&] {
                if (!buy(Typ::TacticalMissile, c, true))
                    return;
                joinPack(glngLastUsedIndex, 1);
                load(glngLastUsedIndex, sub);
            });
    guardP(kName, [] {
        PieceInfo& leader = piece(gWolfPacks.at(1).leader);
        leader.Mis = Mis::Hunt;
        leader.Ord = Ord::Destination;
        leader.Des = piece(glngGreenCapital).Loc;
        leader.Hnt = glngGreenCapital;
    });
    guardP(kName, [] {
        // A flat charge for the whole group, whatever the balance.
        glngPlayer2BankAccount = checkedNarrow<int32_t>(int64_t{glngPlayer2BankAccount} - 5000);
        deskDisplay().setLabel("lblPlayer2Funds", std::to_string(glngPlayer2BankAccount));
    });
}

// A plane or missile for the first city lacking one, else a random city.
void defenderForACity(uint8_t type)
{
    int32_t c = AiFindCityToDefendF(type);
    // A value outside the city range falls back to a random computer city.
    if (!isCityIndex(c))
        c = AiFindRandomUnitF(glngRedCapital, Own::Red, Typ::City, gintMapColumns);
    if (buy(type, c))
        piece(glngLastUsedIndex).Pat = c;
}

void randomPurchase()
{
    // Draws of 30 or less try a Heavy Bomber, up to 50 a Bomber, up to 70 a Fighter, up to 85 a
    // Tactical Missile for a city, and the rest a Tactical Missile at a random city pair's
    // computer city.
    const int32_t r = aiDrawOneTo(100);
    if (r <= 30) {
        // The threat distance is reset to -1 before the search and read after it; only a city less
        // than 31 away gets the Heavy Bomber.
        gintAiThreatDistance = -1;
        const int32_t c = AiFindClosestThreatenedUnitF(Typ::City, Typ::City);
        if (isCityIndex(c) && gintAiThreatDistance < 31 && buy(Typ::HeavyBomber, c))
            piece(glngLastUsedIndex).Pat = c;
    } else if (r <= 50) {
        defenderForACity(Typ::Bomber);
    } else if (r <= 70) {
        defenderForACity(Typ::Fighter);
    } else if (r <= 85) {
        defenderForACity(Typ::TacticalMissile);
    } else {
        // Entry 0 of glngCityPairs is unused, so a table holding only that entry buys nothing.
        const auto pairs = static_cast<int32_t>(glngCityPairs.size()) - 1;
        if (pairs < 1)
            return;
        const int32_t k = aiDrawOneTo(pairs);
        buy(Typ::TacticalMissile, glngCityPairs.at(static_cast<size_t>(k)).computerCity);
    }
}

// An ICBM Sub for the pack with as many Tactical Missiles aboard; whether it was bought.
bool packSubWithMissiles(int16_t pack, int missiles)
{
    const int32_t c = nearestComputerCity(gWolfPacks.at(static_cast<size_t>(pack)).leader);
    if (!buy(Typ::IcbmSub, c))
        return false;
    const int32_t sub = glngLastUsedIndex;
    joinPack(sub, pack);
    for (int k = 0; k < missiles; ++k)
        guardP(kName, [&] {
            if (!buy(Typ::TacticalMissile, c))
                return;
            joinPack(glngLastUsedIndex, pack);
            load(glngLastUsedIndex, sub);
        });
    return true;
}

void reinforceSmallestPack()
{
    // Pack 1 is the default and the strict comparison keeps the lower index on a tie, so with
    // member strings of lengths 8, 6 and 6, pack 2 is chosen.
    int16_t j = 1;
    for (int16_t p = 2; p <= gintWolfPackCount; ++p)
        if (gWolfPacks.at(static_cast<size_t>(p)).members.size() < gWolfPacks.at(static_cast<size_t>(j)).members.size())
            j = p;
    const auto pack = checkedNarrow<uint8_t>(j);
    const int32_t leader = gWolfPacks.at(static_cast<size_t>(j)).leader;
    guardP(kName, [&] {
        if (!moneyBelow(1600) && AiWolfCountOfTypeInPackF(pack, Typ::Destroyer) == 0 &&
            buy(Typ::Destroyer, nearestComputerCity(leader)))
            joinPack(glngLastUsedIndex, j);
    });
    guardP(kName, [&] {
        if (!moneyBelow(1800) && AiWolfCountOfTypeInPackF(pack, Typ::Submarine) == 0 &&
            buy(Typ::Submarine, nearestComputerCity(leader)))
            joinPack(glngLastUsedIndex, j);
    });
    // The 3-missile sub needs 5600 scaled; when that fails, a 4400 balance still buys one with 2
    // missiles, and since moneyBelow is read again after each purchase, earlier buys here can push
    // the balance under either mark.
    bool subBought = false;
    guardP(kName, [&] {
        if (!moneyBelow(5600) && AiWolfCountOfTypeInPackF(pack, Typ::IcbmSub) == 0)
            subBought = packSubWithMissiles(j, 3);
    });
    guardP(kName, [&] {
        if (!subBought && !moneyBelow(4400) && AiWolfCountOfTypeInPackF(pack, Typ::IcbmSub) == 0)
            packSubWithMissiles(j, 2);
    });
}

void invasionAttempt()
{
    const int32_t c = AiFindRandomUnitF(glngGreenCapital, Own::Red, Typ::City, gintMapColumns);
    // Gives up unless a water path links the chosen city and the red capital.
    if (c == 0 || !AiFindPathWaterQuicklyF(c, glngRedCapital))
        return;
    const uint8_t type = aiDrawOneTo(100) <= 25 ? Typ::Transport : Typ::InvasionCraft;
    if (!buy(type, c, false, Ord::Destination, Mis::Hunt, glngGreenCapital))
        return;
    const int32_t container = glngLastUsedIndex;
    // After purchase, the container's destination becomes a water landing spot for the human
    // capital, while the tanks aboard are given the capital's own square.
    piece(container).Des = AiFindWaterLandingSpotF(container, glngGreenCapital);
    for (uint8_t tank : {Typ::HeavyTank, Typ::LiteTank})
        guardP(kName, [&] {
            // The tanks take the HullUp mission, which AiComputerTurnP excludes from moving on
            // orders.
            if (!buy(tank, c, false, Ord::Destination, Mis::HullUp, glngGreenCapital))
                return;
            load(glngLastUsedIndex, container);
            piece(glngLastUsedIndex).Des = piece(glngGreenCapital).Loc;
        });
}

} // namespace

void AiBuyForExtraMoneyP()
{
    guardP(kName, [] {
        // Nuclear Missiles for waiting ICBM Subs come before any money check.
        forEachWaitingContainer({Typ::IcbmSub}, [](int32_t sub, int32_t city) {
            if (buy(Typ::NuclearMissile, city))
                firstLoad(glngLastUsedIndex, sub);
        });
        if (moneyBelow(1600))
            return;
        guardP(kName, [] {
            if (AiCountOfTypeDefendingCityF(Typ::Destroyer, Own::Red, glngRedCapital) < 2 &&
                buy(Typ::Destroyer, glngRedCapital))
                piece(glngLastUsedIndex).Pat = glngRedCapital;
        });
        if (moneyBelow(1200))
            return;
        guardP(kName, [] {
            if (AiCountOfTypeDefendingCityF(Typ::TacticalMissile, Own::Red, glngRedCapital) < 2 &&
                buy(Typ::TacticalMissile, glngRedCapital))
                piece(glngLastUsedIndex).Pat = glngRedCapital;
        });
        // A waiting Transport Chopper's city gets a Lite Tank, which is bought but not boarded
        // here.
        forEachWaitingContainer({Typ::TransportChopper}, [](int32_t, int32_t city) { buy(Typ::LiteTank, city); });
        forEachWaitingContainer({Typ::Transport, Typ::InvasionCraft}, [](int32_t container, int32_t city) {
            if (buy(Typ::HeavyTank, city))
                firstLoad(glngLastUsedIndex, container);
        });
        if (gintWolfPackCount > 0 && !gbolAiWolfPackBuying) {
            // A plain amount: the group itself is charged at a flat 5000.
            if (glngPlayer2BankAccount < 1000)
                return;
            // The flag is set before the group is bought, so the free battle group comes at most
            // once while the flag stays set.
            gbolAiWolfPackBuying = true;
            freeBattleGroup();
        }
        guardP(kName, [] {
            // Patriot engineers are bought only once the human side owns a Nuclear or Tactical
            // Missile.
            if (AiCountOfThisTypeF(Typ::NuclearMissile, Own::Green) > 0 ||
                AiCountOfThisTypeF(Typ::TacticalMissile, Own::Green) > 0)
                AiBuyEngineerForPatriotsP();
        });
        guardP(kName, [] {
            if (gintDayNumber % 2 == 0)
                AiBuyArtilleryForDefenseP();
        });
        guardP(kName, [] { randomPurchase(); });
        if (gintWolfPackCount > 0)
            guardP(kName, [] { reinforceSmallestPack(); });
        // At most ten attempts, any of which may buy nothing; the loop ends early once the balance
        // drops below the scaled 3960.
        for (int n = 1; n <= 10 && !moneyBelow(3960); ++n)
            guardP(kName, [] { invasionAttempt(); });
    });
}
