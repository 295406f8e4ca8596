#include "combat/bomber_strike.h"

#include "ai/counts.h"
#include "combat/attack_resolve.h"
#include "combat/attack_test.h"
#include "combat/bombing_state.h"
#include "combat/unload_unit.h"
#include "display/frm_message_state.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/names.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/message_fields.h"
#include "network/receiver_rules.h"
#include "platform/guard.h"
#include "reports/frm_video_state.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "turns/turn_state.h"

namespace {

bool isComputersPiece(int32_t p)
{
    return gbytGameType == GameType::OnePlayer && piece(p).Own == Own::Red;
}

// The name of the city on the piece's square.
std::string cityNameAt(int32_t square)
{
    return gstrCityNames.at(static_cast<size_t>(piece(square).OcI - glngNumOfSquares));
}

// What the player whose city was bombed reads, and the clip that goes with it.
void showBombedCity(const std::string& victimName, int32_t city)
{
    const std::string text = "The enemy successfully bombed and killed " + victimName + "\r\n" +
                             "which was in your city " + cityNameAt(piece(city).Loc) + ".";
    gstrMessageText = text;
    showVideoWindowModal(" DEATH FROM ABOVE!", text, VideoKind::BombedCity);
}

// The attack test and the roll of a strike on a city, in bombing mode.
void resolveBombing(const char* name, int32_t bomber, int32_t city)
{
    guardP(name, [&] {
        GatherPieceDataP(bomber);
        CheckAttackP();
        gbolIsBombingRun = true;
    });
    guardP(name, [&] { AttackResolveP(false, true, CheckDistanceF(bomber, city)); });
}

} // namespace

void DoFighterBomberAttackCityP()
{
    const char* name = "DoFighterBomberAttackCityP";
    const int32_t bomber = gCPI;
    const int32_t city = glngTargetPiece;
    resolveBombing(name, bomber, city);
    guardP(name, [&] {
        if (!gbolIsBombingHit)
            return;
        if (!isComputersPiece(bomber)) {
            // The player picks the victim; the kill screen removes it.
            showLoadUnitsScreen();
            return;
        }
        const int32_t victim = AiIndexOfMostExpensiveUnitHereF(city);
        if (victim < firstUnitIndex())
            return;
        const std::string victimName = GetUnitNameF(victim);
        UnloadUnitP(victim, bomber, victim, 0);
        showBombedCity(victimName, city);
    });
    guardP(name, [&] {
        // A computer bomber whose target holds nothing more gives up the hunt
        // (one the city shot down has nothing left to give up).
        if (!isComputersPiece(bomber) || !piece(bomber).Alv)
            return;
        PieceInfo& b = piece(bomber);
        if (AiIndexOfMostExpensiveUnitHereF(b.Hnt) < firstUnitIndex()) {
            b.Mis = Mis::None;
            b.Hnt = 0;
            b.Ord = Ord::None;
            b.Des = 0;
        }
    });
    gbolIsBombingRun = false;
    gbolIsBombingHit = false;
}

void DoHeavyBomberAttackCityP(int32_t bomber, int32_t city)
{
    const char* name = "DoHeavyBomberAttackCityP";
    resolveBombing(name, bomber, city);
    guardP(name, [&] {
        if (!gbolIsBombingHit)
            return;
        // A bombed city's income is set aside, not gone: the bomb costs its
        // owner the same.
        const PieceInfo& c = piece(city);
        const int32_t amount = c.Val != 0 ? c.Val : c.Pat;
        AdjustMoneyP(c.Own, checkedNarrow<int16_t>(amount), false);
    });
    gbolIsBombingRun = false;
    gbolIsBombingHit = false;
}

void receiveCityBombed(const datain::Fields& f)
{
    f.requireLength(15);
    const auto victim = static_cast<int32_t>(f.number(1, 5, firstUnitIndex(), datain::lastIndex(), "victim"));
    const auto bomber = static_cast<int32_t>(f.number(6, 5, firstUnitIndex(), datain::lastIndex(), "bomber"));
    const auto city = static_cast<int32_t>(
        f.number(11, 5, glngFirstCityIndex, glngFirstCityIndex + gbytTotNumOfCities - 1, "city"));
    const PieceInfo& v = piece(victim);
    const PieceInfo& b = piece(bomber);
    const PieceInfo& c = piece(city);
    // Only this side's unit in this side's city, by the sender's bomber. A
    // bomber whose strike flew its tank dry came down before its player
    // picked the unit: the hit on this city that it just scored names it.
    const bool struck = b.Alv || (gbolIsBombingHit && glngTargetPiece == city);
    if (!v.Alv || !struck || !c.Alv || c.Typ != Typ::City || v.Loc != c.Loc || b.Own != datain::senderSide() ||
        c.Own == b.Own || v.Own != c.Own || !isUnitType(v.Typ))
        f.fail("no such bombing here");
    glngTargetPiece = victim;
    gCPI = bomber;
    const std::string victimName = GetUnitNameF(victim);
    gbolIsRemoteAction = true;
    UnloadUnitP(victim, bomber, victim, 0);
    gbolIsRemoteAction = false;
    guardP("DataInP", [&] { showBombedCity(victimName, city); });
    gbolIsBombingHit = false;
}
