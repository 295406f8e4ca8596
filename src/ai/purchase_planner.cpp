/*
 * Decides the computer's purchases at the start of its turn. AiComputerShouldBuyWhatP first
 * refreshes packs and choppers and stops if the piece array is full. It then makes the calendar
 * purchases, tops up oil building and hunts the human ICBM Sub named by glngGuiltyNukeSub. Next it
 * runs the posture 1 option loop or the posture 2 plan; both fill one PurchaseCounts, which
 * bonusPurchases reads last. Every purchase goes through AiCoumpterBuyingF, and glngLastUsedIndex
 * names the new piece afterwards.
 */
#include "ai/purchase_planner.h"

#include "ai/ai_state.h"
#include "ai/artillery_defence.h"
#include "ai/bookkeeping.h"
#include "ai/buy_unit.h"
#include "ai/city_pairs.h"
#include "ai/counts.h"
#include "ai/engineer_purchases.h"
#include "ai/posture2_plan.h"
#include "ai/purchase_terms.h"
#include "ai/searches.h"
#include "display/map_display.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/int_div.h"
#include "setup/setup_outputs.h"
#include "turns/turn_state.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* kName = "AiComputerShouldBuyWhatP";

// Turns AiCoumpterBuyingF's false-on-success result into true when the piece was bought.
bool bought(uint8_t type, int32_t place, uint8_t ord, uint8_t mis, int32_t hnt, bool free)
{
    return !AiCoumpterBuyingF(type, place, ord, mis, hnt, free);
}

void countForPosture1(PurchaseCounts& counts)
{
    // Posture 1 counts only alive pieces. Its own Engineers count only while not building rigs, so
    // rig builders don't hold back new engineers.
    counts = PurchaseCounts{};
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (!p.Alv)
            continue;
        if (p.Own == Own::Red) {
            if (p.Typ == Typ::Engineer) {
                if (p.Mis != Mis::BuildRigs)
                    ++counts.own[p.Typ];
            } else {
                countOwnForPurchases(p, counts);
            }
        } else if (p.Own == Own::Green) {
            // Human missiles and carriers are counted outright; the other human pieces go to the
            // shared sea count.
            switch (p.Typ) {
            case Typ::TacticalMissile:
            case Typ::NuclearMissile:
            case Typ::Transport:
            case Typ::InvasionCraft:
                ++counts.enemy[p.Typ];
                break;
            default:
                countEnemyAtSeaForPurchases(p, i, counts);
                break;
            }
        }
    }
}

void dayTwoGift()
{
    int32_t carrier = 0;
    // A free Transport on the BuildRigs mission, remembered as the computer's building transport.
    if (bought(Typ::Transport, glngRedCapital, Ord::None, Mis::BuildRigs, 0, true)) {
        carrier = glngLastUsedIndex;
        glngAiBuildingTransport = carrier;
    }
    // The engineer rides in the gift Transport but is paid for.
    if (carrier != 0 && bought(Typ::Engineer, glngRedCapital, Ord::None, Mis::BuildRigs, 0, true)) {
        const int32_t engineer = glngLastUsedIndex;
        piece(engineer).Cry.assign(1, 'B');
        piece(carrier).Cry = "A" + cargoEntry(engineer);
        // The engineer is bought with free set. Then 550 at the computer's prices is taken from
        // the bank by hand, rounded to the nearest whole and narrowed back to 32 bits.
        glngPlayer2BankAccount = checkedNarrow<int32_t>(
            static_cast<int64_t>(std::nearbyint(static_cast<double>(glngPlayer2BankAccount) - aiScaled(550))));
    }
}

// The free Destroyer after the human ICBM Sub whose load shrank, unless one
// hunts it already. Only while that sub lives on as the human's ICBM Sub: the
// index may since have died or been reused, and a Destroyer per turn would
// follow.
void hunterForGuiltySub()
{
    const int32_t sub = glngGuiltyNukeSub;
    // An index outside the unit range names no sub and is ignored.
    if (sub < firstUnitIndex() || sub > glngTotNumOfPieces)
        return;
    const PieceInfo& target = piece(sub);
    if (!target.Alv || target.Own != Own::Green || target.Typ != Typ::IcbmSub)
        return;
    // A Red Destroyer whose Hnt is already this sub blocks a new one.
    for (int32_t i = firstUnitIndex(); i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (p.Own == Own::Red && p.Typ == Typ::Destroyer && p.Hnt == sub)
            return;
    }
    bought(Typ::Destroyer, glngRedCapital, Ord::Destination, Mis::Hunt, sub, true);
}

