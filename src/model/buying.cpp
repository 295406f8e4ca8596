/*
 * Holds the buy table and the rules for buying a unit. The buy panel steps through and selects
 * types using the table, which writes the selection globals; a map click while Buy is armed then
 * runs the purchase. buyAtClickedPiece checks the square's city and the clicked piece's owner.
 * BuyUnitP then either refuses with a modal message, in check order, or, once GetNewIndexF gives a
 * nonzero index, pays for, creates and registers the unit in guarded steps. Each click handled
 * here disarms Buy.
 */
#include "model/buying.h"

#include "display/frm_message_state.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "model/error_log.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "storage/checksum_strength.h"
#include "storage/game_register_state.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <array>

namespace {

// Rows are indexed by type, so row 0 is an empty filler and kBuyTable[5] is the Lite Tank row:
// caption "Buy Lite Tank $", price 810, strength 4.
constexpr std::array<BuyRow, 22> kBuyTable{{
    {0, "", 0, 0},
    {1, "Buy Infantry $", 450, 2},
    {2, "Buy Engineer $", 550, 2},
    {3, "Buy Spy $", 450, 2},
    {4, "Buy Artillery $", 810, 3},
    {5, "Buy Lite Tank $", 810, 4},
    {6, "Buy Heavy Tank $", 1150, 6},
    {7, "Buy Fighter $", 925, 0},
    {8, "Buy Bomber $", 925, 0},
    {9, "Buy HeavyBomber $", 925, 0},
    {10, "Buy Chopper $", 1800, 0},
    {11, "Buy Appache $", 925, 0},
    {12, "Buy Missile $", 1200, 1},
    {13, "Buy Nuke $", 2200, 1},
    {14, "Buy Destroyer $", 1600, 12},
    {15, "Buy Sub $", 1800, 7},
    {16, "Buy Transport $", 1000, 7},
    {17, "Buy Invasion Craft $", 2000, 14},
    {18, "Buy Cruiser $", 2400, 18},
    {19, "Buy Carrier $", 2900, 18},
    {20, "Buy Battleship $", 3400, 24},
    {21, "Buy ICBM Sub $", 2000, 7},
}};

// Decides whether the purchase runs the oil check at all; types outside both ranges skip it.
bool needsOil(uint8_t type)
{
    return (type >= Typ::Artillery && type <= Typ::Appache) || (type >= Typ::Destroyer && type <= Typ::IcbmSub);
}

// The purchase check counts ICBM Subs as free of oil, unlike the gauge.
bool isOilConsumerForPurchase(uint8_t type)
{
    return (type >= Typ::Artillery && type <= Typ::Appache) ||
           (type >= Typ::Destroyer && type <= Typ::Battleship) || type == Typ::City;
}

// Capacity starts at 5, and each live oil rig of the side adds its Val. For example, rigs of Val 3
// and 4 give 12, so 11 live consumers still allow a purchase and 12 refuse it.
bool hasOilForAnotherUnit(uint8_t side)
{
    int32_t consumers = 0;
    int32_t capacity = 5;
    for (int32_t i = glngFirstCityIndex; i <= glngTotNumOfPieces; ++i) {
        const PieceInfo& p = piece(i);
        if (!p.Alv || p.Own != side)
            continue;
        if (isOilConsumerForPurchase(p.Typ))
            ++consumers;
        if (p.Typ == Typ::OilRig)
            capacity += p.Val;
    }
    return consumers < capacity;
}

// A purchase waits for the other machine's word on its new unit's index,
// and events run meanwhile: the unit it makes is the selection as it stood
// when the city was clicked, taken whole, whatever is selected by then.
struct Chosen {
    uint8_t type = gbytBuyType;
    uint8_t category = gbytBuyCategory;
    uint8_t strength = gbytBuyStrength;
    int16_t price = gintBuyPrice;
};

// Every refusal plays sound 5, shows the message modally and then disarms Buy.
void refusePurchase(const std::string& text, int16_t picture, uint8_t owner, uint8_t frames)
{
    SoundPlayP(5);
    gstrMessageText = text;
    gstrMessageCaption = "  Purchasing Violation";
    gintMessagePicture = picture;
    gbytMessageOwner = owner;
    gbytMessageFrames = frames;
    showMessageWindowModal();
    gbolBuyArmed = false;
}

} // namespace

