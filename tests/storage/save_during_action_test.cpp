// Save Game chosen, or the main window closed, while an action of the
// player's is paused in the middle (a unit's death, a step of its walk): the
// paused code has written part of the world and not the rest. The save waits
// for the action's end, so the file holds a world the game passes through,
// and it reads back whole: every unit alive on its square or dead, its moves
// paid for every square it walked. Chosen more than once meanwhile, the game
// is saved once. With no action under way, both save at once, as ever.

#include "storage/storage_fixture.h"

#include "../turns/turn_driver_fixture.h"

#include "model/pieces.h"
#include "setup/city_names.h"
#include "support/autoplay.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uint8_t kEndUnitKey = 78;
constexpr uint8_t kKillUnitKey = 75;
constexpr int16_t kTankSpeed = 4;

enum class Press { SaveGame, CloseBox, Exit };

bool closes(Press p) { return p != Press::SaveGame; }

// One-player, Green's turn: an Infantry current at (6, 3), then a Lite Tank
// at (6, 6) sent three squares east to (6, 9), then an Infantry at (10, 10).
struct Stage {
    World w = twoCapitalsWorld();
    int32_t before = w.unit(Typ::Infantry, Own::Green, 6, 3);
    int32_t tank = w.unit(Typ::LiteTank, Own::Green, 6, 6);
    int32_t after = w.unit(Typ::Infantry, Own::Green, 10, 10);
    int32_t start = w.square(6, 6);
    std::unique_ptr<FrmMap> window = std::make_unique<FrmMap>();
    ScriptedPrompts prompts;
    fs::path file;

    explicit Stage(fs::path saved) : file(std::move(saved))
    {
        gbytGameType = GameType::OnePlayer;
        gstrCityNames = {"", "Greenhaven", "Redmoor"};
        w.start();
        for (const int32_t i : {before, after})
            piece(i).Spd = 2;
        PieceInfo& t = piece(tank);
        t.Spd = kTankSpeed;
        t.Ord = Ord::Destination;
        t.Mis = Mis::None;
        t.Des = w.square(6, 9);
        gbytWhosTurn = 1;
        gintTurnWalkPass = 1;
        glngTurnWalkIndex = gCPI = before;
        fs::remove(file);
    }

    const PieceInfo& t() const { return piece(tank); }

    void press(Press p)
    {
        switch (p) {
        case Press::SaveGame: window->mnuSaveGame->trigger(); break;
        case Press::CloseBox: window->close(); break;
        case Press::Exit: window->mnuExit->trigger(); break;
        }
    }

    // Exit's question answered Yes, then one save dialog, answered with the
    // file.
    void expectTheAnswers(const std::vector<Press>& presses)
    {
        if (std::count(presses.begin(), presses.end(), Press::Exit) > 0)
            prompts.expectMessage("QUIT GAME", Mb::Yes);
        prompts.expectModal("cdbMap", [this](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
            return int(QDialog::Accepted);
        });
    }

    int saveDialogs() const
    {
        return static_cast<int>(std::count_if(prompts.asked().begin(), prompts.asked().end(),
                                              [](const auto& a) { return a.title == "cdbMap"; }));
    }

    // The presses, made in the first of the game's pauses in which the world
    // stands as halfWritten says: each pause lets events run once.
    void pressInThePauseWhen(std::function<bool(const Stage&)> halfWritten, std::vector<Press> presses)
    {
        QTimer::singleShot(0, window.get(), [this, halfWritten = std::move(halfWritten), presses]() mutable {
            if (!halfWritten(*this)) {
                pressInThePauseWhen(std::move(halfWritten), std::move(presses));
                return;
            }
            pressedInThePause = true;
            expectTheAnswers(presses);
            for (const Press p : presses)
                press(p);
        });
    }
    bool pressedInThePause = false;
};

struct Case {
    const char* what;
    // The action, and when the presses come in it.
    std::function<void(Stage&)> act;
    std::function<bool(const Stage&)> halfWritten;
    std::vector<Press> presses;
};

