// Whole games against the computer, the human side only ending its turns.

#include "support/autoplay.h"

#include "model/money.h"
#include "model/pieces.h"
#include "setup/setup_outputs.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Counts live Red cities by scanning only the city block of the piece array, from
// glngFirstCityIndex for gbytTotNumOfCities entries. A city that changed hands keeps its slot, so
// its owner at the time of the call decides whether it counts.
int redCities()
{
    int count = 0;
    for (int32_t i = glngFirstCityIndex; i < glngFirstCityIndex + gbytTotNumOfCities; ++i)
        if (piece(i).Alv && piece(i).Own == Own::Red && piece(i).Typ == Typ::City)
            ++count;
    return count;
}

// Where each of the computer's live units stands.
std::map<int32_t, int32_t> redUnits()
{
    // Maps each live Red unit's index to its square. The scan starts just past the city block and
    // includes glngTotNumOfPieces itself, so the last slot is read too.
    std::map<int32_t, int32_t> at;
    for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i)
        if (piece(i).Alv && piece(i).Own == Own::Red && isUnitType(piece(i).Typ))
            at[i] = piece(i).Loc;
    return at;
}

// The skill is set with the setup screen's button, so the started game pays
// the prices of that skill.
TEST(AutoplayGame, TheGameStartsAtTheSkillChosenOnTheSetupScreen)
{
    // Each skill level and the cost factor it must produce: skill 1 pays 2.5 times the price,
    // skill 5 pays 1.0 and skill 10 pays 0.7.
    const struct {
        uint8_t skill;
        float factor;
    } cases[] = {{1, 2.5f}, {5, 1.0f}, {10, 0.7f}};
    for (const auto& c : cases) {
        Autoplay game(30, c.skill, 99u);
        EXPECT_EQ(gbytSkillLevel, c.skill);
        EXPECT_FLOAT_EQ(gsngCpuCostFactor, c.factor) << "skill " << int{c.skill};
    }
}

TEST(AutoplayGame, TheComputerBuysMovesAttacksAndTakesACityWithinThirtyDays)
{
    Autoplay game(30, 5, 20261212);
    const int citiesAtStart = redCities();
    bool bought = false, moved = false, attacked = false;
    // Plays until day 30 or until the game ends, whichever comes first, and takes a snapshot of
    // the units before each turn.
    while (gintDayNumber < 30 && !gbolGameOver) {
        const std::map<int32_t, int32_t> before = redUnits();
        const std::vector<std::string> problems = game.endTurn();
        // The streamed message is built only when the assertion fails, so front() is read only
        // from a non-empty list.
        ASSERT_TRUE(problems.empty()) << "day " << gintDayNumber << ": " << problems.front();
        const std::map<int32_t, int32_t> after = redUnits();
        for (const auto& [unit, square] : after) {
            const auto was = before.find(unit);
            // A unit index missing from the day's earlier snapshot must have been created during
            // the turn, so it counts as a purchase.
            bought = bought || was == before.end();
            moved = moved || (was != before.end() && was->second != square);
            // Every fight a unit survives counts in its battles.
            attacked = attacked || piece(unit).Bat > 0;
        }
    }
    EXPECT_TRUE(bought);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(attacked);
    // A captured city shows either as more Red cities than at the start or as the Green capital no
    // longer being alive.
    const bool tookACity = redCities() > citiesAtStart || !piece(glngGreenCapital).Alv;
    EXPECT_TRUE(tookACity);
}

// The whole piece array as comparable text.
std::string pieceArrayText()
{
    // One line per piece with every field joined by commas, so two runs match only if the whole
    // array is identical.
    std::string text;
    for (const PieceInfo& p : Gpiece)
        text += std::to_string(p.Cat) + ',' + std::to_string(p.Typ) + ',' + std::to_string(p.Loc) + ',' +
                std::to_string(p.Own) + ',' + std::to_string(p.Str) + ',' + std::to_string(p.Spd) + ',' +
                std::to_string(p.Fue) + ',' + std::to_string(p.Val) + ',' + std::to_string(p.Ord) + ',' +
                std::to_string(p.Mis) + ',' + std::to_string(p.Des) + ',' + std::to_string(p.Pat) + ',' +
                p.PatStr + ',' + std::to_string(p.Hnt) + ',' + std::to_string(p.Alv) + ',' + std::to_string(p.Age) +
                ',' + std::to_string(p.Bat) + ',' + p.Cry + ',' + std::to_string(p.OcT) + ',' +
                std::to_string(p.OcI) + ',' + p.PathStr + '\n';
    return text;
}

TEST(AutoplayGame, TheSameSeedPlaysTheSameGame)
{
    std::string first;
    {
        // The braces end the first game before a second one is built with the same length, skill
        // and seed.
        Autoplay game(30, 7, 31337u);
        for (int day = 0; day < 8; ++day)
            game.endTurn();
        first = pieceArrayText();
    }
    Autoplay game(30, 7, 31337u);
    for (int day = 0; day < 8; ++day)
        game.endTurn();
    EXPECT_EQ(pieceArrayText(), first);
}

} // namespace