void tanksForWaitingChoppers()
{
    // The number of waiting choppers that get a tank is the bank over 810, times the cost factor,
    // floored: 4000 with factor 1 gives 4.
    const auto limit = static_cast<int32_t>(
        std::floor(static_cast<double>(glngPlayer2BankAccount) / 810.0 * static_cast<double>(gsngCpuCostFactor)));
    int32_t handled = 0;
    // last is fixed first, so tanks bought inside the loop are not scanned.
    const int32_t last = glngTotNumOfPieces;
    for (int32_t i = firstUnitIndex(); i <= last; ++i) {
        PieceInfo& p = piece(i);
        if (p.Own != Own::Red || !p.Alv || p.Typ != Typ::TransportChopper || p.Mis != Mis::Waiting ||
            piece(p.Loc).OcT != OcT::City)
            continue;
        // The count and the mission change happen whether or not the tank is bought. Because the
        // limit check follows them, a limit of 0 still serves one chopper.
        ++handled;
        p.Mis = Mis::None;
        guardP(kName, [i] {
            // The tank can board and fly in this very turn.
            if (bought(Typ::LiteTank, i, Ord::None, Mis::None, 0, false))
                piece(glngLastUsedIndex).Spd = 4;
        });
        if (handled >= limit)
            return;
    }
}

// One buying option of posture 1; False when the money for the Destroyer
// the human's nuclear subs call for is missing, which ends the options.
bool posture1Option(int16_t n, PurchaseCounts& counts, double& moneyFloor)
{
    // Counts are redone for each option because the previous option's purchases changed them.
    countForPosture1(counts);
    const auto& own = counts.own;
    // The floor is the price of the option's chopper-or-tank purchase: 1800 when a chopper is due,
    // 810 when a tank is. The loop stops once the bank drops below it.
    moneyFloor = std::nearbyint(own[Typ::TransportChopper] <= own[Typ::LiteTank] ? aiScaled(1800) : aiScaled(810));
    guardP(kName, [&] {
        // An engineer is bought only when engineers trail both choppers and tanks.
        if (own[Typ::Engineer] < own[Typ::TransportChopper] && own[Typ::Engineer] < own[Typ::LiteTank])
            AiBuyEngineerForOilRigsP();
    });
    guardP(kName, [&] {
        const int32_t draw = aiDrawOneTo(100);
        // Patriot engineers need a draw within 5 percent per skill level, a human missile on the
        // map, and at least least choppers and least tanks. With 46 columns least is 4.
        const int least = intDiv(gintMapColumns, 23) + 2;
        if (draw <= 5 * gbytSkillLevel &&
            (counts.enemy[Typ::TacticalMissile] >= 1 || counts.enemy[Typ::NuclearMissile] >= 1) &&
            own[Typ::TransportChopper] >= least && own[Typ::LiteTank] >= least)
            AiBuyEngineerForPatriotsP();
    });
    // The same nuclear-sub rule as posture 2; lacking the Destroyer's price ends the loop.
    if (2 * own[Typ::Destroyer] < counts.nukeSubs) {
        if (aiScaled(1600) > glngPlayer2BankAccount)
            return false;
        guardP(kName, [] {
            if (bought(Typ::Destroyer, glngRedCapital, Ord::None, Mis::None, 0, false))
                piece(glngLastUsedIndex).Pat = glngRedCapital;
        });
    }
    guardP(kName, [&] {
        // A Heavy Bomber comes only once choppers and tanks each reach three per bomber plus
        // three: with 1 bomber, 6 of each.
        if (own[Typ::TransportChopper] < 3 * own[Typ::HeavyBomber] + 3 ||
            own[Typ::LiteTank] < 3 * own[Typ::HeavyBomber] + 3)
            return;
        // Reset so that a search finding no pair leaves -1; its result 0 then fails isCityIndex.
        // Otherwise the bomber patrols the computer city closest to a human city, within 30
        // squares.
        gintAiThreatDistance = -1;
        const int32_t c = AiFindClosestThreatenedUnitF(Typ::City, Typ::City);
        if (isCityIndex(c) && gintAiThreatDistance <= 30 &&
            bought(Typ::HeavyBomber, c, Ord::None, Mis::None, 0, false))
            piece(glngLastUsedIndex).Pat = c;
    });
    guardP(kName, [&] {
        // Choppers and tanks alternate. A chopper waits at the city nearest a Neutral City, and a
        // tank goes to a waiting chopper when there is one.
        if (own[Typ::TransportChopper] <= own[Typ::LiteTank]) {
            bought(Typ::TransportChopper, AiFindCpuCityNearestNeutralCityF(), Ord::Destination, Mis::Waiting, 0,
                   false);
        } else {
            const int32_t w = AiFindWaitingContainerP(Typ::TransportChopper);
            // Indices above columns times rows are pieces, not map squares, so w names the waiting
            // chopper's square occupant. Otherwise the tank is bought at the city nearest a
            // Neutral City.
            const int32_t place =
                w > int32_t{gintMapColumns} * gintMapRows ? w : AiFindCpuCityNearestNeutralCityF();
            bought(Typ::LiteTank, place, Ord::None, Mis::None, 0, false);
        }
    });
    guardP(kName, [n] {
        // The info bar text is dropped past 3000 characters, so the progress lines don't grow
        // without end.
        if (infoBarText.size() > 3000)
            infoBarText.clear();
        addInfoBarLine("The computer is in the process of buying units, currently considering option " +
                       std::to_string(n) + "/" + std::to_string(gintMapColumns) + ".");
    });
    return true;
}

