// The current unit can die while it is current, on either side of a network
// game: a Fighter whose tank runs dry on its own walk, away from any city,
// carrier or air base; a unit the player removes with Kill Unit. From then
// on no pick, key or click acts for it: its pick has ended, nothing
// writes its record or sends or shows anything for it, and both machines
// hold the dead record its death left. A click takes the walk on to the
// next unit, as after a unit's last step.

#include "same_records.h"
#include "turn_link.h"

#include "../turns/turn_driver_fixture.h"

#include "combat/mines.h"
#include "display/patrol_lines.h"
#include "model/geometry.h"
#include "network/messages.h"
#include "turns/aircraft_fuel.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint8_t kDestinationKey = 68;
constexpr uint8_t kKillUnitKey = 75;
constexpr uint8_t kLayMinesKey = 77;

void click(int16_t button, int32_t square)
{
    glngClickedSquare = square;
    ImagePieceMouseDownP(0, button, 0, 0, 0);
}
void leftClick(int32_t square) { click(1, square); }

bool namesPiece(const std::string& text, const char* code, int32_t index)
{
    return text.starts_with(code + zeroPadded(index, 5));
}

void killWithKillUnit(ScriptedPrompts& prompts, int32_t unit)
{
    prompts.expectMessage("REMOVE UNIT", Mb::Yes);
    GlobalMenusP(kKillUnitKey, 0);
    ImagePieceMouseDownP(GetICIF(unit), 1, 0, 0, 0);
}

// Where the current unit stands, in the middle of the map and out of its
// fuel's reach of both capitals.
constexpr int16_t kRow = 14;
constexpr int16_t kColumn = 14;

struct Stage {
    World& w;
    ScriptedPrompts& prompts;
    int32_t unit = 0;
    // A lit square and one left dark, away from the unit.
    int32_t lit() const { return w.square(kRow + 2, kColumn + 2); }
    int32_t dark() const { return w.square(kRow, kColumn - 4); }
};

struct Case {
    const char* what;
    uint8_t type;
    int16_t column;
    // Up to the unit's death, and what the player does after it.
    std::function<void(Stage&)> kill;
    std::function<void(Stage&)> after = {};
};

const Case kCases[] = {
    {"a destination walk that empties the Fighter's tank, then a click on a dark square and on a lit one",
     Typ::Fighter, kColumn,
     [](Stage& s) {
         GlobalMenusP(kDestinationKey, 0);
         leftClick(s.w.square(kRow, kColumn + 10));
     },
     [](Stage& s) {
         leftClick(s.dark());
         leftClick(s.lit());
     }},
    {"Kill Unit on the current unit, then a click on a dark square and on a lit one", Typ::LiteTank, kColumn,
     [](Stage& s) { killWithKillUnit(s.prompts, s.unit); },
     [](Stage& s) {
         leftClick(s.dark());
         leftClick(s.lit());
     }},
    // A dead record keeps its owner and has no square: the map's corner is
    // "next to" it.
    {"Kill Unit on the current Cruiser while its mine waits to be laid, then a click on the water in the map's "
     "corner and beside it",
     Typ::Cruiser, 29,
     [](Stage& s) {
         GlobalMenusP(kLayMinesKey, 0);
         ASSERT_TRUE(gbolIsLayingMine);
         killWithKillUnit(s.prompts, s.unit);
     },
     [](Stage& s) {
         leftClick(s.w.square(1, 1));
         leftClick(s.w.square(kRow + 1, 29));
     }},
};

// Where the record of piece index that its death sent stands in sent: the
// first record ("34") naming it as not alive; -1 when none does.
long deathRecordAt(const std::vector<std::pair<bool, std::string>>& sent, int32_t index)
{
    // The code's two characters, then the alive flag at the 40th of the record.
    constexpr size_t kAliveFlag = 41;
    for (size_t k = 0; k < sent.size(); ++k) {
        const std::string& text = sent[k].second;
        if (namesPiece(text, "34", index) && text.size() > kAliveFlag && text[kAliveFlag] == '0')
            return static_cast<long>(k);
    }
    return -1;
}

