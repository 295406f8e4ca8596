// A plain right click's answer: the texts about a piece, a capital, each
// terrain and an unexplored square, and the hidden enemy never given away.

#include "turns/movement_fixture.h"

#include "display/frm_message.h"
#include "display/frm_message_state.h"
#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/geometry.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/terrain_texts.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "support/world.h"
#include "turns/order_dispatcher.h"
#include "turns/map_click.h"
#include "turns/turn_state.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Fixture for the right-click information tests: it puts every global the click reads into a known
// state for each test and tears the message window down afterwards.
class PieceInformation : public MovementTest {
protected:
    PieceInformation()
    {
        // Player 1's turn, with no walk running and no destination, kill or activation pick
        // pending; these globals outlive a test, so a value left set by an earlier test could
        // change what the click does.
        gbytWhosTurn = 1;
        gbolIsTurnWalkBusy = false;
        gbolIsDestinationPick = false;
        gbolIsKillUnitPick = false;
        gbolActivateChosen = false;
    }
    // The terrain and unexplored-square windows are shown modeless and stay loaded after the test
    // body ends, so they are unloaded here before the next test.
    ~PieceInformation() override { unloadMessageWindow(); }

    // A plain right click on the piece's sprite.
    static void rightClickOn(int32_t p) { ImagePieceMouseDownP(GetICIF(p), 2, 0, 0, 0); }
    // A plain right click on the bare map.
    static void rightClickOnSquare(int32_t square)
    {
        // The handler is given sprite 0, so the square comes from glngClickedSquare, which must be
        // set before the call.
        glngClickedSquare = square;
        ImagePieceMouseDownP(0, 2, 0, 0, 0);
    }
    // The piece window is modal: the script closes it.
    void expectModalInfo() { prompts.expectModal("frmMessage", [](QDialog&) { return 0; }); }
};

// Two capitals and one name per city; the list starts with an empty entry, and the captions below
// show the Green capital named Avalon and the city added at 8/8 named Camelot.
World namedCities()
{
    World w = twoCapitalsWorld();
    gstrCityNames = {"", "Avalon", "Brigadoon", "Camelot"};
    return w;
}

// A Green Infantry with 1 of its 2 moves left, 12 days alive, 2 battles and a Sentry order; the
// left column of the text is padded to 21 characters so the right column lines up, and the lines
// are joined by CR LF with none after the last.
TEST_F(PieceInformation, OwnUnitTellsItsNumbers)
{
    World w = namedCities();
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 7, 9);
    PieceInfo& p = piece(infantry);
    p.Spd = 1;
    p.Age = 12;
    p.Bat = 2;
    p.Ord = Ord::Sentry;
    w.start();
    // The unit's window is modal, so its scripted answer is queued before the click; allAnswered
    // afterwards proves that the window did open.
    expectModalInfo();

    rightClickOn(infantry);

    EXPECT_TRUE(prompts.allAnswered());
    // The caption is two leading spaces, the type name joined to the piece index by a hyphen, then
    // the row and column.
    EXPECT_EQ(gstrMessageCaption, "  Info About Infantry-" + std::to_string(infantry) + ". Row/Col = 7/9");
    EXPECT_EQ(gstrMessageText, "Strength = 2/2       Shot Power = 2\r\n"
                               "Movement = 1/2       Fuel = N/A\r\n"
                               "Days Alive = 12      Battles = 2\r\n"
                               "Orders = Sentry      Experience = 18");
    // The picture fields carry the unit's type, its owner and 4 frames, and glngMessagePiece
    // records which piece is described.
    EXPECT_EQ(gintMessagePicture, Typ::Infantry);
    EXPECT_EQ(gbytMessageOwner, Own::Green);
    EXPECT_EQ(gbytMessageFrames, 4);
    EXPECT_EQ(glngMessagePiece, infantry);
}

