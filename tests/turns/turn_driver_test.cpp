/*
 * Drives whole turns through PlayGameP and EndTurnP on a two-capital world and checks captions,
 * whose turn, day, bank and autosaves. The fixture's autosave action records the day of each save
 * and asserts that gbolIsAutoSaving is set while it runs, so every test can compare savedOnDays.
 * Each test queues its end-turn prompt answers in order. In these runs "cmdEndTurn" lets the
 * driver carry on, and a "cmdBuyUnits" answer leaves PlayGameP returning with that turn waiting.
 */
#include "turns/turn_driver.h"

#include "model/pieces.h"
#include "storage/game_register_state.h"
#include "setup/setup_outputs.h"
#include "storage/saved_game_state.h"
#include "turn_driver_fixture.h"

namespace {

class TurnDriverTest : public TurnTest {
protected:
    TurnDriverTest()
    {
        // Runs in place of the real save, so a save shows only as the current day pushed onto
        // savedOnDays.
        setAutosaveAction([this] {
            EXPECT_TRUE(gbolIsAutoSaving);
            savedOnDays.push_back(gintDayNumber);
        });
        glngGameId = 1;
    }
    ~TurnDriverTest() override
    {
        // Restores what the tests change: an empty action, no game id, and autosave back on, since
        // the autosave test turns it off in one case.
        setAutosaveAction({});
        glngGameId = 0;
        gbolIsAutoSaveOn = true;
    }
    std::vector<int16_t> savedOnDays;
};

// Green has nothing to move: each of its turns ends at the prompt, the
// computer's turn (still passing at once) and the day change follow, and
// Green's next turn waits at the prompt again.
TEST_F(TurnDriverTest, TurnsGoGreenComputerDayChangeGreen)
{
    World w = twoCapitalsWorld();
    w.start();
    gintDayNumber = 1;
    gbytWhosTurn = 1;
    // Green ends day 1's turn, the computer passes, the day changes, and day 2's Green turn gets
    // Buy Units, which ends the run with three captions and the day at 2.
    answerEndTurnPrompt(prompts, "cmdEndTurn");
    answerEndTurnPrompt(prompts, "cmdBuyUnits");

    PlayGameP();

    EXPECT_EQ(turn.captions, (std::vector<std::string>{gstrPlayer1Name + "'s Turn", gstrPlayer2Name + "'s Turn",
                                                        gstrPlayer1Name + "'s Turn"}));
    EXPECT_EQ(gbytWhosTurn, 1);
    EXPECT_EQ(gintDayNumber, 2);
    EXPECT_EQ(glngPlayer1BankAccount, 500);
    // One save only, recorded as day 1, so it came after the computer's turn and before the day
    // number moved on; the run stops before day 2's computer turn.
    EXPECT_EQ(savedOnDays, (std::vector<int16_t>{1}));
    EXPECT_TRUE(turn.buyEnabled);
    EXPECT_TRUE(turn.radarEnabled);
    EXPECT_FALSE(gbolIsAutoSaving);
    // The fight bell rings for Green's turns, not for the computer's.
    EXPECT_EQ(sounds.count(15), 2);
}

TEST_F(TurnDriverTest, AutosaveFollowsTheComputersTurnAsTheMenuSays)
{
    struct Case {
        const char* name;
        bool on;
        bool everyThird;
        std::vector<int16_t> days;
    };
    const Case cases[] = {
        {"Every Turn", true, false, {1, 2, 3, 4, 5, 6}},
        {"Every 3rd Turn", true, true, {3, 6}},
        {"Off", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w = twoCapitalsWorld();
        w.start();
        // Each case starts again from day 1 with no saves, since the case before left the day at
        // 7.
        resetTurnState();
        savedOnDays.clear();
        gbolIsAutoSaveOn = c.on;
        turn.everyThirdTurn = c.everyThird;
        // Six ended Green turns carry days 1 to 6 past their computer turns; the Buy Units answer
        // stops day 7's Green turn, so every case ends at day 7. With every third turn the saves
        // fall on days 3 and 6 only.
        for (int day = 1; day <= 6; ++day)
            answerEndTurnPrompt(prompts, "cmdEndTurn");
        answerEndTurnPrompt(prompts, "cmdBuyUnits");

        PlayGameP();

        EXPECT_EQ(savedOnDays, c.days);
        EXPECT_EQ(gintDayNumber, 7);
        EXPECT_FALSE(gbolIsAutoSaving);
    }
}

TEST_F(TurnDriverTest, NetworkMasterAutosavesAtItsOwnTurnFromDayTwo)
{
    World w = twoCapitalsWorld();
    w.start();
    // Collects what is sent while the game type is Network.
    SentMessages sent;
    gbytGameType = GameType::Network;
    answerEndTurnPrompt(prompts, "cmdBuyUnits");
    answerEndTurnPrompt(prompts, "cmdBuyUnits");

    // On day 1 the master's turn passes without a save; on day 5 it saves once, recording 5. Each
    // run stops at the master's Buy Units answer.
    gintDayNumber = 1;
    PlayGameP();
    EXPECT_TRUE(savedOnDays.empty());

    gintDayNumber = 5;
    PlayGameP();
    EXPECT_EQ(savedOnDays, (std::vector<int16_t>{5}));
}

TEST_F(TurnDriverTest, NetworkMachinesWaitShowingWhoseTurnItIs)
{
    World w = twoCapitalsWorld();
    w.start();
    SentMessages sent;
    gbytGameType = GameType::Network;

    // No prompt is queued: on the master, player 2's turn only shows whose turn it is and returns.
    gbytWhosTurn = 2;
    PlayGameP();
    EXPECT_EQ(turn.whosUp, gstrPlayer2Name + "'s Turn");
    EXPECT_EQ(turn.whosUpPlayer, 2);

    // As the slave, player 1's turn likewise only shows its caption, sending nothing and saving
    // nothing.
    gbolIsMaster = false;
    gbytWhosTurn = 1;
    PlayGameP();
    EXPECT_EQ(turn.whosUp, gstrPlayer1Name + "'s Turn");
    EXPECT_EQ(turn.whosUpPlayer, 1);
    EXPECT_TRUE(sent.texts.empty());
    EXPECT_TRUE(savedOnDays.empty());
}

TEST_F(TurnDriverTest, EndTurnClearsEveryPickAndBusyFlagAndMovesTheTurnOn)
{
    World w = twoCapitalsWorld();
    w.start();
    SentMessages sent;
    gbytGameType = GameType::Network;
    gbolIsMaster = false;
    gbytWhosTurn = 1;
    // The master's end of turn, replayed here.
    gbolIsRemoteAction = gbolIsDestinationPick = gbolBuyArmed = gbolIsKillUnitPick = true;
    gbolIsTurnWalkBusy = gbolIsMapClickBusy = gbolIsBombingRun = true;
    turn.buyEnabled = true;
    // Answers the prompt of the slave's own turn, which begins once the turn passes to player 2.
    answerEndTurnPrompt(prompts, "cmdBuyUnits");

    EndTurnP();

    EXPECT_FALSE(gbolIsRemoteAction || gbolIsDestinationPick || gbolBuyArmed || gbolIsKillUnitPick ||
                 gbolIsTurnWalkBusy || gbolIsMapClickBusy || gbolIsBombingRun);
    EXPECT_EQ(gbytWhosTurn, 2);
    // The replayed end sends nothing back; the slave's own turn has begun.
    EXPECT_EQ(sent.codes(), (std::vector<std::string>{}));
    EXPECT_EQ(turn.whosUp, gstrPlayer2Name + "'s Turn");
    EXPECT_TRUE(turn.buyEnabled);
}

TEST_F(TurnDriverTest, AGameMarkedOverWithBothCapitalsStandingDoesNotSpin)
{
    World w = twoCapitalsWorld();
    w.start();
    gbolGameOver = true;
    // A turn number past both players with the game already over; PlayGameP must return without
    // moving the turn or the day.
    gbytWhosTurn = 3;

    PlayGameP();

    EXPECT_EQ(gbytWhosTurn, 3);
    EXPECT_EQ(gintDayNumber, 1);
}

} // namespace