void killTheTank(Stage& s)
{
    glngTurnWalkIndex = gCPI = s.tank;
    s.prompts.expectMessage("REMOVE UNIT", Mb::Yes);
    GlobalMenusP(kKillUnitKey, 0);
    ImagePieceMouseDownP(GetICIF(s.tank), 1, 0, 0, 0);
}
// Its square has let it go; its record is not yet dead.
bool dyingOnNoSquare(const Stage& s) { return s.t().Alv && piece(s.t().Loc).OcI != s.tank; }

// The Infantry before it ends its move: the walk sends the tank on.
void walkTheTank(Stage&) { GlobalMenusP(kEndUnitKey, 0); }
// A square on, that move not yet paid.
bool steppedUnpaid(const Stage& s) { return s.t().Loc != s.start && s.t().Spd == kTankSpeed; }

const Case kCases[] = {
    {"Save Game while Kill Unit's Lite Tank dies", killTheTank, dyingOnNoSquare, {Press::SaveGame}},
    {"Save Game while the Lite Tank steps on its destination's walk", walkTheTank, steppedUnpaid,
     {Press::SaveGame}},
    {"the main window closed while the Lite Tank steps on its destination's walk", walkTheTank, steppedUnpaid,
     {Press::CloseBox}},
    {"Save Game twice, then File > Exit, while the Lite Tank steps", walkTheTank, steppedUnpaid,
     {Press::SaveGame, Press::SaveGame, Press::Exit}},
};

class SaveDuringAction : public StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        resetTurnState();
    }
    void TearDown() override
    {
        resetTurnState();
        StorageFixture::TearDown();
    }

    // A waiting save is looked at again on a timer, with no event of the
    // game's: events run here until it has written and, when the window was
    // closed, the program has ended.
    static void runEventsUntil(const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST_F(SaveDuringAction, WritesAWorldTheGamePassesThroughThatReadsBackWhole)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        resetTurnState();
        Stage s(savedGames() / "during.tvg");
        const bool closing = std::any_of(c.presses.begin(), c.presses.end(), closes);
        programEnds = 0;
        const NewLogLines logged;

        s.pressInThePauseWhen(c.halfWritten, c.presses);
        c.act(s);
        runEventsUntil([&] { return fs::exists(s.file) && (!closing || programEnds > 0); });

        ASSERT_TRUE(s.pressedInThePause);
        EXPECT_TRUE(s.prompts.allAnswered());
        EXPECT_EQ(s.saveDialogs(), 1) << "saved once";
        EXPECT_EQ(programEnds, closing ? 1 : 0);
        EXPECT_EQ(logged(), std::vector<std::string>{});
        ASSERT_TRUE(fs::exists(s.file));

        readSavedGame(s.file);
        EXPECT_EQ(pieceArrayProblems(), std::vector<std::string>{});
        const PieceInfo& read = piece(s.tank);
        if (read.Alv) {
            EXPECT_EQ(piece(read.Loc).OcI, s.tank) << "alive on its square";
            const int32_t walked = read.Loc - s.start;
            EXPECT_EQ(read.Spd, kTankSpeed - walked) << "paid for the " << walked << " squares walked";
        }
    }
}

// The control: with no action under way, Save Game writes and the close box
// saves and ends the program before any further event runs.
TEST_F(SaveDuringAction, WithNoActionUnderWayBothSaveAtOnce)
{
    for (const Press p : {Press::SaveGame, Press::CloseBox}) {
        SCOPED_TRACE(p == Press::SaveGame ? "Save Game" : "the close box");
        resetTurnState();
        Stage s(savedGames() / "at_rest.tvg");
        programEnds = 0;
        s.expectTheAnswers({p});

        s.press(p);

        EXPECT_TRUE(fs::exists(s.file));
        EXPECT_TRUE(s.prompts.allAnswered());
        EXPECT_EQ(programEnds, closes(p) ? 1 : 0);
    }
}

} // namespace
