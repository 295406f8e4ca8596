/*
 * Tests of buying a unit: BuyUnitP runs its checks in a fixed order, room, Invasion Craft
 * allowance, money, oil, then the ICBM Sub's distance, and the first failure cancels the purchase
 * with either a "TOO MANY UNITS!" box or a frmMessage whose caption, text, picture, owner and
 * frame count are read back from globals. A network purchase also needs a free piece index from
 * the peer; with a silent peer and a short timeout nothing is bought. buyAtClickedPiece accepts a
 * city owned by the buyer or a piece standing in one and disarms afterwards. The buy panel steps
 * the type within its class, keeps a choice per class and sets price and strength through
 * selectBuyType.
 */
#include "display/frm_map.h"
#include "display/frm_message_state.h"
#include "display/picture_box.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "setup/game_state.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The results a purchase can end in, listed in the order BuyUnitP checks them, with Bought last.
enum class Outcome { Room, Allowance, Money, Oil, IcbmDistance, Bought };

// The frmMessage fields a refusal must leave in the message globals.
struct Refusal {
    const char* text;
    int16_t picture;
    uint8_t owner;
    uint8_t frames;
};

Refusal refusalOf(Outcome o)
{
    switch (o) {
    case Outcome::Allowance:
        return {"You are not allowed to purchase any more\r\nInvasion Crafts this game. You have used\r\n"
                "up your limit of 2.\r\n\r\nThe buying process was canceled.",
                17, 1, 8};
    case Outcome::Money:
        return {"You don't have enough money for this!\r\nYou'll need to save more money.\r\n\r\n"
                "The buying process was canceled.",
                36, 0, 8};
    case Outcome::Oil:
        return {"You don't have enough oil for this!\r\nFind oil then build more oil rigs.\r\n\r\n"
                "The buying process was canceled.",
                25, 1, 4};
    case Outcome::IcbmDistance:
        return {"When buying a nuclear sub, they must be\r\nplaced in a city that is at least 11\r\n"
                "spaces away from your enemy's capital.\r\n\r\nThe buying process was canceled.",
                44, 2, 4};
    // Room and Bought show no frmMessage, so they have no fields to check.
    default: return {"", 0, 0, 0};
    }
}

