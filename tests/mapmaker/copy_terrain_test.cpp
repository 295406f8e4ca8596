// The map maker's terrain copy: the copy itself, and the tool on the
// strategic map that selects, drags and drops the block.

#include "display/frm_map.h"
#include "display/frm_viewer.h"
#include "display/map_display.h"
#include "display/picture_box.h"
#include "display/sprite_images.h"
#include "mapmaker/copy_terrain.h"
#include "mapmaker/map_checks.h"
#include "setup/city_names.h"
#include "model/pieces.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "support/map_window.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<uint8_t> rowTypes(const World& w, int16_t row, int16_t first, int16_t last)
{
    std::vector<uint8_t> types;
    for (int16_t c = first; c <= last; ++c)
        types.push_back(piece(w.square(row, c)).Typ);
    return types;
}

// Row 2 holds Forest, Mountain, Water in columns 2 to 4 on Clear land.
std::unique_ptr<World> copyWorld()
{
    auto w = std::make_unique<World>(30, 30);
    w->land(1, 1, 30, 30);
    piece(w->square(2, 2)).Typ = Typ::Forest;
    piece(w->square(2, 3)).Typ = Typ::Mountain;
    piece(w->square(2, 4)).Typ = Typ::Water;
    piece(w->square(2, 3)).Val = 7;
    return w;
}

TEST(CopyTerrain, BlockCopiedOneSquareOverGivesTheTerrainAsItStood)
{
    auto w = copyWorld();
    ASSERT_TRUE(copyTerrainBlock({2, 2, 3, 1}, 3, 2));
    // Overlapping blocks: each target takes its source as it was before the copy.
    EXPECT_EQ(rowTypes(*w, 2, 2, 5),
              (std::vector<uint8_t>{Typ::Forest, Typ::Forest, Typ::Mountain, Typ::Water}));
    const PieceInfo& moved = piece(w->square(2, 4));
    EXPECT_EQ(moved.Loc, w->square(2, 4));
    EXPECT_EQ(moved.Val, 7);
    EXPECT_EQ(moved.OcT, OcT::Empty);
    EXPECT_EQ(moved.OcI, NoOccupant);
}

TEST(CopyTerrain, BorderSquaresOfTheTargetKeepTheirRecords)
{
    auto w = copyWorld();
    PieceInfo& border = piece(w->square(3, 3));
    border.Typ = Typ::Border;
    const PieceInfo before = border;
    ASSERT_TRUE(copyTerrainBlock({2, 2, 3, 1}, 2, 3));
    EXPECT_EQ(piece(w->square(3, 3)), before);
    EXPECT_EQ(piece(w->square(3, 2)).Typ, Typ::Forest);
    EXPECT_EQ(piece(w->square(3, 4)).Typ, Typ::Water);
}

TEST(CopyTerrain, CitiesAndUnitsOnTheTargetAreRemoved)
{
    auto w = copyWorld();
    const int32_t city = w->city(Own::Green, 10, 10);
    w->city(Own::Red, 20, 20);
    const int32_t tank = w->unit(Typ::LiteTank, Own::Red, 10, 11);
    const int32_t outside = w->unit(Typ::Infantry, Own::Red, 10, 13);
    gstrCityNames.assign(3, "Sandport");
    ASSERT_EQ(glngGreenCapital, city);
    ASSERT_EQ(gbytTotNumOfCities, 2);
    ASSERT_TRUE(copyTerrainBlock({2, 2, 3, 1}, 10, 10));
    // The copied-over capital is gone as Delete would take it: the count
    // falls, the name is emptied and the map has no Green capital.
    EXPECT_EQ(gbytTotNumOfCities, 1);
    EXPECT_EQ(gstrCityNames.at(1), "");
    EXPECT_EQ(gstrCityNames.at(2), "Sandport");
    EXPECT_EQ(glngGreenCapital, 0);
    bool passed = true;
    EXPECT_NE(mapCheckReport(passed).find("No Green Capital Was Created."), std::string::npos);
    EXPECT_FALSE(passed);
    for (const int32_t gone : {city, tank}) {
        EXPECT_FALSE(piece(gone).Alv) << gone;
        EXPECT_FALSE(spriteImage(GetICIF(gone)).loaded) << gone;
    }
    EXPECT_TRUE(piece(outside).Alv);
    EXPECT_TRUE(spriteImage(GetICIF(outside)).loaded);
    EXPECT_EQ(piece(w->square(10, 10)).OcT, OcT::Empty);
}

