// The map maker's Tools menu belongs to the map maker alone: a game reaches
// the strategic map through Reports, so it shows one "Strategic Map" item.

#include "display/frm_map.h"
#include "setup/game_state.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

int visibleStrategicMapItems(const FrmMap& f)
{
    int count = 0;
    for (QAction* top : f.menuBar()->actions()) {
        if (!top->isVisible() || !top->menu())
            continue;
        for (QAction* a : top->menu()->actions())
            count += a->isVisible() && a->text() == "Strategic Map";
    }
    return count;
}

TEST(ToolsMenu, ShowsOnlyInTheMapMaker)
{
    const uint8_t kept = gbytGameType;
    struct Row {
        uint8_t gameType;
        bool toolsShown;
    } rows[] = {{GameType::OnePlayer, false}, {GameType::Network, false}, {GameType::MapMaker, true}};
    for (const Row& r : rows) {
        gbytGameType = r.gameType;
        FrmMap f;
        EXPECT_EQ(f.mnuTools->menuAction()->isVisible(), r.toolsShown) << "game type " << int(r.gameType);
        EXPECT_EQ(visibleStrategicMapItems(f), r.toolsShown ? 2 : 1) << "game type " << int(r.gameType);
    }
    gbytGameType = kept;
}

} // namespace
