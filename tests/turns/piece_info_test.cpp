// A plain right click's answer: the texts about a piece, a capital, each
// terrain and an unexplored square, and the hidden enemy never given away.

#include "turns/movement_fixture.h"

#include "display/frm_message_state.h"
#include "display/sprite_images.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/terrain_texts.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "support/world.h"
#include "turns/map_click.h"
#include "turns/turn_state.h"

#include <QDialog>

#include <string>

namespace {

class PieceInformation : public MovementTest {
protected:
    PieceInformation()
    {
        gbytWhosTurn = 1;
        gbolIsTurnWalkBusy = false;
        gbolIsDestinationPick = false;
        gbolIsKillUnitPick = false;
        gbolActivateChosen = false;
    }
    ~PieceInformation() override { unloadMessageWindow(); }

    // A plain right click on the piece's sprite.
    static void rightClickOn(int32_t p) { ImagePieceMouseDownP(GetICIF(p), 2, 0, 0, 0); }
    // A plain right click on the bare map.
    static void rightClickOnSquare(int32_t square)
    {
        glngClickedSquare = square;
        ImagePieceMouseDownP(0, 2, 0, 0, 0);
    }
    // The piece window is modal: the script closes it.
    void expectModalInfo() { prompts.expectModal("frmMessage", [](QDialog&) { return 0; }); }
};

World namedCities()
{
    World w = twoCapitalsWorld();
    gstrCityNames = {"", "Avalon", "Brigadoon", "Camelot"};
    return w;
}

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
    expectModalInfo();

    rightClickOn(infantry);

    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(gstrMessageCaption, "  Info About Infantry-" + std::to_string(infantry) + ". Row/Col = 7/9");
    EXPECT_EQ(gstrMessageText, "Strength = 2/2       Shot Power = 2\r\n"
                               "Movement = 1/2       Fuel = N/A\r\n"
                               "Days Alive = 12      Battles = 2\r\n"
                               "Orders = Sentry      Experience = 18");
    EXPECT_EQ(gintMessagePicture, Typ::Infantry);
    EXPECT_EQ(gbytMessageOwner, Own::Green);
    EXPECT_EQ(gbytMessageFrames, 4);
    EXPECT_EQ(glngMessagePiece, infantry);
}

TEST_F(PieceInformation, AircraftShowsItsFuelAndSubmarineItsTwoShotPowers)
{
    World w = namedCities();
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 7, 9);
    piece(fighter).Fue = 20;
    const int32_t sub = w.unit(Typ::Submarine, Own::Green, 1, 9);
    w.start();
    expectModalInfo();
    rightClickOn(fighter);
    EXPECT_NE(gstrMessageText.find("Fuel = 20/27"), std::string::npos) << gstrMessageText;
    expectModalInfo();
    rightClickOn(sub);
    EXPECT_NE(gstrMessageText.find("Shot Power = 3 or 5"), std::string::npos) << gstrMessageText;
    EXPECT_NE(gstrMessageText.find("Fuel = N/A"), std::string::npos) << gstrMessageText;
}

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
    EXPECT_EQ(gbytMessageFrames, 0);
    EXPECT_EQ(glngMessagePiece, city);
}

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

} // namespace
