// The other side's end of turn, replayed here, runs this side's turn up to
// its end-turn question, which waits for the player. Work of this side's own
// made there (the master's save, the slave's own surrender going out) lets
// events in at its pauses: the other side's surrender that lands in one
// waits for the work's end, then is taken there, inside the box, with no
// further text from the other machine. The box closes unanswered, and
// nothing of its answer is sent.

#include "two_ends.h"

#include "display/frm_map.h"
#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "model/buying.h"
#include "model/pieces.h"
#include "network/incoming.h"
#include "network/messages.h"
#include "platform/pause.h"
#include "platform/program_folder.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/game_register_state.h"
#include "support/real_boxes.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/surrender.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Work this side can make at its end-turn question, chosen from its menu.
struct Work {
    const char* name;
    bool onTheMaster;
    QAction* FrmMap::* menu;
    // The boxes the work asks before its first pause.
    void (*plan)(ScriptedPrompts& prompts, const fs::path& file);
    // The work has ended its part: what it was for is done.
    bool (*done)(const fs::path& file);
    // The codes this side sends from the notice's arrival on, the fallen
    // capital's record and count and the statistics aside.
    std::vector<std::string> sentFromTheNotice;
};

void PrintTo(const Work& work, std::ostream* out) { *out << work.name; }

const Work kWorks[] = {
    // Only the master saves a two-player game.
    {"MastersSave", true, &FrmMap::mnuSaveGame,
     [](ScriptedPrompts& prompts, const fs::path& file) {
         prompts.expectModal("cdbMap", [file](QDialog& d) { return chooseTheFile(d, file); });
     },
     [](const fs::path& file) { return fs::exists(file); }, {"49"}},
    // The slave never saves: the work of its own that pauses there is its
    // surrender going out, chosen as the master gives up. Its notice goes,
    // then the master's surrender stands, as for any notices that cross.
    {"SlavesOwnSurrender", false, &FrmMap::mnuSurrender,
     [](ScriptedPrompts& prompts, const fs::path&) { prompts.expectMessage("SURRENDER", Mb::Yes); },
     [](const fs::path&) { return gbolSurrenderNoticeSent; }, {"48", "49"}},
};

// The other side's turn on the third day, with nothing of this side's on the
// map but its capital: the replay of the other side's end of turn reaches
// this side's end-turn question at once. Its texts come in as from the link.
class WorkAtTheQuestion : public ::testing::TestWithParam<Work> {
protected:
    WorkAtTheQuestion()
    {
        const bool master = GetParam().onTheMaster;
        gbytGameType = GameType::Network;
        w.start();
        gbolIsMaster = master;
        gbytMyPlayerNumber = master ? Own::Green : Own::Red;
        gbytWhosTurn = master ? Own::Red : Own::Green;
        gintDayNumber = 3;
        glngGameId = 0;
        gbolIsFirstTurn = false;
        gbolIsTurnWalkBusy = gbolIsDestinationPick = gbolIsKillUnitPick = gbolBuyArmed = false;
        gbolEndGameDone = gbolGameOver = gbolLocalSideLost = gbolSurrenderNoticeSent = false;
        gstrPlayer1Name = "Anna";
        gstrPlayer2Name = "Bob";
        gstrSetupName = master ? "Anna" : "Bob";
        // A saved game names each city.
        gstrCityNames = {"", "Greenhaven", "Redmoor"};
        // The only save is the player's.
        gbolIsAutoSaveOn = false;
        fs::remove(file);
    }
    ~WorkAtTheQuestion() override
    {
        backToAOnePlayerGame();
        gbolIsAutoSaveOn = autoSaveBefore;
        fs::remove(file);
    }

    const bool autoSaveBefore = gbolIsAutoSaveOn;
    const fs::path file = programFolder() / "SavedGames" / "at_the_question.tvg";
    World w = twoCapitalsWorld();
    SentMessages sent;
    FrmMap window;
    ScriptedPrompts prompts;
    RealBoxes boxes{prompts, {"frmEndTurn"}};
};

TEST_P(WorkAtTheQuestion, TheOtherSidesNoticeIsTakenInsideTheBoxOnceTheWorkEnds)
{
    const Work& work = GetParam();
    const NewLogLines logged;
    const uint8_t ownSide = gbytMyPlayerNumber;
    const int32_t fallen = work.onTheMaster ? glngRedCapital : glngGreenCapital;
    const int32_t kept = work.onTheMaster ? glngGreenCapital : glngRedCapital;
    QPointer<QWidget> question;
    size_t sentBeforeTheNotice = 0;
    bool cameInTheWorksPause = false;
    bool questionStoodAtTheNotice = false;
    bool workDoneAtTheNotice = false;
    work.plan(prompts, file);
    prompts.expectModal("frmMessage", [&](QDialog&) {
        EXPECT_EQ(gstrMessageCaption, "  NO MORE WAR!");
        questionStoodAtTheNotice = !question.isNull();
        workDoneAtTheNotice = work.done(file);
        return 0;
    });
    prompts.expectModal("frmVictoryScreen", [](QDialog&) { return 0; });
    prompts.expectModal("frmScores", [](QDialog&) { return 0; });
    prompts.expectModal("frmReport", [](QDialog&) { return 0; });
    // The player still thinks when the war ends: only a box the war left up
    // is answered, after the long wait, End Turn.
    boxes.answerWhen = [](const std::string&) { return false; };
    boxes.answerForm = [](QDialog& d) {
        d.findChild<QPushButton*>("cmdEndTurn")->click();
        return 0;
    };
    boxes.whileShown = [&](const std::string&) {
        question = QApplication::activeModalWidget();
        // The other side gives up as the work begins: its notice lands in
        // the work's first pause.
        QTimer::singleShot(0, &window, [&] {
            cameInTheWorksPause = pauseDepth() > 0 && !work.done(file);
            sentBeforeTheNotice = sent.texts.size();
            receiveMessageP("48");
        });
        (window.*work.menu)->trigger();
    };

    receiveMessageP("22");

    ASSERT_TRUE(cameInTheWorksPause) << "the notice came while the " << work.name << " paused";
    ASSERT_TRUE(gbolEndGameDone) << "the surrender was taken";
    EXPECT_TRUE(workDoneAtTheNotice) << "the notice waited for the work's end";
    EXPECT_TRUE(questionStoodAtTheNotice) << "the war ended while the question waited";
    EXPECT_EQ(boxes.closedByTheGame, std::multiset<std::string>{"frmEndTurn"}) << "closed unanswered";
    const std::string record = zeroPadded(fallen, 5);
    std::vector<std::string> fromTheNotice;
    for (size_t i = sentBeforeTheNotice; i < sent.texts.size(); ++i) {
        const std::string& t = sent.texts[i];
        if (!t.starts_with("55") && !t.starts_with("34" + record) && !t.starts_with("27" + record))
            fromTheNotice.push_back(t.substr(0, 2));
    }
    EXPECT_EQ(fromTheNotice, work.sentFromTheNotice) << "nothing of the answer";
    EXPECT_EQ(gbytWhosTurn, ownSide) << "the turn stays";
    EXPECT_EQ(infoBarText, "The war is over!") << "nothing of the turn after the war";
    EXPECT_FALSE(piece(fallen).Alv);
    EXPECT_TRUE(piece(kept).Alv);
    EXPECT_EQ(prompts.timesAsked("frmVictoryScreen"), 1) << "the war ended once";
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(WorkAtTheQuestion, WorkAtTheQuestion, testing::ValuesIn(kWorks),
                         [](const testing::TestParamInfo<Work>& work) { return std::string(work.param.name); });

} // namespace