const BuyRow& buyRow(uint8_t type)
{
    // Type 0 throws too, so the filler row never reaches a caller.
    if (type < 1 || type > 21)
        throw std::out_of_range("buy type");
    return kBuyTable[type];
}

uint8_t stepBuyType(uint8_t category, uint8_t type, int step)
{
    // Any category other than Land or Air takes the Sea range 14 to 21.
    const uint8_t first = category == Cat::Land ? 1 : category == Cat::Air ? 7 : 14;
    const uint8_t last = category == Cat::Land ? 6 : category == Cat::Air ? 13 : 21;
    // Wraps at the ends: in Air, +1 from 13 gives 7 and -1 from 7 gives 13. A step of 0 returns
    // the type unchanged.
    if (step > 0)
        return type >= last ? first : static_cast<uint8_t>(type + 1);
    if (step < 0)
        return type <= first ? last : static_cast<uint8_t>(type - 1);
    return type;
}

std::string buyCaption(uint8_t type)
{
    const BuyRow& row = buyRow(type);
    // Type 1 gives "Buy Infantry $" followed by "450".
    return row.caption + std::to_string(row.price);
}

std::string selectBuyType(uint8_t type)
{
    const BuyRow& row = buyRow(type);
    gbytBuyType = type;
    gintBuyPrice = row.price;
    // A row with strength 0, such as any aircraft row, leaves gbytBuyStrength as it was.
    if (row.strength != 0)
        gbytBuyStrength = row.strength;
    return buyCaption(type);
}

int16_t GetMaxNumOfIcsAllowedF(int16_t width)
{
    // Widths between the bands give 0, as does any width outside them: 60 gives 3, but 45 gives 0.
    if (width >= 30 && width <= 40) return 2;
    if (width >= 50 && width <= 70) return 3;
    if (width >= 80 && width <= 110) return 4;
    if (width >= 120 && width <= 160) return 5;
    if (width >= 170 && width <= 220) return 6;
    if (width >= 230 && width <= 300) return 7;
    return 0;
}

