// The step check's outcomes as one table: each row sets a situation up,
// checks one step and compares the verdict, with the verdicts a row does not
// write carried over from the check before (tried with both earlier values).

#include "turns/movement_fixture.h"

#include "model/containers.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "setup/game_state.h"
#include "support/world.h"
#include "turns/step_check.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"

#include <functional>
#include <optional>

namespace {

// 20 x 20: Border along row 1, land in rows 2 to 19 and columns 2 to 10,
// water east of it.
World stage()
{
    World w(20, 20);
    w.land(2, 2, 19, 10);
    // Row 1 is Border across all 20 columns, water ones included, so a step north from row 2 meets
    // the map edge in any column.
    for (int16_t c = 1; c <= 20; ++c)
        piece(w.square(1, c)).Typ = Typ::Border;
    return w;
}

// Places a unit and sets Spd, its moves left for this turn, which most rows need to control.
int32_t mobile(World& w, uint8_t type, uint8_t owner, int16_t row, int16_t column, int16_t speed)
{
    const int32_t p = w.unit(type, owner, row, column);
    piece(p).Spd = speed;
    return p;
}

// A land unit put aboard a transport standing on its square.
void aboard(int32_t unit, int32_t transport)
{
    // Cry "B" marks the unit as carried, and the transport's Cry gets the unit's cargo entry
    // appended; the rows below expect "A" on a unit that is not aboard.
    piece(unit).Cry = "B";
    piece(transport).Cry += cargoEntry(unit);
}

// One check to run: which piece moves, the square it steps to, and what the player clicked.
struct Step {
    int32_t mover;
    int16_t row, column;
    // Holds a piece index or a square index (the rows use both), or 0 when nothing was clicked.
    int32_t clicked = 0;
    int32_t expectedTarget = 0; // 0: the square stepped on
};

// The four globals CheckMoveP must leave: attack and allowed are always checked, the other two
// only when the row gives them.
struct Verdict {
    bool attack, allowed;
    std::optional<bool> blocked, aiFlag; // nullopt: kept from before
};

// One named case: build places the pieces and returns the step, more runs extra checks after it,
// and boxes scripts the message boxes the check should show.
struct Row {
    const char* name;
    std::function<Step(World&)> build;
    Verdict verdict;
    std::function<void(const Step&)> more = nullptr;
    std::function<void(ScriptedPrompts&)> boxes = nullptr;
};

// Shorthand for a verdict that the check must leave untouched.
constexpr std::nullopt_t kept = std::nullopt;

class StepCheck : public MovementTest {};

TEST_F(StepCheck, OutcomeTable)
{
    const Row rows[] = {
        {"no movement left",
         [](World& w) { return Step{mobile(w, Typ::Infantry, Own::Green, 5, 5, 0), 5, 6}; },
         {false, false, kept, kept}},
        {"immobile piece",
         [](World& w) { return Step{mobile(w, Typ::AirBase, Own::Green, 5, 5, 1), 5, 6}; },
         {false, false, kept, kept}},
        {"map edge (the Border)",
         [](World& w) { return Step{mobile(w, Typ::Infantry, Own::Green, 2, 5, 2), 1, 5}; },
         {false, false, true, kept}},
        {"a square off the map counts as the edge",
         [](World& w) { return Step{mobile(w, Typ::Fighter, Own::Green, 5, 1, 5), 5, 0}; },
         {false, false, true, kept}},
        {"computer's Artillery fires at its hunt target two away",
         [](World& w) {
             // build runs after the loop sets player 1's turn, so setting 2 here makes the check a
             // computer's move.
             gbytWhosTurn = 2;
             const int32_t art = mobile(w, Typ::Artillery, Own::Red, 5, 5, 4);
             const int32_t prey = w.unit(Typ::Infantry, Own::Green, 5, 7);
             piece(art).Hnt = prey;
             // The hunted Infantry is two squares east, so it is fired on and becomes the target
             // even though the step given is only one square.
             return Step{art, 5, 6, 0, prey};
         },
         {true, true, false, kept}},
        {"computer's Artillery holds fire at three squares",
         [](World& w) {
             gbytWhosTurn = 2;
             const int32_t art = mobile(w, Typ::Artillery, Own::Red, 5, 5, 4);
             // At three squares there is no fire: the step to 5/6 is allowed and the AI flag is
             // cleared.
             piece(art).Hnt = w.unit(Typ::Infantry, Own::Green, 5, 8);
             return Step{art, 5, 6};
         },
         {false, true, false, false}},
        {"Artillery fires at the clicked enemy",
         [](World& w) {
             const int32_t art = mobile(w, Typ::Artillery, Own::Green, 5, 5, 4);
             const int32_t enemy = w.unit(Typ::Infantry, Own::Red, 7, 7);
             // The clicked enemy is two squares away on the diagonal, and the step given is to the
             // square between.
             return Step{art, 6, 6, enemy, enemy};
         },
         {true, true, false, kept},
         [](const Step& s) { EXPECT_EQ(piece(s.mover).Loc, squareAt(5, 5)) << "the square between is not entered"; }},
        {"Artillery fires at what stands on the clicked square",
         [](World& w) {
             const int32_t art = mobile(w, Typ::Artillery, Own::Green, 5, 5, 4);
             const int32_t enemy = w.unit(Typ::Infantry, Own::Red, 7, 7);
             // The click names the square 7/7, and the target resolves to the enemy standing
             // there.
             return Step{art, 6, 6, squareAt(7, 7), enemy};
         },
         {true, true, false, kept}},
        {"Artillery clicked at an enemy three away steps towards it",
         [](World& w) {
             const int32_t art = mobile(w, Typ::Artillery, Own::Green, 5, 5, 4);
             return Step{art, 5, 6, w.unit(Typ::Infantry, Own::Red, 5, 8)};
         },
         {false, true, false, false}},
        {"Artillery never fires at an own unit on a clicked square",
         [](World& w) {
             const int32_t art = mobile(w, Typ::Artillery, Own::Green, 5, 5, 4);
             w.unit(Typ::Infantry, Own::Green, 7, 7);
             // The clicked square holds a Green unit, so the Artillery just steps.
             return Step{art, 6, 6, squareAt(7, 7)};
         },
         {false, true, false, false}},
        {"own piece does not take a land unit",
         [](World& w) {
             // A Green Infantry already stands on the square, so the step is blocked and both
             // blocked and the AI flag end set.
             w.unit(Typ::Infantry, Own::Green, 5, 6);
             return Step{mobile(w, Typ::Infantry, Own::Green, 5, 5, 2), 5, 6};
         },
         {false, false, true, true}},
        {"a full container",
         [](World& w) {
             const int32_t transport = w.unit(Typ::Transport, Own::Green, 5, 11);
             // Heavy tanks are loaded while another still fits, then Infantry until the weight
             // reaches capacity, so one more Infantry cannot fit whatever the weights are.
             while (GetWeightInContainerF(transport) + GetWeightF(Typ::HeavyTank) <=
                    GetCarryingCapacityF(transport))
                 aboard(w.unit(Typ::HeavyTank, Own::Green, 5, 11), transport);
             while (GetWeightInContainerF(transport) < GetCarryingCapacityF(transport))
                 aboard(w.unit(Typ::Infantry, Own::Green, 5, 11), transport);
             // The mover steps from land at 5/10 onto the transport's water square; it must stay
             // unaboard (Cry "A"), and one ITS FULL! box must show.
             return Step{mobile(w, Typ::Infantry, Own::Green, 5, 10, 2), 5, 11};
         },
         {false, false, true, true},
         [](const Step& s) { EXPECT_EQ(piece(s.mover).Cry, "A"); },
         [](ScriptedPrompts& p) { p.expectMessage("ITS FULL!"); }},
        {"aircraft over water with one move can neither enter nor pass over",
         [](World& w) {
             // A Fighter with 1 move next to an own Destroyer can neither end on the occupied
             // square nor fly past it.
             w.unit(Typ::Destroyer, Own::Green, 5, 13);
             return Step{mobile(w, Typ::Fighter, Own::Green, 5, 12, 1), 5, 13};
         },
         {false, false, true, true}},
        {"aircraft over water passes over an own ship with moves left",
         [](World& w) {
             w.unit(Typ::Destroyer, Own::Green, 5, 13);
             // With 3 moves the same step is allowed as a pass over the ship.
             return Step{mobile(w, Typ::Fighter, Own::Green, 5, 12, 3), 5, 13};
         },
         {false, true, false, false}},
        {"land unit at sea against a piece at sea",
         [](World& w) {
             // The Infantry is aboard a transport at sea; stepping against a Red Destroyer is
             // blocked, but unlike the own-piece row the AI flag is cleared.
             const int32_t transport = w.unit(Typ::Transport, Own::Green, 5, 12);
             const int32_t infantry = mobile(w, Typ::Infantry, Own::Green, 5, 12, 2);
             aboard(infantry, transport);
             w.unit(Typ::Destroyer, Own::Red, 5, 13);
             return Step{infantry, 5, 13};
         },
         {false, false, true, false}},
        {"bomber in a city without an empty square to end on",
         [](World& w) {
             w.city(Own::Green, 5, 5);
             // A Fighter in its own city with 1 move and a Red Infantry next to it; the box
             // explains that the attack needs moves left to end on an empty square.
             const int32_t fighter = mobile(w, Typ::Fighter, Own::Green, 5, 5, 1);
             w.unit(Typ::Infantry, Own::Red, 5, 6);
             return Step{fighter, 5, 6};
         },
         {false, false, true, true},
         nullptr,
         [](ScriptedPrompts& p) {
             p.expectMessage("ATTACK NOT ALLOWED", Mb::Ok,
                             "Attack is not allowed. You don't have enough movement\r\n"
                             "left to end you turn in an empty space.");
         }},
        {"attack that the table forbids (an enemy mine)",
         [](World& w) {
             const int32_t mine = w.unit(Typ::Mine, Own::Red, 5, 11);
             // Attacking the enemy mine is refused, and gintHitNumber stays 0.
             return Step{mobile(w, Typ::Infantry, Own::Green, 5, 10, 2), 5, 11, 0, mine};
         },
         {false, false, true, true},
         [](const Step&) { EXPECT_EQ(gintHitNumber, 0); }},
        {"attack",
         [](World& w) {
             const int32_t enemy = w.unit(Typ::Infantry, Own::Red, 5, 6);
             // A plain attack: the enemy becomes the target, and gintHitNumber comes back as 6.
             return Step{mobile(w, Typ::Infantry, Own::Green, 5, 5, 2), 5, 6, 0, enemy};
         },
         {true, true, false, true},
         [](const Step&) { EXPECT_EQ(gintHitNumber, 6); }},
        {"attack on an enemy in a city falls on the city",
         [](World& w) {
             const int32_t city = w.city(Own::Red, 5, 6);
             w.unit(Typ::Infantry, Own::Red, 5, 6);
             // A Red Infantry stands in a Red city, and the expected target is the city, not the
             // unit.
             return Step{mobile(w, Typ::Infantry, Own::Green, 5, 5, 2), 5, 6, 0, city};
         },
         {true, true, false, true}},
        {"land unit short of movement for a Mountain",
         [](World& w) {
             // With 1 move the Mountain is refused with no sound expected, because the row's name
             // does not start with "terrain refusal".
             piece(w.square(5, 6)).Typ = Typ::Mountain;
             return Step{mobile(w, Typ::Infantry, Own::Green, 5, 5, 1), 5, 6};
         },
         {false, false, kept, false}},
        {"terrain refusal: a human's Infantry onto water",
         [](World& w) {
             const int32_t infantry = mobile(w, Typ::Infantry, Own::Green, 5, 10, 2);
             piece(infantry).Ord = Ord::Destination;
             // A human's refused step cancels the Destination order and empties PathStr, and the
             // row's name makes the sound check expect sound 5.
             piece(infantry).PathStr = "0001200013";
             return Step{infantry, 5, 11};
         },
         {false, false, kept, false},
         [](const Step& s) {
             EXPECT_EQ(piece(s.mover).Ord, Ord::None);
             EXPECT_EQ(piece(s.mover).PathStr, "");
         }},
        {"terrain refusal: a Destroyer onto Water Oil",
         [](World& w) {
             // Water Oil refuses a Destroyer, and its Destination order is cleared.
             piece(w.square(5, 13)).Typ = Typ::WaterOil;
             const int32_t destroyer = mobile(w, Typ::Destroyer, Own::Green, 5, 12, 6);
             piece(destroyer).Ord = Ord::Destination;
             return Step{destroyer, 5, 13};
         },
         {false, false, kept, false},
         [](const Step& s) { EXPECT_EQ(piece(s.mover).Ord, Ord::None); }},
        {"the computer's Destroyer keeps its orders on a terrain refusal",
         [](World& w) {
             // The same step on the computer's turn keeps the order and, going by the row's name,
             // is expected to make no sound.
             gbytWhosTurn = 2;
             piece(w.square(5, 13)).Typ = Typ::WaterOil;
             const int32_t destroyer = mobile(w, Typ::Destroyer, Own::Red, 5, 12, 6);
             piece(destroyer).Ord = Ord::Destination;
             return Step{destroyer, 5, 13};
         },
         {false, false, kept, false},
         [](const Step& s) { EXPECT_EQ(piece(s.mover).Ord, Ord::Destination); }},
        {"an Engineer wades from land onto water",
         [](World& w) { return Step{mobile(w, Typ::Engineer, Own::Green, 5, 10, 2), 5, 11}; },
         {false, true, false, false}},
        {"terrain refusal: an Engineer alone on water does not wade on",
         [](World& w) {
             // An Engineer already on water at 5/11 is refused one more water square, though from
             // land at 5/10 it may step onto 5/11.
             const int32_t engineer = mobile(w, Typ::Engineer, Own::Green, 5, 11, 2);
             piece(engineer).Ord = Ord::Destination;
             return Step{engineer, 5, 12};
         },
         {false, false, kept, false},
         [](const Step& s) { EXPECT_EQ(piece(s.mover).Ord, Ord::None); }},
        {"step",
         [](World& w) { return Step{mobile(w, Typ::Infantry, Own::Green, 5, 5, 2), 5, 6}; },
         {false, true, false, false}},
        {"aircraft steps over open water",
         [](World& w) { return Step{mobile(w, Typ::Fighter, Own::Green, 5, 12, 3), 5, 13}; },
         {false, true, false, false}},
        {"land unit into its own city: no cargo entry",
         [](World& w) {
             // Entering an own city sets gbolEnteredContainer but leaves the mover's Cry at "A".
             w.city(Own::Green, 5, 6);
             return Step{mobile(w, Typ::Infantry, Own::Green, 5, 5, 2), 5, 6};
         },
         {false, true, false, false},
         [](const Step& s) {
             EXPECT_TRUE(gbolEnteredContainer);
             EXPECT_EQ(piece(s.mover).Cry, "A");
         }},
        {"land unit onto its own Transport at sea: already aboard",
         [](World& w) {
             // Stepping onto an own Transport loads the Infantry at once: the transport's Cry
             // gains its entry and the Infantry's Cry becomes "B".
             w.unit(Typ::Transport, Own::Green, 5, 11);
             return Step{mobile(w, Typ::Infantry, Own::Green, 5, 10, 2), 5, 11};
         },
         {false, true, false, false},
         [](const Step& s) {
             const int32_t transport = piece(squareAt(5, 11)).OcI;
             EXPECT_EQ(piece(transport).Cry, "A" + cargoEntry(s.mover));
             EXPECT_EQ(piece(s.mover).Cry, "B");
         }},
        {"a missile does not land in its own city but passes over it",
         [](World& w) {
             // A TacticalMissile with 8 moves is allowed over its own city without entering it.
             w.city(Own::Green, 5, 6);
             return Step{mobile(w, Typ::TacticalMissile, Own::Green, 5, 5, 8), 5, 6};
         },
         {false, true, false, false},
         [](const Step&) { EXPECT_FALSE(gbolEnteredContainer); }},
    };

    for (const Row& row : rows) {
        // Each row runs twice, first with the flags a row may leave untouched cleared, then with
        // them set.
        for (const bool before : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (before ? " (flags set before)" : " (flags clear before)"));
            World w = stage();
            // Set before build, so a row can switch to the computer's turn inside it.
            gbytWhosTurn = 1;
            const Step step = row.build(w);
            w.start();
            // Boxes are scripted after start and before the check.
            if (row.boxes)
                row.boxes(prompts);
            // CheckMoveP takes no mover, so the piece under test is made current through gCPI.
            gCPI = step.mover;
            gbolEnteredContainer = false;
            // gbolIsAttack, gbolIsMoveBlocked and gbolAiMoveFlag start equal to before, so a kept
            // verdict is compared with that starting value.
            gbolIsAttack = before;
            // Set to the opposite of the expected value, so a check that never writes it fails.
            gbolIsMoveAllowed = !row.verdict.allowed;
            gbolIsMoveBlocked = before;
            gbolAiMoveFlag = before;
            // Cleared so that the check must write the target itself; the sounds are cleared so
            // played(5) counts only this check.
            glngTargetPiece = 0;
            sounds.numbers.clear();

            CheckMoveP(step.row, step.column, step.clicked);

            EXPECT_EQ(gbolIsAttack, row.verdict.attack);
            EXPECT_EQ(gbolIsMoveAllowed, row.verdict.allowed);
            EXPECT_EQ(gbolIsMoveBlocked, row.verdict.blocked.value_or(before));
            EXPECT_EQ(gbolAiMoveFlag, row.verdict.aiFlag.value_or(before));
            // With no expected target given, the target must be the square stepped on.
            EXPECT_EQ(glngTargetPiece, step.expectedTarget ? step.expectedTarget : squareAt(step.row, step.column));
            // Of the refusals only a human's terrain refusal sounds; the full
            // container sounds with its own message.
            const std::string name = row.name;
            EXPECT_EQ(sounds.played(5), name.starts_with("terrain refusal") || name == "a full container");
            if (row.more)
                row.more(step);
            // Every scripted box must have been shown and answered.
            EXPECT_TRUE(prompts.allAnswered());
        }
    }
}