TEST(Buying, ChecksInOrder)
{
    // Green owns its capital and two cities 10 and 11 squares from Red's
    // capital at (25, 25): three oil consumers before any unit.
    const struct {
        const char* name;
        uint8_t gameType;
        uint8_t type;
        bool full;
        int16_t allowance;
        int32_t money;
        int artillery;
        int icbmSubs;
        int16_t rigOil;
        bool farCity;
        Outcome outcome;
    } rows[] = {
        {"room first: every check would fail", GameType::Network, Typ::InvasionCraft, true, 0, 100, 2, 0, 0, false,
         Outcome::Room},
        {"then the Invasion Craft allowance", GameType::Network, Typ::InvasionCraft, false, 0, 100, 2, 0, 0, false,
         Outcome::Allowance},
        {"then money", GameType::Network, Typ::InvasionCraft, false, 1, 100, 2, 0, 0, false, Outcome::Money},
        {"then oil", GameType::Network, Typ::InvasionCraft, false, 1, 5000, 2, 0, 0, false, Outcome::Oil},
        {"then the ICBM Sub's distance: 10 squares", GameType::Network, Typ::IcbmSub, false, 1, 5000, 2, 0, 1,
         false, Outcome::IcbmDistance},
        {"ICBM Sub 11 squares away", GameType::Network, Typ::IcbmSub, false, 1, 5000, 2, 0, 1, true,
         Outcome::Bought},
        {"a price equal to the balance", GameType::Network, Typ::Infantry, false, 1, 450, 2, 0, 0, false,
         Outcome::Bought},
        {"no oil needed for an Infantry", GameType::Network, Typ::Infantry, false, 1, 5000, 9, 0, 0, false,
         Outcome::Bought},
        {"an ICBM Sub burns no oil for the check", GameType::Network, Typ::Destroyer, false, 1, 5000, 1, 1, 0,
         false, Outcome::Bought},
        {"no Invasion Craft limit in one player", GameType::OnePlayer, Typ::InvasionCraft, false, 0, 5000, 0, 0, 0,
         false, Outcome::Bought},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        World w = twoCapitalsWorld();
        // Red's capital is at (25, 25), so row 15 is 10 squares from it and row 14 is 11, one on
        // each side of the ICBM Sub's limit.
        const int32_t nearCity = w.city(Own::Green, 15, 25);
        const int32_t farCity = w.city(Own::Green, 14, 25);
        for (int i = 0; i < r.artillery; ++i)
            w.unit(Typ::Artillery, Own::Green, 4, 4);
        for (int i = 0; i < r.icbmSubs; ++i)
            w.unit(Typ::IcbmSub, Own::Green, 1, 4);
        // Rows with rigOil above zero add one Green rig holding that much oil; the others have
        // none.
        if (r.rigOil > 0)
            piece(w.unit(Typ::OilRig, Own::Green, 5, 5)).Val = r.rigOil;
        if (r.full)
            while (glngNextPieceIndex < glngGpieceUpperBound - 1)
                w.unit(Typ::Infantry, Own::Green, 6, 6);
        gbytGameType = r.gameType;
        w.start();
        gbytWhosTurn = 1;
        glngPlayer1BankAccount = r.money;
        gintInvasionCraftAllowance = r.allowance;
        // Cleared so the Purchased count checked below comes from this purchase alone.
        gintMyUnitStats = {};
        selectBuyType(r.type);
        // The category follows from the type number: 1 to 6 Land, 7 to 13 Air, and the rest Sea;
        // for example, type 21 is Sea.
        gbytBuyCategory = static_cast<uint8_t>(r.type <= 6 ? Cat::Land : r.type <= 13 ? Cat::Air : Cat::Sea);
        gbolBuyArmed = true;
        const int32_t clicked = r.farCity ? farCity : nearCity;
        const int32_t piecesBefore = glngTotNumOfPieces;
        gstrMessageCaption.clear();

        // In network games each new index is confirmed by the peer; this one reports every asked
        // index as free.
        IndexAnsweringPeer peer; // every index asked is free there
        ScriptedPrompts prompts;
        // Room refusals use a message box and the other refusals the frmMessage modal; a bought
        // row scripts neither.
        if (r.outcome == Outcome::Room)
            prompts.expectMessage("TOO MANY UNITS!");
        else if (r.outcome != Outcome::Bought)
            prompts.expectModal("frmMessage", [](QDialog&) { return QDialog::Accepted; });
        BuyUnitP(clicked);

        if (r.outcome == Outcome::Bought) {
            // The new piece's index is glngLastUsedIndex.
            const int32_t bought = glngLastUsedIndex;
            EXPECT_GT(bought, piecesBefore - 1);
            EXPECT_TRUE(piece(bought).Alv);
            EXPECT_EQ(piece(bought).Typ, r.type);
            EXPECT_EQ(piece(bought).Loc, piece(clicked).Loc);
            EXPECT_EQ(piece(bought).Str, buyRow(r.type).strength);
            EXPECT_EQ(glngPlayer1BankAccount, r.money - buyRow(r.type).price);
            EXPECT_EQ(gintMyUnitStats[r.type].Purchased, 1);
            EXPECT_TRUE(gbolBuyArmed) << "the click handler disarms";
            continue;
        }
        EXPECT_EQ(glngTotNumOfPieces, piecesBefore) << "nothing was created";
        EXPECT_EQ(glngPlayer1BankAccount, r.money);
        EXPECT_EQ(gintMyUnitStats[r.type].Purchased, 0);
        // Only the room refusal leaves the purchase armed; the other refusals disarm it, as
        // checked below.
        if (r.outcome == Outcome::Room) {
            EXPECT_TRUE(gbolBuyArmed);
            continue;
        }
        const Refusal expected = refusalOf(r.outcome);
        EXPECT_EQ(gstrMessageCaption, "  Purchasing Violation");
        EXPECT_EQ(gstrMessageText, expected.text);
        EXPECT_EQ(gintMessagePicture, expected.picture);
        EXPECT_EQ(gbytMessageOwner, expected.owner);
        EXPECT_EQ(gbytMessageFrames, expected.frames);
        EXPECT_FALSE(gbolBuyArmed);
    }
}