TEST(CopyTerrain, BlockLeavingTheMapChangesNothing)
{
    auto w = copyWorld();
    const std::vector<PieceInfo> before = Gpiece;
    EXPECT_FALSE(copyTerrainBlock({2, 2, 3, 1}, 29, 2));
    EXPECT_FALSE(copyTerrainBlock({28, 2, 5, 1}, 1, 2));
    EXPECT_FALSE(copyTerrainBlock({2, 2, 3, 1}, 0, 2));
    EXPECT_EQ(Gpiece, before);
}

// The tool on the strategic map at scale 4, in the map maker.
class CopyTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = copyWorld();
        gbytGameType = GameType::MapMaker;
        w->start();
        gbolIsTurnWalkBusy = false;
        map = std::make_unique<FrmMap>();
        setPrompts(&answers);
        frmViewerShow();
        v = frmViewer();
        v->mnuSize[4]->trigger();
        v->mnuMapMakerCopyTerrain->trigger();
    }
    void TearDown() override
    {
        setPrompts(nullptr);
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        map.reset();
        gbytGameType = GameType::OnePlayer;
    }
    // Selects columns 2 to 4 of row 2 and drops the block dx, dy squares away.
    void selectAndDrop(int dx, int dy)
    {
        v->picViewer_MouseDown(1, 0, 5, 3);    // corner (4, 4): column 2, row 2
        v->picViewer_MouseMove(1, 0, 15, 7);   // far corner (16, 8)
        v->picViewer_MouseUp(1, 0, 15, 7);
        v->picMove_MouseDown(1, 0, 2, 2);
        v->picMove_MouseMove(1, 0, 2.0f + 4 * dx, 2.0f + 4 * dy);
        v->picMove_MouseUp(1, 0, 2, 2);
    }

    std::unique_ptr<World> w;
    std::unique_ptr<FrmMap> map;
    ScriptedPrompts answers;
    FrmViewer* v = nullptr;
};

TEST_F(CopyTool, CopyTerrainShowsTheFirstStepAndWaitsForACorner)
{
    EXPECT_TRUE(v->mnuMapMakerCopyTerrain->isVisible());
    EXPECT_EQ(v->bytCopyMode, 1);
    EXPECT_EQ(v->bytCopyStep, 1);
    EXPECT_TRUE(infoBarShown(*map).startsWith("Instructions For Copying/Moving Terrain"));
    EXPECT_TRUE(infoBarShown(*map).contains("Step 1.)"));
}

TEST_F(CopyTool, SelectionSnapsToTheGridAndBecomesTheBlock)
{
    v->picViewer_MouseDown(1, 0, 6, 10); // 1.5 and 2.5 both round to 2
    EXPECT_EQ(v->shpMove->geometry(), QRect(8, 8, 1, 1));
    EXPECT_EQ(v->bytCopyStep, 2);
    v->picViewer_MouseDown(1, 0, 40, 40); // a second press is ignored
    EXPECT_EQ(v->shpMove->pos(), QPoint(8, 8));
    v->picViewer_MouseMove(1, 0, 17, 19);
    EXPECT_EQ(v->shpMove->geometry(), QRect(8, 8, 8, 12));
    v->picViewer_MouseMove(1, 0, 5, 30); // left of the corner: unchanged
    EXPECT_EQ(v->shpMove->geometry(), QRect(8, 8, 8, 12));
    v->picViewer_MouseMove(1, 0, 500, 500); // beyond the picture: stops at its edge
    EXPECT_EQ(v->shpMove->geometry(), QRect(8, 8, 112, 112));
    v->picViewer_MouseMove(1, 0, 17, 19);
    v->picViewer_MouseUp(1, 0, 17, 19);
    EXPECT_EQ(v->bytCopyStep, 3);
    EXPECT_FALSE(v->shpMove->isVisible());
    EXPECT_TRUE(v->picMove->isVisible());
    EXPECT_EQ(v->picMove->geometry(), QRect(8, 8, 8, 12));
    EXPECT_EQ(v->picMove->image(), v->picViewer->image().copy(8, 8, 8, 12));
    EXPECT_TRUE(infoBarShown(*map).contains("Step 2.)"));
}

TEST_F(CopyTool, AcceptedDropCopiesTheTerrainAndEndsTheTool)
{
    answers.expectMessage("ACCEPT CHANGES?", Mb::Yes,
                          "Would you like to accept these changes?\r\n\r\nNote: Only terrain gets copied.");
    selectAndDrop(1, 0);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(rowTypes(*w, 2, 2, 5),
              (std::vector<uint8_t>{Typ::Forest, Typ::Forest, Typ::Mountain, Typ::Water}));
    EXPECT_EQ(v->bytCopyMode, 0);
    EXPECT_FALSE(v->picMove->isVisible());
    EXPECT_TRUE(infoBarShown(*map).isEmpty());
}