TEST_F(PieceInformation, AircraftShowsItsFuelAndSubmarineItsTwoShotPowers)
{
    World w = namedCities();
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 7, 9);
    // Fue 20 shows against the Fighter's full 27; the Submarine shows N/A like the Infantry and
    // lists two shot powers.
    piece(fighter).Fue = 20;
    const int32_t sub = w.unit(Typ::Submarine, Own::Green, 1, 9);
    w.start();
    expectModalInfo();
    rightClickOn(fighter);
    EXPECT_NE(gstrMessageText.find("Fuel = 20/27"), std::string::npos) << gstrMessageText;
    // Each click opens a new modal window, so the script needs a fresh answer every time.
    expectModalInfo();
    rightClickOn(sub);
    EXPECT_NE(gstrMessageText.find("Shot Power = 3 or 5"), std::string::npos) << gstrMessageText;
    EXPECT_NE(gstrMessageText.find("Fuel = N/A"), std::string::npos) << gstrMessageText;
}

// The capital is opened by its sprite and a plain city by its bare square; both captions carry the
// city name from namedCities.
TEST_F(PieceInformation, CapitalAndCityCaptions)
{
    World w = namedCities();
    const int32_t city = w.city(Own::Green, 8, 8);
    w.start();

    expectModalInfo();
    rightClickOn(glngGreenCapital);
    EXPECT_EQ(gstrMessageCaption, "  Info About Capital Avalon. Row/Col = 3/3");
    EXPECT_EQ(gbytMessageFrames, 4);
    EXPECT_NE(gstrMessageText.find("Value = 500"), std::string::npos) << gstrMessageText;

    expectModalInfo();
    rightClickOnSquare(squareAt(8, 8));
    EXPECT_EQ(gstrMessageCaption, "  Info About Camelot. Row/Col = 8/8") << "a click on the bare map finds the city";
    // The city found from its map square gets 0 frames, like a terrain square, yet the window
    // still records the city as its piece.
    EXPECT_EQ(gbytMessageFrames, 0);
    EXPECT_EQ(glngMessagePiece, city);
}

// One square at 12/14 is given each terrain type in turn; no modal answer is queued because
// terrain windows open modeless, and the text must equal GetTerrainCommentF for that square and
// must not be empty.
TEST_F(PieceInformation, EachTerrainTellsItsRules)
{
    const struct {
        uint8_t terrain;
        const char* name;
    } rows[] = {{Typ::Clear, "Clear"},         {Typ::Forest, "Forest"},      {Typ::Mountain, "Mountain"},
                {Typ::Wasteland, "Wasteland"}, {Typ::Water, "Water"},        {Typ::WaterOil, "Water Oil"},
                {Typ::LandOil, "Land Oil"},    {Typ::Border, "Border"}};
    World w = namedCities();
    w.start();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int32_t square = squareAt(12, 14);
        // Only the square's type changes between rows; the same window stays loaded, so each click
        // must replace the caption, text and picture left by the row before.
        piece(square).Typ = row.terrain;
        rightClickOnSquare(square);
        EXPECT_EQ(gstrMessageCaption, std::string("  Info About A ") + row.name + " Space. Row/Col = 12/14");
        EXPECT_EQ(gstrMessageText, GetTerrainCommentF(square));
        EXPECT_FALSE(gstrMessageText.empty());
        EXPECT_EQ(gintMessagePicture, row.terrain);
        EXPECT_EQ(gbytMessageOwner, Own::Neutral);
        EXPECT_EQ(gbytMessageFrames, 0);
        EXPECT_TRUE(isMessageWindowLoaded()) << "shown modeless";
    }
}

// An unexplored square hides its terrain in the caption and text, yet the picture still shows the
// square's real type, Forest here.
TEST_F(PieceInformation, UnexploredSquareTellsNothing)
{
    World w = namedCities();
    piece(squareAt(12, 14)).Mis = View::Unexplored;
    piece(squareAt(12, 14)).Typ = Typ::Forest;
    w.start();
    rightClickOnSquare(squareAt(12, 14));
    EXPECT_EQ(gstrMessageCaption, "  Info About An Unexplored Space. Row/Col = 12/14");
    EXPECT_EQ(gstrMessageText,
              "This is an unexplored terrain space, information about this space is currently unavailable.");
    EXPECT_EQ(gintMessagePicture, Typ::Forest);
}

