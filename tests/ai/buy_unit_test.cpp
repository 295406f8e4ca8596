/*
 * Checks the computer's unit purchase: the skill-scaled price table, and AiCoumpterBuyingF, which
 * returns false when it makes a unit and true when it refuses. A made unit takes a free piece
 * slot, is charged unless the last argument marks it free, and copies the given place, order,
 * mission and hunt target. Each test builds a two-capital world, starts it, then reads the piece
 * array and the bank globals.
 */
#include "ai/buy_unit.h"

#include "display/sprite_images.h"
#include "model/piece_life.h"
#include "purchase_fixture.h"
#include "support/world.h"

using AiBuyUnit = AiPurchase;

// One row of the price table: a skill level, a unit type and the computer price expected for it.
struct PriceCase {
    uint8_t skill;
    uint8_t type;
    int16_t price;
};

// Purchase fixture run once per PriceCase row.
class AiBuyUnitPrices : public AiPurchase, public ::testing::WithParamInterface<PriceCase> {};

// The factor's single value lies below 0.7, 0.9 and 1.15, so whole decimal
// products come out one lower; halves are cut.
TEST_P(AiBuyUnitPrices, PriceIsTheFactorTimesTheBasePriceCut)
{
    // Traced with an Infantry price of 450: skill 10 gives 450 × 0.7 = 315, seen as 314; skill 6
    // gives 450 × 0.9 = 405, seen as 404; a skill-4 Destroyer gives 1600 × 1.15 = 1840, seen as
    // 1839.
    skill(GetParam().skill);
    EXPECT_EQ(aiPriceOf(GetParam().type), GetParam().price);
}

// The last row uses type number 23, which names no unit and prices at 0.
INSTANTIATE_TEST_SUITE_P(BySkill, AiBuyUnitPrices,
                         ::testing::Values(PriceCase{10, Typ::Infantry, 314}, PriceCase{10, Typ::TransportChopper, 1259},
                                           PriceCase{1, Typ::Fighter, 2312}, PriceCase{6, Typ::Infantry, 404},
                                           PriceCase{4, Typ::Destroyer, 1839}, PriceCase{5, Typ::Battleship, 3400},
                                           PriceCase{5, Typ::Mine, 250}, PriceCase{5, 23, 0}));

TEST_F(AiBuyUnit, PaidPurchaseChargesTheFactorPriceAndMakesTheUnitForTheComputer)
{
    World w = twoCapitalsWorld();
    w.start();
    skill(10);
    glngPlayer2BankAccount = 1259;
    FundsLabel funds;

    // Returns false on success; the order, Mis::Hunt and glngGreenCapital as hunt target pass
    // straight to the new unit.
    EXPECT_FALSE(AiCoumpterBuyingF(Typ::TransportChopper, glngRedCapital, Ord::Destination, Mis::Hunt, glngGreenCapital,
                                   false));
    const PieceInfo& p = piece(glngLastUsedIndex);
    // This world's start leaves 902 pieces, so the new unit takes the next slot.
    EXPECT_EQ(glngLastUsedIndex, 903);
    EXPECT_EQ(glngPlayer2BankAccount, 0) << "a bank equal to the price buys";
    EXPECT_EQ(funds.labels["lblPlayer2Funds"], "CPU $ = 0");
    EXPECT_TRUE(p.Alv);
    EXPECT_EQ(p.Typ, Typ::TransportChopper);
    EXPECT_EQ(p.Cat, Cat::Air);
    EXPECT_EQ(p.Own, Own::Red);
    EXPECT_EQ(p.Str, 3);
    EXPECT_EQ(p.Spd, 0) << "no moves in the turn it was bought";
    EXPECT_EQ(p.Loc, piece(glngRedCapital).Loc);
    EXPECT_EQ(p.Ord, Ord::Destination);
    EXPECT_EQ(p.Mis, Mis::Hunt);
    EXPECT_EQ(p.Hnt, glngGreenCapital);
    EXPECT_EQ(p.Cry, "A");
    EXPECT_FALSE(spriteImage(GetICIF(glngLastUsedIndex)).visible) << "unseen until sighted";
}

