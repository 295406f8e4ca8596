// The master's checks before a resumed network game connects: the secret
// number against the saved code, and the values the resume message cannot
// carry.

#include "combat/attack_resolve.h"
#include "model/statistics.h"
#include "network/connection.h"
#include "network/frm_connect.h"
#include "network/frm_connect_form.h"
#include "network/network_players.h"
#include "network/resume_roads.h"
#include "network/secret_code.h"
#include "platform/program_end.h"
#include "setup/setup_outputs.h"
#include "support/scripted_prompts.h"
#include "turns/turn_state.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The saved game's id, to which the master's secret code is bound; SetUp derives that code from it
// with 1234, so typing "1234" matches and "1235" does not.
constexpr int32_t kSavedGameId = 583;

class ResumeMaster : public ::testing::Test {
protected:
    // Each value the resume message carries starts at the widest that still fits: day 999, hits
    // 99,999, own counters 9,999 and opponent counters 0. The field-width test expects these to
    // pass with nothing named.
    void SetUp() override
    {
        setProgramEnd([this] { ++ends; });
        gbolPlayMapWithHuman = false;
        gbolConnectCancelled = false;
        gbolIsConnected = false;
        glngSecretCodeGameId = kSavedGameId;
        glngMasterSecretCode = SecretLongCodeF(kSavedGameId, SecretRole::Master, 1234);
        gintDayNumber = 999;
        glngPlayer1HitsScored = glngPlayer2HitsScored = 99'999;
        gintMyUnitStats.fill({9'999, 9'999, 9'999});
        gintOpponentUnitStats.fill({0, 0, 0});
    }
    // Sets back what SetUp widened, so later tests start from zero counters, day and hits.
    void TearDown() override
    {
        setProgramEnd({});
        gbolPlayMapWithHuman = false;
        gintMyUnitStats = gintOpponentUnitStats = {};
        gintDayNumber = 0;
        glngPlayer1HitsScored = glngPlayer2HitsScored = 0;
    }
    // The dialog filled in as the master with number, then closed by Connect.
    static std::function<int(QDialog&)> typed(const char* number)
    {
        return [number](QDialog& d) {
            auto& form = static_cast<FrmConnect&>(d);
            form.optConnectAs[2]->click();
            form.txtIPAddress->setText("127.0.0.1");
            // A port no test listens on: the dialog opens on 2500, which a
            // test of the slave's Begin tries meanwhile.
            form.txtSlavePort->setText(QString::number(freePlayerPort()));
            form.txtSecretCode->setPlainText(number);
            form.cmdConnect->click();
            // Reported as accepted, so the resume goes on past the dialog as it would after a real
            // Connect.
            return int(QDialog::Accepted);
        };
    }
    int ends = 0;
};

} // namespace

TEST_F(ResumeMaster, TheRightNumberPassesWithoutABox)
{
    ScriptedPrompts prompts;
    prompts.expectModal("frmConnect", typed("1234"));
    ResumeGame2PlayerNetMasterP();
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(prompts.asked().size(), 1u) << "only the dialog";
    // With no slave listening, the connection attempt fails and ends the program once; no message
    // box comes first.
    EXPECT_EQ(ends, 1) << "it goes on to connect, and no slave listens";
    EXPECT_FALSE(gbolIsConnected);
}

TEST_F(ResumeMaster, AWrongNumberEndsTheProgramBeforeConnecting)
{
    ScriptedPrompts prompts;
    prompts.expectModal("frmConnect", typed("1235"));
    prompts.expectMessage("INVALID SECRET CODE", Mb::Ok,
                          "The secret code you entered doesn't match\r\nthe code that is in the saved game file.");
    ResumeGame2PlayerNetMasterP();
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(gbolIsConnected);
}

TEST_F(ResumeMaster, AMapGameTakesAnyNumberAsItsCode)
{
    gbolPlayMapWithHuman = true;
    // A map game has no saved code to match; whatever number is typed becomes the master's code,
    // which is 77 here.
    glngMasterSecretCode = 0;
    ScriptedPrompts prompts;
    prompts.expectModal("frmConnect", typed("77"));
    ResumeGame2PlayerNetMasterP();
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(ends, 1) << "it goes on to connect, and no slave listens";
    EXPECT_EQ(glngMasterSecretCode, 77);
}

TEST_F(ResumeMaster, ACancelledDialogEndsTheProgramWithoutABox)
{
    ScriptedPrompts prompts;
    prompts.expectModal("frmConnect", [](QDialog&) { return int(QDialog::Rejected); });
    ResumeGame2PlayerNetMasterP();
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(ends, 1);
}

TEST_F(ResumeMaster, AValueTooWideForTheResumeMessageIsNamedAndEndsTheProgram)
{
    // One past the widest day the message can carry, so the dialog is followed by a box that names
    // the day number.
    gintDayNumber = 1000;
    ScriptedPrompts prompts;
    prompts.expectModal("frmConnect", typed("1234"));
    prompts.expectMessage("GAME CANNOT BE RESUMED", Mb::Ok,
                          "The day number of this saved game is too large\r\nto be sent to the other player.\r\n\r\n"
                          "Torvane will have to be shut down.");
    ResumeGame2PlayerNetMasterP();
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(gbolIsConnected);
}

TEST_F(ResumeMaster, EachFieldIsJudgedByItsWidth)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        std::optional<std::string> named;
    };
    // Row 0 of the unit counters is not checked, so 10,000 there names nothing. A negative counter
    // is refused like an over-wide one.
    const Case cases[] = {
        {"every value at its widest", [] {}, std::nullopt},
        {"day 1000", [] { gintDayNumber = 1000; }, "day number"},
        {"player 1's hits 100,000", [] { glngPlayer1HitsScored = 100'000; }, "player 1's hits"},
        {"player 2's hits 100,000", [] { glngPlayer2HitsScored = 100'000; }, "player 2's hits"},
        {"an own counter 10,000", [] { gintMyUnitStats[26].Lost = 10'000; }, "unit counters"},
        {"an opponent's counter 10,000", [] { gintOpponentUnitStats[1].Purchased = 10'000; }, "unit counters"},
        {"a negative counter", [] { gintOpponentUnitStats[5].Killed = -1; }, "unit counters"},
        {"the unused row 0", [] { gintMyUnitStats[0].Lost = 10'000; }, std::nullopt},
    };
    for (const Case& c : cases) {
        // SetUp runs again for each case, so one case's change does not carry into the next.
        // Without it, day 1000 would stay, and every later case would name the day number.
        SetUp();
        c.set();
        // The result is the name of the field that is too wide, or nothing when every value fits.
        EXPECT_EQ(resumeFieldTooWideF(), c.named) << c.what;
    }
}
