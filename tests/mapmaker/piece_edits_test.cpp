// Presses on a city's or unit's picture in the map maker: set a capital,
// change a city's value or name, delete a piece with all on its square,
// drop the left button's unit on the piece's square.

#include "mapmaker/map_maker_fixture.h"
#include "support/map_window.h"

#include <QPlainTextEdit>

namespace {

// Founds three cities on the cleared block from (3, 3) to (12, 12): two Green ones with slot 8 and
// one Red one with slot 9.
class PieceEdits : public MapMakerTest {
public:
    int32_t green1 = 0, green2 = 0, red = 0;
    void SetUp() override
    {
        start(30, 30);
        paint(Typ::Clear, 3, 3, 12, 12);
        green1 = found(8, 4, 4);
        green2 = found(8, 4, 10);
        red = found(9, 10, 10);
        // Slot 1 is reselected, so later presses on the city pictures do not found more cities.
        window->imgMapMaker_MouseDown(1, 1, 0, 0, 0);
        // The founding sounds are cleared, so each test sees only the sounds its own steps play.
        sounds.numbers.clear();
    }
    // City names are indexed by piece minus 900, so city 901 uses slot 1; at() throws if the slot
    // does not exist.
    std::string& name(int32_t city) { return gstrCityNames.at(static_cast<size_t>(city - 900)); }
};

// A new capital gets strength 20 and value 150, and the former capital drops back to strength 10.
// The menu click plays 8 and the press plays 2, once for each move.
TEST_F(PieceEdits, MovingGreensCapitalLeavesTenAndTwenty)
{
    window->mnuToolsSetCapitalGreen_Click();
    EXPECT_EQ(gbytSetCapitalMode, 1);
    EXPECT_EQ(infoBarShown(*window), "To create the green capital click on an existing green city.");
    pressPiece(green1);
    EXPECT_EQ(glngGreenCapital, green1);
    EXPECT_EQ(piece(green1).Str, 20);
    EXPECT_EQ(piece(green1).Val, 150);
    EXPECT_EQ(gbytSetCapitalMode, 0);
    window->mnuToolsSetCapitalGreen_Click();
    pressPiece(green2);
    EXPECT_EQ(glngGreenCapital, green2);
    EXPECT_EQ(piece(green1).Str, 10);
    EXPECT_EQ(piece(green2).Str, 20);
    EXPECT_EQ(sounds.numbers, (std::vector<int16_t>{8, 2, 8, 2}));
}

// In each mode, a press on the other side's city shows the error box, ends the mode and sets no
// capital.
TEST_F(PieceEdits, WrongCapitalPressIsRefusedAndEndsTheMode)
{
    for (uint8_t mode : {1, 2}) {
        SCOPED_TRACE(int(mode));
        mode == 1 ? window->mnuToolsSetCapitalGreen_Click() : window->mnuToolsSetCapitalRed_Click();
        boxes.expectMessage("ERROR!", Mb::Ok, "You incorrectly tried to set a capital city.\r\nThe process was canceled.");
        pressPiece(mode == 1 ? red : green1);
        EXPECT_EQ(gbytSetCapitalMode, 0);
        EXPECT_EQ(glngGreenCapital, 0);
        EXPECT_EQ(glngRedCapital, 0);
    }
    // A press on the bare map cancels the mode and places the item as usual.
    window->mnuToolsSetCapitalRed_Click();
    // A press on the bare map ends the mode without a box, and the next capital command then works
    // normally.
    press(6, 6, 1);
    EXPECT_EQ(gbytSetCapitalMode, 0);
    window->mnuToolsSetCapitalRed_Click();
    pressPiece(red);
    EXPECT_EQ(glngRedCapital, red);
}

// Answers are clamped to 75..999. Non-numbers, cancel and empty input keep 150, and "1e400" ends
// at 999. Halves round to even: 300.5 gives 300 and 301.5 gives 302.
TEST_F(PieceEdits, CityValueIsHeldToItsRange)
{
    const struct {
        std::optional<std::string> answer;
        int16_t value;
    } rows[] = {{"1500", 999}, {"12", 75}, {"word", 150}, {std::nullopt, 150}, {"", 150}, {"1e400", 999},
                {"-5", 75}, {"300.5", 300}, {"301.5", 302}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.answer.value_or("(cancel)"));
        piece(green1).Val = 150;
        boxes.expectInput("ENTER NEW VALUE", r.answer);
        // A right press with shift 1 on a city opens the value box.
        pressPiece(green1, 2, 1);
        EXPECT_EQ(piece(green1).Val, r.value);
    }
    // The prompt text is checked once, on the last question asked.
    EXPECT_EQ(boxes.asked().back().text, "Enter in the new value (75 to 999) for the city.");
}