void posture1Plan(PurchaseCounts& counts)
{
    guardP(kName, [] { tanksForWaitingChoppers(); });
    guardP(kName, [] {
        if (gintDayNumber % 3 == 0)
            AiBuyArtilleryForDefenseP();
    });
    int16_t n = 0;
    for (;;) {
        ++n;
        double moneyFloor = 0;
        bool goOn = true;
        guardP(kName, [&] { goOn = posture1Option(n, counts, moneyFloor); });
        // Options stop when one reports missing Destroyer money, after gintMapColumns options, or
        // when the bank falls below the floor that option set.
        if (!goOn || n >= gintMapColumns || glngPlayer2BankAccount < moneyFloor)
            return;
    }
}

int battleshipCap()
{
    switch (gintMapColumns) {
    case 50:
    case 60:
    case 70:
        return 2;
    default:
        return gintMapColumns >= 80 && gintMapColumns <= 300 ? 3 : 1;
    }
}

bool capitalSafe(const PurchaseCounts& counts)
{
    // Any human piece within 4 squares of the Red capital makes it unsafe; otherwise the
    // battleship cap decides.
    SearchRadiusP(4, glngRedCapital);
    for (int32_t k = 1; k <= glngSearchResultCount; ++k)
        if (piece(glngSearchResults.at(static_cast<size_t>(k))).Own == Own::Green)
            return false;
    return counts.own[Typ::Battleship] < battleshipCap();
}