// While the enemy's sprite is hidden, the square click must describe the Clear terrain under it,
// and no modal answer is scripted for that click; once the sprite is visible, the same click finds
// the unit.
TEST_F(PieceInformation, HiddenEnemyIsNeverGivenAway)
{
    World w = namedCities();
    const int32_t enemy = w.unit(Typ::Infantry, Own::Red, 12, 14);
    spriteImage(GetICIF(enemy)).visible = false;
    w.start();
    rightClickOnSquare(squareAt(12, 14));
    EXPECT_EQ(gstrMessageCaption, "  Info About A Clear Space. Row/Col = 12/14");
    EXPECT_TRUE(prompts.allAnswered());

    spriteImage(GetICIF(enemy)).visible = true;
    expectModalInfo();
    rightClickOnSquare(squareAt(12, 14));
    EXPECT_EQ(gstrMessageCaption, "  Info About Infantry-" + std::to_string(enemy) + ". Row/Col = 12/14");
}

// The turn passes to player 2 only after start; information on a Green unit must still open.
TEST_F(PieceInformation, RightClickOnTheOpponentsTurnStillInforms)
{
    World w = namedCities();
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 7, 9);
    w.start();
    gbytWhosTurn = 2;
    expectModalInfo();
    rightClickOn(infantry);
    EXPECT_TRUE(prompts.allAnswered());
}

// In an information window grown by a click on its picture: the unit's row
// chosen, then (after whatever happens meanwhile) "Activate Unit".
void activateInTheWindow(QDialog& d, int32_t unit, const std::function<void()>& meanwhile)
{
    // This is a reference dynamic_cast, so a dialog that is not an FrmMessage throws std::bad_cast
    // instead of giving null.
    auto& m = dynamic_cast<FrmMessage&>(d);
    // Clicking the picture grows the window and fills lstContents, where each row carries its
    // piece index under Qt::UserRole.
    m.imgMessage_Click();
    for (int row = 0; row < m.lstContents->count(); ++row)
        if (m.lstContents->item(row)->data(Qt::UserRole).toInt() == unit)
            m.lstContents->setCurrentRow(row);
    // An ASSERT in a void helper returns at once, so Activate is never clicked when the unit is
    // not listed.
    ASSERT_NE(m.lstContents->currentItem(), nullptr) << "the unit is listed";
    // Runs after the choice and before the click, so a caller can kill the unit or change the turn
    // while the window is up.
    meanwhile();
    m.cmdActivate->click();
}

// Network game: the unit stands in the Green capital at 3/3 on Sentry with 1 move, and gCPI first
// points at the Red capital, so a change to the unit proves the activation.
TEST_F(PieceInformation, AnActivationChosenInTheWindowWakesTheUnit)
{
    World w = namedCities();
    const int32_t unit = w.unit(Typ::Infantry, Own::Green, 3, 3);
    gbytGameType = GameType::Network;
    w.start();
    piece(unit).Ord = Ord::Sentry;
    piece(unit).Spd = 1;
    gCPI = glngRedCapital;
    // SentMessages gathers the codes sent during the test; exactly one with code 28 must go out.
    const SentMessages sent;
    prompts.expectModal("frmMessage", [unit](QDialog& d) {
        activateInTheWindow(d, unit, [] {});
        return 0;
    });

    rightClickOn(glngGreenCapital);

    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(piece(unit).Ord, Ord::None);
    EXPECT_EQ(gCPI, unit) << "the walk presents it";
    const std::vector<std::string> codes = sent.codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "28"), 1);
    // The game type is a global, so it is set back to one player for the following tests.
    gbytGameType = GameType::OnePlayer;
}

// The other machine's replay: the unit dies and a Red Infantry bought there,
// on its way somewhere, takes its slot.
void otherSideTakesTheSlot(int32_t unit, int32_t square)
{
    // The remote flag is raised before each call, so the second call has it whatever the first
    // call left behind.
    gbolIsRemoteAction = true;
    AssignDeadValuesP(unit, true);
    gbolIsRemoteAction = true;
    // The slot now holds a live Red Infantry on Destination orders at the given square, away from
    // the capital.
    AssignPieceInfoP(unit, Typ::Infantry, Cat::Land, square, Own::Red, 2, 1, 0, Ord::Destination, Mis::None, 0);
}