void BuyUnitP(int32_t clicked)
{
    guardP("BuyUnitP", [clicked] {
        // The room check returns with no message and leaves the disarming to the caller.
        if (IsMaxGpieceArraySizeReachedF(true))
            return;
        const uint8_t side = gbytWhosTurn;
        const int32_t account = side == 1 ? glngPlayer1BankAccount : glngPlayer2BankAccount;
        const bool network = gbytGameType == GameType::Network;
        const Chosen chosen;
        const uint8_t type = chosen.type;

        // Only network games limit Invasion Crafts. The message quotes the map-width limit, not
        // the remaining allowance.
        if (network && type == Typ::InvasionCraft && gintInvasionCraftAllowance <= 0) {
            refusePurchase("You are not allowed to purchase any more\r\n"
                           "Invasion Crafts this game. You have used\r\n"
                           "up your limit of " +
                               std::to_string(GetMaxNumOfIcsAllowedF(gintMapColumns)) +
                               ".\r\n\r\nThe buying process was canceled.",
                           Typ::InvasionCraft, side, 8);
            return;
        }
        // A price equal to the account is still allowed.
        if (chosen.price > account) {
            refusePurchase("You don't have enough money for this!\r\n"
                           "You'll need to save more money.\r\n\r\n"
                           "The buying process was canceled.",
                           36, 0, 8);
            return;
        }
        if (needsOil(type) && !hasOilForAnotherUnit(side)) {
            refusePurchase("You don't have enough oil for this!\r\n"
                           "Find oil then build more oil rigs.\r\n\r\n"
                           "The buying process was canceled.",
                           Typ::OilRig, side, 4);
            return;
        }
        if (type == Typ::IcbmSub) {
            const int32_t enemyCapital = side == 1 ? glngRedCapital : glngGreenCapital;
            // A distance of 10 is refused and 11 is allowed. The message picture shows the enemy
            // side's colour.
            if (CheckDistanceF(clicked, enemyCapital) <= 10) {
                refusePurchase("When buying a nuclear sub, they must be\r\n"
                               "placed in a city that is at least 11\r\n"
                               "spaces away from your enemy's capital.\r\n\r\n"
                               "The buying process was canceled.",
                               44, side == 1 ? 2 : 1, 4);
                return;
            }
        }

        // The index comes first: a purchase that cannot create its unit
        // (the other machine gave no index) neither pays nor counts.
        const int32_t index = GetNewIndexF();
        if (index == 0) {
            ErrorHandlerWriteErrorP("No index for the new unit", "BuyUnitP");
            return;
        }
        // The new unit is drawn at the clicked piece's image position and placed on that piece's
        // square, which may be a city or a unit inside one.
        const PieceInfo& at = piece(clicked);
        const SpriteImage& image = spriteImage(GetICIF(clicked));
        const auto top = checkedNarrow<int16_t>(image.top);
        const auto left = checkedNarrow<int16_t>(image.left);
        const int32_t square = at.Loc;
        // The order matters: the piece info is assigned after LoadPieceP, and the checksum step
        // reads piece(index).Str, so it must come after that assignment.
        runGuardedSteps({
            {"BuyUnitP", [type] { UpdatePurchaseStatsP(type); }},
            {"BuyUnitP", [side, &chosen] { AdjustMoneyP(side, chosen.price, true); }},
            {"BuyUnitP", [] { SoundPlayP(4); }},
            {"BuyUnitP", [&] { LoadPieceP(type, top, left, index, side); }},
            {"BuyUnitP",
             [&] {
                 AssignPieceInfoP(index, type, chosen.category, square, side, chosen.strength, 0, 0, Ord::None,
                                  Mis::None, 0);
             }},
            {"BuyUnitP", [] { CosmeticAdjustOilStatusP(); }},
            {"BuyUnitP",
             [index] {
                 // The sum is taken in 64 bits, so checkedNarrow sees any overflow of the 32-bit
                 // checksum.
                 glngCheckSumStrength = checkedNarrow<int32_t>(int64_t{glngCheckSumStrength} + piece(index).Str);
                 DatabaseUpdateCheckSumStrengthP();
             }},
            {"BuyUnitP",
             [network, type] {
                 if (!network || type != Typ::InvasionCraft)
                     return;
                 --gintInvasionCraftAllowance;
                 // Only player 2 sends its new allowance to the other machine.
                 if (gbytMyPlayerNumber == 2) {
                     std::string text = allowanceReportMessage(gintInvasionCraftAllowance);
                     DataOutP(text);
                 }
                 PauseP(0.5f);
                 SoundPlayP(8);
                 prompts().messageBox("You just bought an Invasion Craft.\r\nYou are allowed to buy " +
                                          std::to_string(gintInvasionCraftAllowance) + " more this game.",
                                      Mb::OkOnly, "INVASION CRAFT LIMIT");
             }},
        });
    });
}

void buyAtClickedPiece(int32_t clicked)
{
    // Failures are logged under the click handler's name, since this body runs as part of that
    // handler.
    guardP("ImagePieceMouseDownP", [clicked] {
        // Buy may have been pressed before the war ended, or lit again by the
        // end-turn prompt after it: once the game is over nothing is bought,
        // and the other machine hears of no purchase.
        if (gbolGameOver)
            return;
        const PieceInfo& at = piece(clicked);
        const PieceInfo& square = piece(at.Loc);
        // The city test looks at the top occupant of the clicked piece's square, while the owner
        // test looks at the clicked piece itself.
        if (piece(square.OcI).Typ == Typ::City && at.Own == gbytWhosTurn) {
            BuyUnitP(clicked);
        } else {
            SoundPlayP(5);
            prompts().messageBox("Either you didn't click on a city you\r\n"
                                 "own or its not a city period.\r\n\r\n"
                                 "The buying process was canceled.",
                                 Mb::OkOnly + Mb::Exclamation, "BUYING VIOLATION!");
        }
    });
    // Placed after the guarded call, so a finished game, a refusal and a purchase alike leave Buy
    // disarmed.
    gbolBuyArmed = false;
}
