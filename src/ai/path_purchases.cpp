#include "ai/path_purchases.h"

#include "ai/buy_unit.h"
#include "ai/counts.h"
#include "ai/loading.h"
#include "ai/purchase_terms.h"
#include "ai/searches.h"
#include "model/containers.h"
#include "model/money.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kChopperRoom = 3;
constexpr int kTransportRoom = 8;

// Every unit on the route is bought in the computer city and hunts the enemy city.
bool buyForRoute(uint8_t type, int32_t cpuCity, uint8_t ord, uint8_t mis, int32_t enemyCity)
{
    return AiCoumpterBuyingF(type, cpuCity, ord, mis, enemyCity, false);
}

struct Troop {
    uint8_t type;
    int leastRoom;
};

// Troops bought straight into the container while it has room for each.
void buyTroopsInto(int32_t container, int capacity, const std::vector<Troop>& troops, int32_t cpuCity,
                   int32_t enemyCity, const char* procedure)
{
    for (const Troop& troop : troops)
        guardP(procedure, [&] {
            if (capacity - GetWeightInContainerF(container) < troop.leastRoom)
                return;
            if (buyForRoute(troop.type, cpuCity, Ord::Destination, Mis::HullUp, enemyCity))
                return;
            PieceInfo& unit = piece(glngLastUsedIndex);
            unit.Cry = "B";
            unit.Des = piece(enemyCity).Loc;
            PieceInfo& carrier = piece(container);
            carrier.Cry = "A" + (carrier.Cry + cargoEntry(glngLastUsedIndex)).substr(1);
        });
}

void sendAfterEnemyCity(int32_t container, int32_t enemyCity)
{
    PieceInfo& p = piece(container);
    p.Mis = Mis::Hunt;
    p.Ord = Ord::Destination;
    p.Hnt = enemyCity;
}

// The computer's containers of the type on the city's square that the route may
// take, as they stand before any troop is bought.
std::vector<int32_t> containersInCity(uint8_t type, int32_t cpuCity, bool skipOilBuilders)
{
    std::vector<int32_t> found;
    const int32_t last = glngTotNumOfPieces;
    for (int32_t k = firstUnitIndex(); k <= last; ++k) {
        const PieceInfo& p = piece(k);
        if (p.Typ == type && p.Own == Own::Red && p.Loc == piece(cpuCity).Loc &&
            !(skipOilBuilders && p.Mis == Mis::BuildRigs))
            found.push_back(k);
    }
    return found;
}

// A spot next to the enemy city the container unloads on; kept as it was when
// none is free.
void headForLandingSpot(int32_t container, int32_t enemyCity)
{
    const int32_t spot = AiFindLandingSpotF(enemyCity, container);
    if (spot != 0)
        piece(container).Des = piece(spot).Loc;
}

// How one kind of container serves a route: its type and room, whether
// those building oil rigs stay out of it, what boards it before it sails and
// the troops bought into it.
struct CarrierRoute {
    uint8_t type;
    int capacity;
    bool skipOilBuilders;
    void (*board)(int32_t);
    std::vector<Troop> troops;
};

// One container of the kind is bought when the computer city has none; each
// there is boarded, sent after the enemy city by way of a landing spot and
// filled up with troops.
void buyForCarrierRoute(const char* procedure, const CarrierRoute& route, int32_t cpuCity, int32_t enemyCity)
{
    guardP(procedure, [&] {
        if (AiIsThisTypeInThisCityF(route.type, cpuCity) == 0)
            buyForRoute(route.type, cpuCity, Ord::Destination, Mis::Hunt, enemyCity);
        for (int32_t k : containersInCity(route.type, cpuCity, route.skipOilBuilders))
            guardP(procedure, [&] {
                route.board(k);
                sendAfterEnemyCity(k, enemyCity);
                headForLandingSpot(k, enemyCity);
                AiPutUnitsOnChoppersP(k);
                buyTroopsInto(k, route.capacity, route.troops, cpuCity, enemyCity, procedure);
            });
    });
}

} // namespace

void AiBuyForLandPathP(int32_t cpuCity, int32_t enemyCity)
{
    for (uint8_t type : {Typ::HeavyTank, Typ::LiteTank, Typ::Infantry})
        guardP("AiBuyForLandPathP", [&] {
            if (!buyForRoute(type, cpuCity, Ord::Destination, Mis::Hunt, enemyCity))
                piece(glngLastUsedIndex).Des = piece(enemyCity).Loc;
        });
}

void AiBuyForAirPathP(int32_t cpuCity, int32_t enemyCity)
{
    buyForCarrierRoute("AiBuyForAirPathP",
                       {Typ::TransportChopper, kChopperRoom, false, AiPutUnitsOnChoppersP,
                        {{Typ::LiteTank, 2}, {Typ::Infantry, 1}}},
                       cpuCity, enemyCity);
}

void AiBuyForWaterPathP(int32_t cpuCity, int32_t enemyCity)
{
    buyForCarrierRoute("AiBuyForWaterPathP",
                       {Typ::Transport, kTransportRoom, true, AiPutUnitsOnTransportsP,
                        {{Typ::HeavyTank, 4}, {Typ::LiteTank, 2}}},
                       cpuCity, enemyCity);
}

void AiBuyForWaterLandPathP(int32_t cpuCity, int32_t enemyCity)
{
    guardP("AiBuyForWaterLandPathP", [&] {
        const uint8_t enemyOwner = piece(enemyCity).Own;
        double price = 0;
        if (enemyOwner == Own::Neutral)
            price = std::nearbyint(aiScaled(1260));
        else if (enemyOwner == Own::Green)
            price = std::nearbyint(aiScaled(1600));

        bool needed = true;
        for (int32_t t : AiIsThisTypeInThisCityArrayF(Typ::Transport, cpuCity))
            if (t != 0 && piece(t).Alv && piece(t).Mis != Mis::BuildRigs)
                needed = false;
        if (needed)
            buyForRoute(Typ::Transport, cpuCity, Ord::Destination, Mis::Hunt, enemyCity);
        if (glngPlayer2BankAccount < price)
            return;

        const std::vector<Troop> troops = enemyOwner == Own::Green
                                              ? std::vector<Troop>{{Typ::HeavyTank, 4}, {Typ::Infantry, 1},
                                                                   {Typ::LiteTank, 2}}
                                              : std::vector<Troop>{{Typ::LiteTank, 2}, {Typ::Infantry, 1}};
        for (int32_t t : containersInCity(Typ::Transport, cpuCity, true))
            guardP("AiBuyForWaterLandPathP", [&] {
                sendAfterEnemyCity(t, enemyCity);
                piece(t).Des = AiFindWaterLandingSpotF(t, enemyCity);
                AiPutUnitsOnTransportsP(t);
                buyTroopsInto(t, kTransportRoom, troops, cpuCity, enemyCity, "AiBuyForWaterLandPathP");
            });
    });
}
