// Placing the button's item on the bare map: terrain, cities by their rule,
// units by the rules of their category; every refusal is two lines in an
// "ERROR!" box and leaves the map as it was.

#include "display/picture_box.h"
#include "mapmaker/map_maker_fixture.h"
#include "model/pieces.h"
#include "support/map_window.h"

#include <QPlainTextEdit>

#include <functional>

namespace {

// Land in rows 3 to 12, columns 3 to 12; Forest at (5, 5); Water Oil at
// (20, 20); a Green city at (4, 4), a Red one at (4, 8).
class Placement : public MapMakerTest {
public:
    // Piece indices of the two cities founded in SetUp, as returned by found; tests read them
    // through piece(green) and piece(red).
    int32_t green = 0, red = 0;
    // Builds the whole map from scratch, so the table test calls it again before every row to
    // start each case from the same squares and cities.
    void SetUp() override
    {
        start(30, 30);
        // paint takes the item, then the first row and column and the last row and column, so this
        // fills a 10 by 10 block.
        paint(Typ::Clear, 3, 3, 12, 12);
        paint(Typ::Forest, 5, 5, 5, 5);
        paint(Typ::WaterOil, 20, 20, 20, 20);
        // Palette item 8 founds the Green city and item 9 the Red one; CityIsFoundedWithAName
        // checks that piece(green) is owned by Green.
        green = found(8, 4, 4);
        red = found(9, 4, 8);
    }
    // Arms a unit of the given type and owner, presses the square and returns glngTotNumOfPieces,
    // which the accepted rows treat as the index of the newest piece; after a refusal it is simply
    // the unchanged count.
    int32_t unitAt(uint8_t type, uint8_t owner, int16_t row, int16_t column)
    {
        armUnit(type, owner);
        press(row, column);
        return glngTotNumOfPieces;
    }
};

// Each row is one press on the shared map: an optional setup hook, the item and owner to arm, the
// square, and either the exact two-line refusal or nullptr when the piece must appear.
TEST_F(Placement, RulesAcceptOrRefuseWithTwoLines)
{
    const struct {
        const char* name;
        // Runs after SetUp and before the press under test, to put a unit, container or count in
        // place that the rule must see.
        std::function<void(Placement&)> before;
        uint8_t item;
        uint8_t owner;
        int16_t row, column;
        const char* refusal; // nullptr: accepted
    } rows[] = {
        {"Destroyer on Water Oil", {}, Typ::Destroyer, 1, 20, 20,
         "You can't place this type of\r\nunit in this type of terrain."},
        {"Infantry at sea", {}, Typ::Infantry, 1, 20, 21,
         "You can't place this type of\r\nunit in this type of terrain."},
        {"Fighter over Water", {}, Typ::Fighter, 1, 20, 22, nullptr},
        {"Tank on a Fighter", [](Placement& t) { t.unitAt(Typ::Fighter, 1, 21, 22); }, Typ::LiteTank, 1, 21, 22,
         "You can't place new units\r\non top of exitsing units."},
        {"Infantry in a Red city for Green", {}, Typ::Infantry, 1, 4, 8,
         "You can't place new units\r\nin an enemy city."},
        {"Destroyer in its own city", {}, Typ::Destroyer, 2, 4, 8, nullptr},
        {"Infantry on a Red Transport for Green", [](Placement& t) { t.unitAt(Typ::Transport, 2, 22, 22); },
         Typ::Infantry, 1, 22, 22, "You can't place new units\r\nin an enemy container."},
        {"Heavy Bomber on a Carrier", [](Placement& t) { t.unitAt(Typ::AircraftCarrier, 1, 23, 22); },
         Typ::HeavyBomber, 1, 23, 22, "You tried to place a unit in a container\r\nthat is not designed to carry the unit."},
        {"third Heavy Tank on a Transport",
         [](Placement& t) {
             // A Transport and two Heavy Tanks go in first, so the third Heavy Tank in the row is
             // the one that would overload it.
             t.unitAt(Typ::Transport, 1, 24, 22);
             t.unitAt(Typ::HeavyTank, 1, 24, 22);
             t.unitAt(Typ::HeavyTank, 1, 24, 22);
         },
         Typ::HeavyTank, 1, 24, 22, "You can't place this unit here\r\nbecause you will overload container."},
        {"Green city on Forest", [](Placement& t) { t.window->imgMapMaker_MouseDown(8, 1, 0, 0, 0); }, Typ::City, 1,
         5, 5, "You can only place a city\r\nin clear terrain."},
        {"the 191st city",
         [](Placement& t) {
             // Palette item 7 arms the neutral city, matching the row's NeutralCity item with
             // owner 3.
             t.window->imgMapMaker_MouseDown(7, 1, 0, 0, 0);
             // Setting the count to the maximum of 190 makes the next city one too many, whatever
             // SetUp founded.
             gbytTotNumOfCities = 190;
         },
         Typ::NeutralCity, 3, 10, 10, "You can not add any more cities to\r\nthis map.  The maximum allowed is 190."},
        {"a unit past the piece array's bound",
         [](Placement&) {
             // Every index up to the last one below the bound holds a piece.
             for (int32_t i = glngTotNumOfPieces + 1; i < glngGpieceUpperBound; ++i)
                 piece(i).Alv = true;
             // With every index filled up to the one below the bound and the total set there, no
             // free index is left for a new piece.
             glngTotNumOfPieces = glngGpieceUpperBound - 1;
         },
         Typ::Infantry, 1, 10, 10,
         "There is no room for another piece on this map.\r\nDelete a unit or a city first."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        if (r.before)
            r.before(*this);
        // Cities are armed through the palette in the before hook; only units need armUnit here.
        if (r.item != Typ::City && r.item != Typ::NeutralCity)
            armUnit(r.item, r.owner);
        // Snapshots of both counts and of the pressed square, which a refusal must leave exactly
        // as they were.
        const int32_t pieces = glngTotNumOfPieces;
        const uint8_t cities = gbytTotNumOfCities;
        const PieceInfo square = piece(at(r.row, r.column));
        // Cleared so that only the sounds of this one press are compared below.
        sounds.numbers.clear();
        // The message box must be scripted before the press, because the press shows it.
        if (r.refusal)
            boxes.expectMessage("ERROR!", Mb::Ok, r.refusal);
        press(r.row, r.column);
        // Fails if a scripted box was never shown, so a wrong refusal text or a missing refusal is
        // caught.
        EXPECT_TRUE(boxes.allAnswered());
        if (r.refusal) {
            // A refusal plays only sound 5, and an accepted placement only sound 1.
            EXPECT_EQ(sounds.numbers, std::vector<int16_t>{5});
            EXPECT_EQ(glngTotNumOfPieces, pieces);
            EXPECT_EQ(gbytTotNumOfCities, cities);
            EXPECT_EQ(piece(at(r.row, r.column)), square);
        } else {
            EXPECT_EQ(sounds.numbers, std::vector<int16_t>{1});
            // The accepted piece is the last one counted, so glngTotNumOfPieces is its index.
            EXPECT_EQ(piece(glngTotNumOfPieces).Typ, r.item);
            EXPECT_EQ(piece(glngTotNumOfPieces).Own, r.owner);
            EXPECT_EQ(piece(glngTotNumOfPieces).Loc, at(r.row, r.column));
        }
    }
}

// A carried piece is linked both ways through the Cry strings and hidden, while the square keeps
// pointing at the Transport.
TEST_F(Placement, InfantryOnATransportIsCarriedAndHidden)
{
    const int32_t transport = unitAt(Typ::Transport, 1, 20, 22);
    // The square records the occupant's kind and index; after the Transport lands there, both name
    // it.
    EXPECT_EQ(piece(at(20, 22)).OcT, OcT::Container);
    EXPECT_EQ(piece(at(20, 22)).OcI, transport);
    EXPECT_TRUE(spriteImage(GetICIF(transport)).visible);
    const int32_t infantry = unitAt(Typ::Infantry, 1, 20, 22);
    EXPECT_EQ(piece(infantry).Cry, "B");
    // Five digits and the terminator; "%05d" pads an index such as 1045 to "01045".
    char entry[6];
    std::snprintf(entry, sizeof entry, "%05d", infantry);
    // The Transport's entry is "A" followed by the carried piece's zero-padded index, for example
    // "A01045" for index 1045.
    EXPECT_EQ(piece(transport).Cry, std::string("A") + entry);
    EXPECT_FALSE(spriteImage(GetICIF(infantry)).visible);
    EXPECT_EQ(piece(at(20, 22)).OcI, transport) << "the Transport stays on top";
    EXPECT_EQ(piece(infantry).Str, 2);
    EXPECT_EQ(piece(infantry).Cat, Cat::Land);
}

TEST_F(Placement, CityIsFoundedWithAName)
{
    EXPECT_EQ(gbytTotNumOfCities, 2);
    EXPECT_EQ(piece(green).Typ, Typ::City);
    EXPECT_EQ(piece(green).Own, Own::Green);
    EXPECT_EQ(piece(green).Val, 150);
    EXPECT_EQ(piece(green).Str, 10);
    EXPECT_EQ(piece(at(4, 4)).OcT, OcT::City);
    EXPECT_TRUE(spriteImage(GetICIF(green)).visible);
    // The name table is indexed by the piece index less 900, the square count of this 30 by 30
    // map.
    EXPECT_FALSE(gstrCityNames.at(static_cast<size_t>(green - 900)).empty());
    // Palette item 7 founds a neutral city, which starts at strength 5 where the Green city has
    // 10.
    const int32_t neutral = found(7, 6, 6);
    EXPECT_EQ(piece(neutral).Typ, Typ::NeutralCity);
    EXPECT_EQ(piece(neutral).Own, Own::Neutral);
    EXPECT_EQ(piece(neutral).Str, 5);
}

TEST_F(Placement, TerrainTakesTheButtonsOwnerAndOilItsValue)
{
    // New oil terrain gets the value 10.
    paint(Typ::LandOil, 8, 8, 8, 8);
    EXPECT_EQ(piece(at(8, 8)).Typ, Typ::LandOil);
    EXPECT_EQ(piece(at(8, 8)).Val, 10);
    // Painting plain Water over the oil square changes its type, but the value field keeps 10.
    paint(Typ::Water, 8, 8, 8, 8);
    EXPECT_EQ(piece(at(8, 8)).Typ, Typ::Water);
    EXPECT_EQ(piece(at(8, 8)).Val, 10) << "the old value stays";
    // Row 1 lies in the Border ring, and the square stays Border; the info bar reports the pressed
    // square.
    press(1, 5); // Border
    EXPECT_EQ(piece(at(1, 5)).Typ, Typ::Border);
    EXPECT_EQ(infoBarShown(*window), "Row = 1    Col = 5");
}

TEST_F(Placement, MiddleButtonAndModifiedPressesPlaceNothing)
{
    // Gpiece is compared as a whole, so no field of any piece may change for these presses.
    const std::vector<PieceInfo> before = Gpiece;
    press(20, 21, 4);     // middle
    press(20, 21, 1, 2);  // Ctrl
    press(20, 21, 2, 4);  // Alt
    press(20, 21, 1, 1);  // Shift on Water
    EXPECT_EQ(Gpiece, before);
}

// Each answer to the oil prompt is clamped to 5 through 99: "150" gives 99, "2" and "-3" give 5,
// "47.5" rounds to 48, " 12 " is trimmed to 12, and unreadable, empty or cancelled answers keep
// the old 10.
TEST_F(Placement, OilValueIsHeldToItsRange)
{
    const struct {
        std::optional<std::string> answer;
        int16_t value;
    } rows[] = {{"150", 99}, {"2", 5}, {"47.5", 48}, {"abc", 10}, {"", 10}, {std::nullopt, 10},
                {"1e400", 99}, {"-1e400", 5}, {"-3", 5}, {" 12 ", 12}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.answer.value_or("(cancel)"));
        // Reset for each row, so the rows that change nothing all expect 10.
        piece(at(20, 20)).Val = 10;
        boxes.expectInput("ENTER NEW VALUE", r.answer);
        // A right press with Shift on the Water Oil square opens the value prompt instead of
        // placing the right-button item.
        press(20, 20, 2, 1);
        EXPECT_EQ(piece(at(20, 20)).Val, r.value);
        EXPECT_EQ(piece(at(20, 20)).Typ, Typ::WaterOil);
    }
    // Only the last prompt is checked; every row asks the same question.
    EXPECT_EQ(boxes.asked().back().text, "Enter in the new value (5 to 99) for the oil field.");
}

TEST_F(Placement, PressesWaitWhileTheChecksRun)
{
    // While the checks run, both square presses and piece presses must leave every piece
    // untouched.
    gbolIsMapCheckBusy = true;
    const std::vector<PieceInfo> before = Gpiece;
    press(6, 6);
    pressPiece(green);
    EXPECT_EQ(Gpiece, before);
    gbolIsMapCheckBusy = false;
    // With the flag cleared, presses are handled again.
    press(6, 6);
    EXPECT_EQ(piece(at(6, 6)).Typ, Typ::Clear);
}

} // namespace
