// Darkness: the block lit around a piece (clipped at the map's edges), the
// message for every square of it, the other machine's view of it, and a
// dark square black on the map and the radar until it is seen.

#include "combat/combat_receivers.h"
#include "combat/darkness.h"
#include "combat/darkness_mask.h"
#include "display/frm_map.h"
#include "display/map_view.h"
#include "display/picture_box.h"
#include "model/pieces.h"
#include "network/data_in.h"
#include "network/message_fields.h"
#include "network/messages.h"
#include "setup/game_state.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Marks every square, pieces 1 to glngNumOfSquares, as Unexplored in Mis, so that afterwards only
// what DarknessRemoveP lights reads Explored.
void allDark()
{
    for (int32_t s = 1; s <= glngNumOfSquares; ++s)
        piece(s).Mis = View::Unexplored;
}

std::set<int32_t> litSquares()
{
    std::set<int32_t> lit;
    for (int32_t s = 1; s <= glngNumOfSquares; ++s)
        if (piece(s).Mis == View::Explored)
            lit.insert(s);
    return lit;
}

// Returns the inclusive rectangle of squares from row r1, column c1 to row r2, column c2.
std::set<int32_t> block(const World& w, int16_t r1, int16_t c1, int16_t r2, int16_t c2)
{
    std::set<int32_t> squares;
    for (int16_t r = r1; r <= r2; ++r)
        for (int16_t c = c1; c <= c2; ++c)
            squares.insert(w.square(r, c));
    return squares;
}

// The rows show a capital lighting two squares around it and a unit lighting one, clipped at the
// map's edges: a capital at row 10, column 2 lights rows 8 to 12 and columns 1 to 4.
TEST(Darkness, TheBlockAroundAPieceIsLitUpToTheMapsEdges)
{
    struct Row {
        const char* name;
        bool capital;
        int16_t row, column;
        int16_t r1, c1, r2, c2;
    } rows[] = {
        {"a capital on the second column", true, 10, 2, 8, 1, 12, 4},
        {"a capital on the second row", true, 2, 10, 1, 8, 4, 12},
        {"a capital in the far corner", true, 30, 30, 28, 28, 30, 30},
        {"a unit in the open", false, 10, 10, 9, 9, 11, 11},
        {"a unit in the top-left corner", false, 1, 1, 1, 1, 2, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w(30, 30);
        w.land(1, 1, 30, 30);
        const int32_t p = r.capital ? w.city(Own::Green, r.row, r.column) : w.unit(Typ::Infantry, Own::Green, r.row, r.column);
        w.start();
        allDark();
        DarknessRemoveP(p);
        EXPECT_EQ(litSquares(), block(w, r.r1, r.c1, r.r2, r.c2));
    }
}

// The unit at row 1, column 5 lights rows 1 to 2 and columns 4 to 6, six squares. Each call sends
// a "54" message for every one of them, so the second call repeats all six although they are
// already lit.
TEST(Darkness, EverySquareOfTheBlockIsAnnouncedLitBeforeOrNot)
{
    World w(30, 30);
    w.land(1, 1, 30, 30);
    const int32_t unit = w.unit(Typ::Infantry, Own::Green, 1, 5);
    w.start();
    gbytGameType = GameType::Network;
    SentMessages sent;
    DarknessRemoveP(unit);
    DarknessRemoveP(unit);
    std::vector<std::string> once;
    for (int16_t r = 1; r <= 2; ++r)
        for (int16_t c = 4; c <= 6; ++c)
            once.push_back("54" + zeroPadded(w.square(r, c), 5) + ";6~9;");
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(sent.texts, twice);
    // The game type is a global, so it is put back to one player for later tests.
    gbytGameType = GameType::OnePlayer;
}

// The message tells this machine the other player's view: only the square's
// orders byte changes; this machine's own view and its drawing stay.
TEST(Darkness, TheOtherMachineKeepsTheSendersViewOnly)
{
    World w(30, 30);
    w.start();
    allDark();
    // A 30 by 30 map holds squares 1 to 900, whose Ord now reads Unexplored.
    for (int32_t s = 1; s <= 900; ++s)
        piece(s).Ord = View::Unexplored;
    const NewLogLines logged;
    // A message without the trailer is still accepted.
    DataInP("54" + zeroPadded(w.square(4, 7), 5));
    EXPECT_EQ(piece(w.square(4, 7)).Ord, View::Explored);
    EXPECT_EQ(piece(w.square(4, 7)).Mis, View::Unexplored);
    EXPECT_TRUE(logged().empty());

    const std::vector<PieceInfo> before = Gpiece;
    // The cases are square 0, square 901 beyond the map, too few digits, a negative number and too
    // many digits. Each must leave every piece unchanged and log one line.
    for (const std::string bad : {"5400000", "5400901", "54123", "54-0001", "54000010"}) {
        SCOPED_TRACE(bad);
        const NewLogLines refused;
        DataInP(bad);
        EXPECT_EQ(Gpiece, before);
        EXPECT_EQ(refused().size(), 1u);
    }
}

// A dark square shows the map's black background and a black radar block
// until a piece of this side comes next to it.
TEST(Darkness, ADarkSquareIsBlackOnTheMapAndTheRadarUntilSeen)
{
    World w(30, 30);
    w.land(1, 1, 30, 30);
    const int32_t scout = w.unit(Typ::Infantry, Own::Green, 5, 4);
    w.start();
    allDark();
    FrmMap f;
    // Squares are 32 pixels, so the scroll map spans the whole 30 by 30 board.
    f.picScrollMap->setGeometry(0, 0, 30 * 32, 30 * 32);
    f.picMap->resize(11 * 32, 11 * 32);
    // The middle pixel of the square at row 5, column 5 is found by counting four whole squares
    // from the top-left corner.
    const QPoint middleOfSquare55(4 * 32 + 16, 4 * 32 + 16);
    auto mapColour = [&] { return f.picScrollMap->grab().toImage().pixelColor(middleOfSquare55); };
    auto radarColour = [&] {
        f.ViewerUpdateP();
        const QImage& radar = f.picViewer->image();
        // The radar's pixels per square; the probe lands in the middle of the same square.
        const int scale = radar.width() / 30;
        return radar.pixelColor(4 * scale + scale / 2, 4 * scale + scale / 2);
    };
    ASSERT_EQ(mapColour(), QColor(Qt::black));
    ASSERT_EQ(radarColour(), QColor(Qt::black));

    DarknessRemoveP(scout);

    EXPECT_NE(mapColour(), QColor(Qt::black));
    EXPECT_NE(radarColour(), QColor(Qt::black));
}

TEST(Darkness, TheMaskCoversTheBlockAroundTheSquare)
{
    World w(30, 30);
    w.start();
    FrmMap f;
    // A radius of 1 covers three squares, 96 pixels. Square (1,1) puts the box's corner one square
    // off the map at -32, and square (10,12) puts it at x (12-2)×32 = 320 and y (10-2)×32 = 256.
    DarknessMaskP(w.square(1, 1), 1);
    EXPECT_EQ(f.picScrollMap->imgMaskz.box, QRect(-32, -32, 96, 96));
    EXPECT_FALSE(f.picScrollMap->imgMaskz.visible) << "taken away at once";
    DarknessMaskP(w.square(10, 12), 1);
    EXPECT_EQ(f.picScrollMap->imgMaskz.box, QRect(10 * 32, 8 * 32, 96, 96));
}

} // namespace