// The Fighter starts at 10/13 with 2 moves; the eight squares around 10/14, other than the
// Fighter's own, get Destroyers, while 10/14 itself stays empty.
TEST_F(StepCheck, AircraftFindsAnEmptySquareToEndOnWithinItsMovesLeft)
{
    World w = stage();
    // Fighter with 3 moves: after the step 2 remain, so squares up to 2 from
    // the entered square count. Fill the ring at distance 1 around (10, 14).
    const int32_t fighter = mobile(w, Typ::Fighter, Own::Green, 10, 13, 2);
    for (int16_t r = 9; r <= 11; ++r)
        for (int16_t c = 13; c <= 15; ++c)
            if (!(r == 10 && c == 14) && !(r == 10 && c == 13))
                w.unit(Typ::Destroyer, Own::Green, r, c);
    const int32_t square = squareAt(10, 14);
    // With 1 move left after the step only the ring at distance 1 counts, and it is full; 10/14 is
    // empty yet the answer is false, so the entered square itself does not count as an end square.
    EXPECT_FALSE(CheckMoveCanAirUnitMoveOverExistingUnitF(fighter, square)) << "1 move left reaches only the full ring";
    piece(fighter).Spd = 3;
    // 3 moves leave 2 after the step, which reach the empty ring at distance 2 in open water east
    // of the land.
    EXPECT_TRUE(CheckMoveCanAirUnitMoveOverExistingUnitF(fighter, square)) << "2 moves left reach the next ring";
    piece(fighter).Spd = 1;
    // With 1 move nothing remains after the step, so the answer is false again.
    EXPECT_FALSE(CheckMoveCanAirUnitMoveOverExistingUnitF(fighter, square));
}

} // namespace
