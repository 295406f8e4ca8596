// The texts that cross between the two machines (player names, city names,
// the map's author, chat) by the one rule both machines hold them by: every
// letter as typed, a "~" and a control character as "?". A map made with
// such names and played by two players who typed names with accents; both
// machines hold the same texts at the start and again once the master's
// save is resumed.

#include "map_game.h"

#include "display/frm_map.h"
#include "network/chat.h"
#include "platform/file_replace.h"
#include "setup/start_dispatch.h"
#include "storage/saved_game_file.h"
#include "storage/saved_game_globals.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int16_t kEnterKey = 13;
constexpr uint8_t kLeftKey = 37;
constexpr uint8_t kRightKey = 39;

struct Texts {
    std::string player1;
    std::string player2;
    std::vector<std::string> cities;
    std::string author;

    bool operator==(const Texts&) const = default;
};

void PrintTo(const Texts& t, std::ostream* out)
{
    *out << "names (" << t.player1 << ", " << t.player2 << ") cities (";
    for (const std::string& city : t.cities)
        *out << city << ",";
    *out << ") author " << t.author;
}

Texts heldHere() { return {gstrPlayer1Name, gstrPlayer2Name, gstrCityNames, gstrMapAuthor}; }

Texts heldThere(PostedLink& link)
{
    const Machine& there = link.other();
    return {there.player1Name, there.player2Name, there.cityNames, link.globals.mapAuthor};
}

void greenTyped() { typedOnTheSetupScreen("Zoë Ünal"); }
void redTyped() { typedOnTheSetupScreen("Mägi~Red"); }

class CarriedTexts : public MapGame {
protected:
    void TearDown() override
    {
        MapGame::TearDown();
        gstrPendingChatText.clear();
    }
};

// What either machine sends passes the same rule as it is taken, so a
// text in the carried form is taken as it was sent; a peer that sends one
// byte a letter is read as those letters.
TEST(CarriedText, EveryTextCrossesByOneRule)
{
    const struct {
        const char* what;
        std::string text;
        std::string held;
    } rows[] = {
        {"letters of any language", "Zoë Ünal, Łódź, 👨‍👩‍👧‍👦", "Zoë Ünal, Łódź, 👨‍👩‍👧‍👦"},
        {"one byte a letter", "Zo\xEB \xDCnal M\xE4pper", "Zoë Ünal Mäpper"},
        {"a tilde, the end mark's own character", "Ærø~Island;6~9", "Ærø?Island;6?9"},
        {"control characters", "a\r\nb\tc\x7F\xC2\x85", "a??b?c??"},
        {"a one-byte control character", "x\x85y", "x?y"},
        {"direction overrides, embeddings and isolates", "Ann\u202Ea\u202Ab\u2066c\u2069", "Ann?a?b?c?"},
        {"markup", "<h2>&amp;<img src=x></h2>", "<h2>&amp;<img src=x></h2>"},
        {"a byte order mark at the start", "\uFEFFZ\u00FCrich", "\uFEFFZ\u00FCrich"},
        {"two at the start", "\uFEFF\uFEFFZ\u00FCrich", "\uFEFF\uFEFFZ\u00FCrich"},
        {"one inside", "Z\u00FC\uFEFFrich", "Z\u00FC\uFEFFrich"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string once = carriedText(row.text);
        EXPECT_EQ(once, row.held);
        EXPECT_EQ(carriedText(once), once) << "the carried form is taken as sent";
    }
}

TEST_F(CarriedTexts, BothMachinesHoldEveryTextAsTypedFromTheStartAndAfterAResumeAndPlayOn)
{
    const Made made = mapMadeInTheMapMaker({"\uFEFF\uFEFFZürich", "Łódź", "Ærø~Island"}, "Mäpper");
    const Machine slave = slaveAwaitsTheMap(redTyped);
    const ResumeGlobals slaveGlobals;
    ASSERT_NO_FATAL_FAILURE(masterHasReadTheMap(made, greenTyped));
    PostedLink link(slave, slaveGlobals);
    ScriptedPrompts player;
    const NewLogLines logged;
    ASSERT_NO_FATAL_FAILURE(bothMachinesStart(link));
    ASSERT_TRUE(link.other().started);
    const Texts started{"Zoë Ünal", "Mägi?Red", {"", "\uFEFF\uFEFFZürich", "Łódź", "Ærø?Island"}, "Mäpper"};
    EXPECT_EQ(heldHere(), started) << "the master";
    EXPECT_EQ(heldThere(link), started) << "the slave";

    mainWindow().txtMessage->setText(QString::fromUtf8("Grüße aus Łódź ~ß"));
    frmMap_txtMessage_KeyDown(kEnterKey, 0);
    link.settle();
    EXPECT_EQ(gstrPendingChatText, " Grüße aus Łódź ?ß") << "the line as the slave will read it";

    ASSERT_NO_FATAL_FAILURE(playTheMapsFirstDay(link, player, *window));
    ASSERT_EQ(std::tuple(gintDayNumber, gbytWhosTurn), std::tuple(2, 1));
    expectTheSameWorld(link.other());

    // The master saves; both programs quit and start again, the master
    // resuming the save and the slave typing its name again.
    const std::filesystem::path save = programFolder() / "SavedGames" / "names.tvg";
    replaceFile(save, encodeSavedGame(captureSavedGame(), Gpiece, gstrCityNames));
    const Machine resumingSlave = [] {
        gstrMapAuthor.clear();
        gbolPlayAMapChosen = gbolPlayMapWithHuman = false;
        slaveAwaitsTheWorld(9, false, redTyped);
        return Machine{};
    }();
    const ResumeGlobals resumingSlaveGlobals;
    masterStartedAfresh();
    gbytStartMode = 1;
    gbolPlayAMapChosen = gbolPlayMapWithHuman = false;
    ReadSavedGameFileP(save);
    PostedLink again(resumingSlave, resumingSlaveGlobals);
    ASSERT_NO_FATAL_FAILURE(bothMachinesStart(again));
    ASSERT_TRUE(again.other().started);
    Texts resumed = started;
    resumed.author.clear();
    EXPECT_EQ(heldHere(), resumed) << "the master";
    EXPECT_EQ(heldThere(again), resumed) << "the slave";

    // Day 2 played on: Green's Infantry steps right, Red's Lite Tank left.
    window->tmrShared_Timer();
    again.settle();
    ASSERT_EQ(std::tuple(gintDayNumber, gbytWhosTurn, gCPI), std::tuple(2, 1, made.infantry));
    GlobalMenusP(kRightKey, 0);
    endTurn(player);
    again.settle();
    ASSERT_EQ(std::tuple(again.globals.whosTurn, again.other().currentPiece), std::tuple(2, made.redTank));
    again.changeSides();
    GlobalMenusP(kLeftKey, 0);
    endTurn(player);
    again.changeSides();
    again.settle();
    EXPECT_EQ(std::tuple(gintDayNumber, gbytWhosTurn), std::tuple(3, 1));
    expectTheSameWorld(again.other());
    EXPECT_EQ(heldHere(), resumed) << "the master";
    EXPECT_EQ(heldThere(again), resumed) << "the slave";
    EXPECT_TRUE(player.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{}) << "nothing either machine received was refused";
    EXPECT_EQ(ends, 0);
}

} // namespace