TEST(Buying, NoIndexNoPurchase)
{
    World w = twoCapitalsWorld();
    const int32_t capital = glngGreenCapital;
    gbytGameType = GameType::Network;
    w.start();
    gbytWhosTurn = 1;
    glngPlayer1BankAccount = 1000;
    gintMyUnitStats = {};
    selectBuyType(Typ::Infantry);
    // A short timeout makes the unanswered index query give up quickly; the global is restored to
    // 20 right after, so later tests wait as usual.
    indexQueryTimeout = 0.05;
    SentMessages silentPeer;
    BuyUnitP(capital);
    indexQueryTimeout = 20.0;
    // Only the index query was sent, and the account, statistics and piece count stay where
    // twoCapitalsWorld left them.
    EXPECT_EQ(silentPeer.codes(), std::vector<std::string>{"44"}) << "no statistics, money or piece went out";
    EXPECT_EQ(glngPlayer1BankAccount, 1000);
    EXPECT_EQ(gintMyUnitStats[Typ::Infantry].Purchased, 0);
    EXPECT_EQ(glngTotNumOfPieces, 902);
}

TEST(Buying, ClickWhileArmed)
{
    World w = twoCapitalsWorld();
    const int32_t green = glngGreenCapital;
    const int32_t red = glngRedCapital;
    const int32_t tankInCity = w.unit(Typ::LiteTank, Own::Green, 3, 3);
    const int32_t tankOutside = w.unit(Typ::LiteTank, Own::Green, 4, 4);
    gbytWhosTurn = 1;
    glngPlayer1BankAccount = 5000;
    selectBuyType(Typ::Infantry);
    const char* violation = "Either you didn't click on a city you\r\nown or its not a city period.\r\n\r\n"
                            "The buying process was canceled.";
    // Red's capital, a Green tank outside any city and square index 5 are all refused with the
    // same box and disarm the purchase.
    for (int32_t clicked : {red, tankOutside, int32_t{5}}) {
        SCOPED_TRACE(clicked);
        gbolBuyArmed = true;
        ScriptedPrompts prompts;
        prompts.expectMessage("BUYING VIOLATION!", Mb::Ok, violation);
        buyAtClickedPiece(clicked);
        EXPECT_FALSE(gbolBuyArmed);
    }
    // Green's capital and a tank standing in it at (3, 3) are both accepted, and the new piece
    // lands at (3, 3).
    for (int32_t clicked : {green, tankInCity}) {
        gbolBuyArmed = true;
        const int32_t before = glngTotNumOfPieces;
        buyAtClickedPiece(clicked);
        EXPECT_EQ(glngTotNumOfPieces, before + 1) << "bought in the city of the piece clicked";
        EXPECT_EQ(piece(glngTotNumOfPieces).Loc, w.square(3, 3));
        EXPECT_FALSE(gbolBuyArmed);
    }
}