TEST_F(CopyTool, DeclinedDropChangesNothing)
{
    answers.expectMessage("ACCEPT CHANGES?", Mb::No);
    const std::vector<PieceInfo> before = Gpiece;
    selectAndDrop(0, 3);
    EXPECT_EQ(Gpiece, before);
    EXPECT_EQ(v->bytCopyMode, 0);
}

TEST_F(CopyTool, DropOutsideTheMapIsRefused)
{
    answers.expectMessage("ERROR! - BAD PLACEMENT", Mb::Ok,
                          "You placed the terrain too close or outside the maps borders.\r\n"
                          "The copy/move process was canceled.");
    const std::vector<PieceInfo> before = Gpiece;
    selectAndDrop(27, 0); // columns 29 to 31: past the right edge
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(Gpiece, before);
    EXPECT_EQ(v->bytCopyMode, 0);
    EXPECT_FALSE(v->picMove->isVisible());
}

TEST_F(CopyTool, BlockTouchingTheEdgeIsAccepted)
{
    answers.expectMessage("ACCEPT CHANGES?", Mb::Yes);
    selectAndDrop(26, 27); // columns 28 to 30 of row 29, the last row but one
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(rowTypes(*w, 29, 28, 30), (std::vector<uint8_t>{Typ::Forest, Typ::Mountain, Typ::Water}));
}

// The checks' water path test lets events run; a drop that comes then waits
// like every other edit: nothing is copied, the block stays where it was let
// go, and dropping it again once the checks are done copies as usual.
TEST_F(CopyTool, ADropWaitsWhileTheChecksRun)
{
    const std::vector<PieceInfo> before = Gpiece;
    gbolIsMapCheckBusy = true;
    selectAndDrop(1, 0);
    gbolIsMapCheckBusy = false;
    EXPECT_TRUE(Gpiece == before);
    EXPECT_EQ(v->bytCopyMode, 1);
    EXPECT_TRUE(v->picMove->isVisible());

    answers.expectMessage("ACCEPT CHANGES?", Mb::Yes);
    v->picMove_MouseDown(1, 0, 2, 2);
    v->picMove_MouseUp(1, 0, 2, 2);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(rowTypes(*w, 2, 2, 5),
              (std::vector<uint8_t>{Typ::Forest, Typ::Forest, Typ::Mountain, Typ::Water}));
}

TEST_F(CopyTool, RefreshCancelsACopyInProgress)
{
    v->picViewer_MouseDown(1, 0, 5, 3);
    v->mnuSettingsRefresh->trigger();
    EXPECT_EQ(v->bytCopyMode, 0);
    EXPECT_FALSE(v->shpMove->isVisible());
    // With the tool off a press centres the main map instead of selecting.
    v->picViewer_MouseDown(1, 0, 5, 3);
    EXPECT_FALSE(v->shpMove->isVisible());
}

// The instructions are the info bar's text, kept where every other line is:
// a rules message then goes on top of them, and no older line comes back.
TEST_F(CopyTool, InstructionsAreTheInfoBarsOneText)
{
    map.reset();
    infoBarText = "Infantry-903 moved.\r\n";
    map = std::make_unique<FrmMap>();
    v->mnuMapMakerCopyTerrain->trigger();
    EXPECT_EQ(infoBarText.rfind("Instructions For Copying/Moving Terrain\r\nStep 1.)", 0), 0u) << infoBarText;
    addInfoBarLine("Square picked.");
    const QString shown = infoBarShown(*map);
    EXPECT_TRUE(shown.startsWith("Square picked.\nInstructions For Copying/Moving Terrain\nStep 1.)")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("Infantry-903")) << "the line before the tool does not come back";

    v->picViewer_MouseDown(1, 0, 5, 3);
    v->picViewer_MouseUp(1, 0, 5, 3);
    EXPECT_TRUE(infoBarShown(*map).contains("Step 2.)"));
    v->mnuSettingsRefresh->trigger(); // cancels the tool
    EXPECT_EQ(infoBarText, "");
    addInfoBarLine("Next.");
    EXPECT_EQ(infoBarShown(*map), "Next.\n") << "the cancelled instructions are gone too";
}

} // namespace
