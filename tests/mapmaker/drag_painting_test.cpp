// Drag painting as the mouse does it: the window keeps sending moves while
// the held button drags the pointer past the map's edge, and only the
// squares under the pointer inside the map are painted.

#include "mapmaker/map_maker_fixture.h"

#include "display/map_view.h"

#include <QMouseEvent>

#include <vector>

namespace {

class DragPainting : public MapMakerTest {
public:
    // A move with the left button held over square (row, column) of the map
    // picture; rows and columns past the map lie beyond its edge.
    void moveHeld(int row, int column)
    {
        const QPointF at((column - 1) * 32.0 + 16, (row - 1) * 32.0 + 16);
        QMouseEvent move(QEvent::MouseMove, at, window->picScrollMap->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->picScrollMap, &move);
    }
};

TEST_F(DragPainting, ADragPastTheRightEdgeAndBelowTheLastRowPaintsOnlyTheSquaresUnderThePointerOnTheMap)
{
    start(30, 30);
    paint(Typ::Clear, 3, 3, 8, 8);
    // Pieces 901 to 906: below the last row the squares' numbers run on into
    // their records.
    found(8, 3, 3);
    found(9, 3, 5);
    found(7, 3, 7);
    armUnit(Typ::Infantry, Own::Green);
    for (int16_t column : {4, 5, 6})
        press(6, column);
    ASSERT_EQ(glngTotNumOfPieces, 906);
    gbytMapMakerLeftItem = Typ::Forest;
    const std::vector<PieceInfo> before = Gpiece;

    // Along row 10 to three squares past the right edge, then down column 3
    // to three squares below the last row and along beneath it.
    std::vector<int32_t> underPointer;
    for (int column = 20; column <= 33; ++column) {
        moveHeld(10, column);
        if (column <= 30)
            underPointer.push_back(at(10, int16_t(column)));
    }
    for (int row = 25; row <= 33; ++row) {
        moveHeld(row, 3);
        if (row <= 30)
            underPointer.push_back(at(int16_t(row), 3));
    }
    for (int column = 1; column <= 8; ++column)
        moveHeld(31, column);

    std::vector<PieceInfo> expected = before;
    for (int32_t square : underPointer)
        if (expected[size_t(square)].Typ != Typ::Border) {
            expected[size_t(square)].Typ = Typ::Forest;
            expected[size_t(square)].Own = gbytMouseButtonColors[1];
        }
    for (size_t i = 1; i < Gpiece.size(); ++i)
        EXPECT_TRUE(Gpiece[i] == expected[i]) << (i <= 900 ? "square " : "piece record ") << i;
    EXPECT_EQ(piece(at(10, 29)).Typ, Typ::Forest) << "the drag paints inside the map";
}

} // namespace