TEST(Buying, PanelSelection)
{
    // Stepping wraps within a class: Land is 1 to 6, Air 7 to 13 and Sea 14 to 21; 1 steps
    // forward, -1 back, and 0 leaves the type as it is.
    EXPECT_EQ(stepBuyType(Cat::Land, 1, 1), 2);
    EXPECT_EQ(stepBuyType(Cat::Land, 6, 1), 1);
    EXPECT_EQ(stepBuyType(Cat::Land, 1, -1), 6) << "a right click at Infantry selects the Heavy Tank";
    EXPECT_EQ(stepBuyType(Cat::Air, 7, 1), 8) << "the first left click on Air selects the Bomber";
    EXPECT_EQ(stepBuyType(Cat::Air, 13, 1), 7);
    EXPECT_EQ(stepBuyType(Cat::Sea, 14, -1), 21);
    EXPECT_EQ(stepBuyType(Cat::Sea, 16, 0), 16) << "the middle button changes nothing";
    // selectBuyType returns the button text and sets price and strength: the ICBM Sub sets
    // strength 7, while the HeavyBomber keeps the 3 set before it.
    gbytBuyStrength = 3;
    EXPECT_EQ(selectBuyType(21), "Buy ICBM Sub $2000");
    EXPECT_EQ(gbytBuyType, 21);
    EXPECT_EQ(gintBuyPrice, 2000);
    EXPECT_EQ(gbytBuyStrength, 7);
    gbytBuyStrength = 3;
    EXPECT_EQ(selectBuyType(9), "Buy HeavyBomber $925");
    EXPECT_EQ(gbytBuyStrength, 3) << "aircraft keep the class default";
}

TEST(Buying, BuyPanelOnTheMainWindow)
{
    World w(30, 30);
    gbytGameType = GameType::OnePlayer;
    gbytBuyLandType = 1;
    gbytBuyAirType = 7;
    gbytBuySeaType = 14;
    selectBuyType(Typ::Infantry);
    FrmMap window;
    for (const char* expected : {"Buy Engineer $550", "Buy Spy $450", "Buy Artillery $810"}) {
        // Three left presses step Land from Infantry, updating the Buy button's text each time.
        window.imgBuy[1]->onMouseDown(1, 0, 5, 5);
        EXPECT_EQ(window.cmdBuy->text(), expected);
    }
    EXPECT_EQ(gbytBuyType, Typ::Artillery);
    EXPECT_EQ(gbytBuyStrength, 3);
    EXPECT_EQ(gbytBuyCategory, Cat::Land);

    // Arguments are the class index, the button, Shift and the position; class 3 is Sea, and
    // button 2 steps back from the Destroyer's type 14 to 21.
    window.imgBuy_MouseDown(3, 2, 0, 5, 5);
    EXPECT_EQ(window.cmdBuy->text(), "Buy ICBM Sub $2000") << "a right click at the Destroyer wraps";
    EXPECT_EQ(gbytBuyCategory, Cat::Sea);
    EXPECT_EQ(gbytBuyStrength, 7);
    // Only the frame of the chosen class is shown.
    EXPECT_TRUE(window.shpBuy[3]->isVisibleTo(&window));
    EXPECT_FALSE(window.shpBuy[1]->isVisibleTo(&window));
    EXPECT_EQ(gbytBuyLandType, Typ::Artillery) << "each class keeps its own choice";

    window.imgBuy_MouseDown(2, 1, 0, 5, 5);
    EXPECT_EQ(gbytBuyType, Typ::Bomber) << "the first left click on Air selects the Bomber";
    EXPECT_EQ(gbytBuyStrength, 3);

    // The Buy button arms the purchase; the flag is cleared afterwards so later tests start
    // disarmed.
    gbolBuyArmed = false;
    window.cmdBuy->click();
    EXPECT_TRUE(gbolBuyArmed);
    gbolBuyArmed = false;
}

TEST(Buying, InvasionCraftAllowanceByMapWidth)
{
    // Pairs of a map width and the allowance it gives, probing both ends of each band: 50 and 70
    // give 3, 120 and 160 give 5, while 310 and 0 give 0.
    const std::pair<int16_t, int16_t> rows[] = {{30, 2},  {40, 2},  {45, 0},  {50, 3},  {70, 3},  {80, 4},
                                                {110, 4}, {120, 5}, {160, 5}, {170, 6}, {220, 6}, {230, 7},
                                                {300, 7}, {310, 0}, {0, 0}};
    for (const auto& [width, allowance] : rows)
        EXPECT_EQ(GetMaxNumOfIcsAllowedF(width), allowance) << "width " << width;
}

} // namespace