// A left press with shift 1 on a city opens the name box. The answer is trimmed at both ends but
// keeps its inner spaces, and it is cut to 15 characters. Runs such as ";6~9;" and control
// characters are removed: in "Two;6~;6~9;9;", removing the inner run leaves ";6~9;" again, and
// that is removed too. Cancel or empty input keeps the old name, while spaces alone give an empty
// name.
TEST_F(PieceEdits, CityNameIsTrimmedAndCut)
{
    const struct {
        std::optional<std::string> answer;
        std::string name;
    } rows[] = {
        {"Twentycharactername!", "Twentycharacter"},
        {"   ", ""},
        {std::nullopt, "Old"},
        {"", "Old"},
        {"  Port  Royal ", "Port  Royal"},
        {"Bad;6~9;Name\t", "BadName"},
        {"Two;6~;6~9;9;\x01Marks", "TwoMarks"},
        {";6~\x01" "9;Port", "Port"},
        {"New-Haven", "New-Haven"},
        {"Zürich", "Zürich"},
        // Fifteen whole characters: a surrogate pair or a letter with its
        // accent is never cut in two, and the name stays within its 255 bytes.
        {"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"},
        {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
         "e\u0301e\u0301e\u0301",
         "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
         "e\u0301e\u0301"},
        {"Port" + [] {
             // Z with 200 combining accents is one character of 1 + 200 × 2 = 401 UTF-8 bytes,
             // more than the 255 a name can hold, so it is dropped whole and leaves "Port".
             std::string z = "Z";
             for (int i = 0; i < 200; ++i)
                 z += "\u0301";
             return z;
         }(),
         "Port"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.answer.value_or("(cancel)"));
        name(green1) = "Old";
        boxes.expectInput("ENTER NEW NAME", r.answer);
        pressPiece(green1, 1, 1);
        EXPECT_EQ(name(green1), r.name);
    }
    EXPECT_EQ(boxes.asked().back().text, "Enter in the new name (15 characters max) for the city.");
}

// Two presses on the city drop two Green Infantry on its square, and the city is then made the
// capital. Deleting it removes the city, both units, the capital, the name, the square's occupant
// and the sprite, so the city count falls from 3 to 2.
TEST_F(PieceEdits, DeletingACityTakesItsUnits)
{
    armUnit(Typ::Infantry, Own::Green);
    pressPiece(green1);
    pressPiece(green1);
    // The two Infantry are the last two pieces, lastUnit - 1 and lastUnit.
    const int32_t lastUnit = glngTotNumOfPieces;
    window->mnuToolsSetCapitalGreen_Click();
    pressPiece(green1);
    window->imgMapMaker_MouseDown(10, 1, 0, 0, 0);
    pressPiece(green1);
    EXPECT_EQ(gbytTotNumOfCities, 2);
    EXPECT_EQ(glngGreenCapital, 0);
    for (int32_t gone : {green1, lastUnit - 1, lastUnit})
        EXPECT_FALSE(piece(gone).Alv) << gone;
    EXPECT_EQ(name(green1), "");
    EXPECT_EQ(piece(at(4, 4)).OcT, OcT::Empty);
    EXPECT_EQ(piece(at(4, 4)).OcI, NoOccupant);
    EXPECT_FALSE(spriteImage(GetICIF(green1)).loaded);
}

// The Transport goes to (20, 20), outside the cleared block. The Infantry dropped on its picture
// is marked "B" as carried, and Delete on the Transport removes both pieces and empties the
// square.
TEST_F(PieceEdits, DeletingATransportTakesItsCargo)
{
    armUnit(Typ::Transport, Own::Green);
    press(20, 20);
    const int32_t transport = glngTotNumOfPieces;
    armUnit(Typ::Infantry, Own::Green);
    pressPiece(transport); // dropped onto the Transport's square
    const int32_t carried = glngTotNumOfPieces;
    EXPECT_EQ(piece(carried).Cry, "B");
    window->imgMapMaker_MouseDown(10, 1, 0, 0, 0);
    pressPiece(transport);
    EXPECT_FALSE(piece(transport).Alv);
    EXPECT_FALSE(piece(carried).Alv);
    EXPECT_EQ(piece(at(20, 20)).OcT, OcT::Empty);
}

TEST_F(PieceEdits, OtherPressesOnAPieceDoNothing)
{
    // The whole array is compared after all five presses. Only the Shift-right press on a city
    // opens a box, and its answer is a cancel.
    const std::vector<PieceInfo> before = Gpiece;
    boxes.expectInput("ENTER NEW VALUE", std::nullopt);
    pressPiece(green1, 1, 0); // Clear item: nothing
    pressPiece(green1, 4, 0); // middle button
    pressPiece(green1, 1, 2); // Ctrl
    pressPiece(green1, 2, 4); // Alt with the right button
    pressPiece(red, 2, 1);    // Shift right on a city: the value box, cancelled
    EXPECT_EQ(Gpiece, before);
}

} // namespace