void bonusPurchases(const PurchaseCounts& counts)
{
    const auto& own = counts.own;
    guardP(kName, [] {
        // Skill s against a draw of 1 to 35 gives s chances in 35 each turn, only after day 20,
        // and the missile is free.
        const int32_t draw = aiDrawOneTo(35);
        if (gbytSkillLevel >= draw && gintDayNumber > 20)
            bought(Typ::NuclearMissile, AiFindCpuCityNearestNeutralCityF(), Ord::None, Mis::None, 0, true);
    });
    guardP(kName, [&] {
        // At most one Tactical Missile per computer city. The chance is skill in 20 after day 10,
        // and the missile goes to the first computer city that none patrols.
        if (own[Typ::TacticalMissile] >= own[Typ::City])
            return;
        const int32_t draw = aiDrawOneTo(20);
        if (gbytSkillLevel < draw || gintDayNumber <= 10)
            return;
        const int32_t c = AiFindCityToDefendF(Typ::TacticalMissile);
        if (isCityIndex(c) && bought(Typ::TacticalMissile, c, Ord::None, Mis::None, 0, true))
            piece(glngLastUsedIndex).Pat = c;
    });
    guardP(kName, [] {
        const int32_t draw = aiDrawOneTo(25);
        // Planes alternate between Bomber and Fighter, switching only after one is bought; the
        // chance is skill in 25 after day 5.
        const int32_t c = AiFindCityToDefendF(gbytAiNextPlaneType);
        if (gbytSkillLevel >= draw && c > 0 && gintDayNumber > 5 &&
            bought(gbytAiNextPlaneType, c, Ord::None, Mis::None, 0, true)) {
            piece(glngLastUsedIndex).Pat = c;
            gbytAiNextPlaneType = gbytAiNextPlaneType == Typ::Bomber ? Typ::Fighter : Typ::Bomber;
        }
    });
    guardP(kName, [&] {
        const bool safe = capitalSafe(counts);
        // A Battleship comes while human oil rigs at sea outnumber computer battleships, the
        // capital is safe and day 15 is past.
        if (counts.enemy[Typ::OilRig] > own[Typ::Battleship] && safe && gintDayNumber > 15)
            bought(Typ::Battleship, glngRedCapital, Ord::None, Mis::None, 0, true);
    });
    guardP(kName, [&] {
        // The first Submarine comes once the human has a Transport or Invasion Craft, after a
        // quarter of the columns plus 5 days: from day 31 on a 100-column map.
        if (own[Typ::Submarine] == 0 && gintDayNumber > intDiv(gintMapColumns, 4) + 5 &&
            (counts.enemy[Typ::Transport] >= 1 || counts.enemy[Typ::InvasionCraft] >= 1))
            bought(Typ::Submarine, glngRedCapital, Ord::None, Mis::None, 0, true);
    });
}

} // namespace

void countOwnForPurchases(const PieceInfo& p, PurchaseCounts& counts)
{
    switch (p.Typ) {
    case Typ::Submarine:
        // Submarines count only when Pat is below the first unit index.
        if (p.Pat < firstUnitIndex())
            ++counts.own[p.Typ];
        break;
    case Typ::LiteTank:
    case Typ::HeavyBomber:
    case Typ::TransportChopper:
    case Typ::TacticalMissile:
    case Typ::Destroyer:
    case Typ::Battleship:
    case Typ::City:
        ++counts.own[p.Typ];
        break;
    default:
        break;
    }
}

void countEnemyAtSeaForPurchases(const PieceInfo& p, int32_t index, PurchaseCounts& counts)
{
    if (p.Typ == Typ::IcbmSub) {
        ++counts.enemy[p.Typ];
        // Of those, the ones with a Nuclear Missile aboard also count as nukeSubs, the number the
        // Destroyer rule compares against.
        if (AiIsThisTypeInThisContainerF(Typ::NuclearMissile, index) > 0)
            ++counts.nukeSubs;
    } else if (p.Typ == Typ::OilRig && piece(p.Loc).Typ == Typ::WaterOil) {
        ++counts.enemy[p.Typ];
    }
}

void AiComputerShouldBuyWhatP()
{
    guardP(kName, [] {
        AiRefreshPacksAndChoppersP();
        PurchaseCounts counts;
        // With the piece array full nothing is bought this turn, bonus units included.
        if (IsMaxGpieceArraySizeReachedF(false))
            return;
        // Calendar purchases: the Transport and engineer on day 2, and a free Destroyer patrolling
        // the capital on day 5.
        if (gintDayNumber == 2)
            guardP(kName, [] { dayTwoGift(); });
        if (gintDayNumber == 5)
            guardP(kName, [] {
                if (bought(Typ::Destroyer, glngRedCapital, Ord::None, Mis::None, 0, true))
                    piece(glngLastUsedIndex).Pat = glngRedCapital;
            });
        guardP(kName, [] {
            const int16_t surplus = AiOilSurplusF(Own::Red);
            // Below an oil surplus of 5, after day 5, another building transport is bought.
            if (surplus < 5 && gintDayNumber > 5)
                AiBuyBuildingTransportP();
        });
        guardP(kName, [] { hunterForGuiltySub(); });
        // counts is filled by the posture's counting pass and read by bonusPurchases.
        if (gbytAiPosture == 1)
            posture1Plan(counts);
        else
            AiPosture2PurchasePlanP(counts);
        bonusPurchases(counts);
    });
}