// "Activate Unit" acts only on the unit chosen in the window the activation
// follows, and only while it is still this side's and alive: a choice made
// in another window (the Purchasing Violation window's picture lists the
// last information window's pieces too), or one whose unit died while the
// window was up, wakes nothing, here or on the other machine, even when its
// slot now holds a Red unit and the turn is Green's.
TEST_F(PieceInformation, AnActivationNeverActsOnALostUnitOrTheOtherSides)
{
    // Each row fixes whose turn it is when the window opens and scripts the whole sequence of
    // windows, with the unit's loss happening somewhere inside it.
    const struct {
        const char* what;
        uint8_t turnAtTheWindow;
        // Plans the windows and makes the choice, the unit's death within.
        std::function<void(ScriptedPrompts&, int32_t capital, int32_t unit, int32_t redSquare)> play;
    } rows[] = {
        {"chosen in the Purchasing Violation window, the information window opened days later", 1,
         [](ScriptedPrompts& prompts, int32_t capital, int32_t unit, int32_t redSquare) {
             prompts.expectModal("frmMessage", [](QDialog&) { return 0; });
             rightClickOn(capital);
             prompts.expectModal("frmMessage", [unit](QDialog& d) {
                 EXPECT_EQ(gstrMessageCaption, "  Purchasing Violation");
                 activateInTheWindow(d, unit, [] {});
                 return 0;
             });
             // An empty bank and an armed buy make the left click (button 1) on the capital raise
             // the Purchasing Violation window, whose picture is then used to choose the unit.
             glngPlayer1BankAccount = 0;
             gbolBuyArmed = true;
             ImagePieceMouseDownP(GetICIF(capital), 1, 0, 0, 0);
             // The unit is lost only after that window has closed; the information window opened
             // afterwards is the one the activation follows.
             otherSideTakesTheSlot(unit, redSquare);
             prompts.expectModal("frmMessage", [](QDialog&) { return 0; });
             rightClickOn(capital);
         }},
        {"chosen in the information window on Red's turn, the unit lost and Red's turn ended while it was up", 2,
         [](ScriptedPrompts& prompts, int32_t capital, int32_t unit, int32_t redSquare) {
             prompts.expectModal("frmMessage", [unit, redSquare](QDialog& d) {
                 activateInTheWindow(d, unit, [unit, redSquare] {
                     // The loss and the return to Green's turn happen while the window is up,
                     // between the choice and the Activate click.
                     otherSideTakesTheSlot(unit, redSquare);
                     gbytWhosTurn = 1;
                 });
                 return 0;
             });
             rightClickOn(capital);
         }},
    };
    // Each row gets a fresh world; the unit is placed at 3/3, the Green capital's square, so the
    // capital's window lists it, and the Red replacement goes to 20/20.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        World w = namedCities();
        const int32_t unit = w.unit(Typ::Infantry, Own::Green, 3, 3);
        const int32_t redSquare = w.square(20, 20);
        gbytGameType = GameType::Network;
        w.start();
        gbytWhosTurn = row.turnAtTheWindow;
        // gCPI and gbolIsUnitActivated are given values that any activation would change.
        gCPI = glngRedCapital;
        gbolIsUnitActivated = false;
        const SentMessages sent;
        // NewLogLines collects only the log lines written after this point, and none are expected.
        const NewLogLines logged;

        row.play(prompts, glngGreenCapital, unit, redSquare);

        EXPECT_TRUE(prompts.allAnswered());
        const std::vector<std::string> codes = sent.codes();
        EXPECT_EQ(std::count(codes.begin(), codes.end(), "28"), 0) << "nothing sent";
        // The slot must still hold the Red unit with its Destination orders, with nothing sent and
        // nothing logged.
        EXPECT_EQ(piece(unit).Own, Own::Red);
        EXPECT_EQ(piece(unit).Ord, Ord::Destination) << "Red's orders stay";
        EXPECT_FALSE(gbolIsUnitActivated);
        EXPECT_EQ(gCPI, glngRedCapital);
        EXPECT_EQ(logged(), std::vector<std::string>{});
        // These globals are reset for each row, so the next row and the next test start as a
        // one-player game on Green's turn.
        gbytGameType = GameType::OnePlayer;
        gbytWhosTurn = 1;
    }
}

} // namespace