using DeadCurrentUnit = TurnLinkTest;

TEST_F(DeadCurrentUnit, NothingActsForItAndBothMachinesHoldTheRecordItsDeathLeft)
{
    for (const Case& c : kCases) {
        for (const uint8_t side : {Own::Red, Own::Green}) {
            SCOPED_TRACE(std::string(c.what) + (side == Own::Green ? ", Green's unit" : ", Red's unit"));
            resetTurnState();
            World w = twoCapitalsWorld();
            const int32_t unit = w.unit(c.type, side, kRow, c.column);
            // Another of the side's units, still to move.
            const int32_t spare = w.unit(Typ::Infantry, side, kRow + 6, 6);
            gbytGameType = GameType::Network;
            w.start();
            piece(unit).Spd = 6;
            piece(unit).Fue = 3;
            piece(spare).Spd = 2;
            piece(w.square(kRow, kColumn - 4)).Mis = View::Unexplored;
            glngPlayer1BankAccount = glngPlayer2BankAccount = 1000;
            gintDayNumber = 2;
            gbolIsMaster = side == Own::Green;
            gbytMyPlayerNumber = side;
            gbytWhosTurn = side;
            gbolIsLayingMine = gbolLowFuelWarned = false;
            glngTurnWalkIndex = gCPI = unit;
            Machine other;
            other.master = !gbolIsMaster;
            other.playerNumber = side == Own::Green ? Own::Red : Own::Green;
            TurnLink link(std::move(other));
            ScriptedPrompts prompts;
            SoundsAsked sounds;
            const NewLogLines logged;
            Stage s{w, prompts, unit};

            c.kill(s);

            ASSERT_FALSE(piece(unit).Alv) << "it died";
            const long death = deathRecordAt(link.sent, unit);
            ASSERT_GE(death, 0) << "its death sent its record";
            const PieceInfo left = piece(unit);
            const size_t sent0 = link.sent.size();
            const size_t sounds0 = sounds.numbers.size();
            const size_t asked0 = prompts.asked().size();
            const std::string infoBar0 = infoBarText;
            if (c.after)
                c.after(s);

            expectSameRecords(link.other());
            EXPECT_TRUE(piece(unit) == left) << "the record its death left";
            // Its record goes with its mission (27), and nothing more of it.
            std::vector<std::string> again;
            for (size_t k = static_cast<size_t>(death) + 2; k < link.sent.size(); ++k)
                if (namesPiece(link.sent[k].second, "34", unit) || namesPiece(link.sent[k].second, "27", unit))
                    again.push_back(link.sent[k].second);
            EXPECT_EQ(again, std::vector<std::string>{}) << "its record sent again";
            std::vector<std::string> aboutIt;
            for (size_t k = sent0; k < link.sent.size(); ++k)
                if (link.sent[k].second.substr(2, 5) == zeroPadded(unit, 5))
                    aboutIt.push_back(link.sent[k].second);
            EXPECT_EQ(aboutIt, std::vector<std::string>{}) << "sent about it after it died";
            EXPECT_EQ(std::count(sounds.numbers.begin() + static_cast<long>(sounds0), sounds.numbers.end(), 5), 0)
                << "no refusal sounded for it";
            EXPECT_EQ(prompts.asked().size(), asked0) << "no box for it";
            const std::string named = "-" + std::to_string(unit) + " ";
            EXPECT_EQ(infoBarText.substr(0, infoBarText.size() - infoBar0.size()).find(named), std::string::npos)
                << "no line about it: " << infoBarText;
            if (c.after) {
                EXPECT_EQ(gCPI, spare) << "the first click took the walk on to the next unit";
            }
            EXPECT_TRUE(prompts.allAnswered());
            EXPECT_FALSE(gbolIsDestinationPick) << "its pick ended";
            EXPECT_FALSE(gbolIsLayingMine) << "its mine laying ended";
            for (const PatrolLine& line : gPatrolLines)
                EXPECT_FALSE(line.visible);
            EXPECT_EQ(logged(), std::vector<std::string>{});
        }
    }
}

} // namespace