TEST_F(AiBuyUnit, ShortMoneyRefusesAndAFreeUnitCostsNothing)
{
    World w = twoCapitalsWorld();
    w.start();
    FundsLabel funds;
    glngPlayer2BankAccount = 449;
    // 449 is one short of the Infantry price at the fixture's skill, so the call returns true and
    // nothing changes.
    EXPECT_TRUE(AiCoumpterBuyingF(Typ::Infantry, glngRedCapital, Ord::None, Mis::None, 0, false));
    EXPECT_EQ(glngPlayer2BankAccount, 449);
    EXPECT_EQ(glngTotNumOfPieces, 902) << "nothing made";

    glngPlayer2BankAccount = 0;
    gbolAllPiecesVisible = true;
    // The last argument true makes the Battleship free, so an empty bank still buys it.
    EXPECT_FALSE(AiCoumpterBuyingF(Typ::Battleship, glngRedCapital, Ord::None, Mis::None, 0, true));
    EXPECT_EQ(piece(glngLastUsedIndex).Typ, Typ::Battleship);
    EXPECT_EQ(piece(glngLastUsedIndex).Str, 24);
    EXPECT_EQ(glngPlayer2BankAccount, 0);
    EXPECT_TRUE(funds.labels.empty()) << "a gift leaves the funds label alone";
    EXPECT_TRUE(spriteImage(GetICIF(glngLastUsedIndex)).visible) << "every piece shown by the hidden switch";
}

TEST_F(AiBuyUnit, PlaceMayBeAMapSquareButNeverNoPiece)
{
    World w = twoCapitalsWorld();
    w.start();
    // A free purchase at a bare map-square index puts the unit on that square.
    EXPECT_FALSE(AiCoumpterBuyingF(Typ::Infantry, w.square(7, 9), Ord::None, Mis::None, 0, true));
    EXPECT_EQ(piece(glngLastUsedIndex).Loc, w.square(7, 9));
    // A search that found nothing hands over 0: no unit off the map.
    glngPlayer2BankAccount = 5000;
    const int32_t before = glngTotNumOfPieces;
    EXPECT_TRUE(AiCoumpterBuyingF(Typ::Infantry, 0, Ord::None, Mis::None, 0, false));
    EXPECT_EQ(glngTotNumOfPieces, before);
    EXPECT_EQ(glngPlayer2BankAccount, 5000);
    // Type 99 is refused even with money in hand, and the bank stays as it was.
    EXPECT_TRUE(AiCoumpterBuyingF(99, glngRedCapital, Ord::None, Mis::None, 0, false)) << "no such type";
    EXPECT_EQ(glngPlayer2BankAccount, 5000);
}

TEST_F(AiBuyUnit, FullArrayRefusesUnlessADeadSlotIsLeft)
{
    World w = twoCapitalsWorld();
    const int32_t a = w.unit(Typ::Infantry, Own::Red, 25, 25);
    w.unit(Typ::Infantry, Own::Red, 25, 25);
    w.start();
    // Points the next free index at the last slot, so with no dead piece left the purchase has
    // nowhere to go.
    glngNextPieceIndex = glngGpieceUpperBound - 1;
    glngPlayer2BankAccount = 1000;
    EXPECT_TRUE(AiCoumpterBuyingF(Typ::Infantry, glngRedCapital, Ord::None, Mis::None, 0, false));
    EXPECT_EQ(glngPlayer2BankAccount, 1000);

    // Killing a frees its slot; the purchase reuses it and charges Infantry's 450, leaving 1000 −
    // 450 = 550.
    kill(a);
    EXPECT_FALSE(AiCoumpterBuyingF(Typ::Infantry, glngRedCapital, Ord::None, Mis::None, 0, false));
    EXPECT_EQ(glngLastUsedIndex, a) << "the dead slot is reused";
    EXPECT_EQ(glngPlayer2BankAccount, 550);
}
