// The main window locked while a start builds the world and unlocked when it
// is ready: which controls each leaves enabled and shown, in a one-player and
// in a network game, and that no remembered choice is written before the
// unlock.

#include "network/connection_controls.h"
#include "setup/preferences.h"
#include "display/picture_box.h"
#include "setup/start_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Each test gets a main window over fresh preferences, shown at once. Qt reports isVisible as true
// only when every ancestor is visible, so the chat checks in the unlock test need the window
// itself on screen.
class ControlLock : public StartFixture {
protected:
    FrmMap* f = nullptr;

    void SetUp() override
    {
        StartFixture::SetUp();
        f = mainWindowOverFreshPreferences();
        f->show();
    }

    // These are the controls of play during a turn. Only entries 1 to 3 of imgBuy are checked, and
    // cmdBuy is checked on its own because the unlock leaves it off.
    std::vector<QWidget*> played() const
    {
        return {f->imgBuy.at(1), f->imgBuy.at(2), f->imgBuy.at(3), f->cmdRadarScreen, f->picViewer,
                f->txtInfoBar,   f->hsbMap,       f->vsbMap};
    }
    // These are the chat controls. The unlock shows them only in a network game, yet enables them
    // in both kinds of game.
    std::vector<QWidget*> chat() const { return {f->cmdReadMessage, f->cmdTestConnection, f->txtMessage}; }
    std::vector<QMenu*> menus() const
    {
        return {f->mnuFile, f->mnuReports, f->mnuOrders, f->mnuPreferences, f->mnuHelp};
    }

    // Reads fldLastSelected of every preference row straight from the database, ordered by
    // fldSortOrder, so that two readings compare row for row and back() is the row with the
    // highest sort order.
    static std::vector<std::string> storedRows()
    {
        Database db;
        db.open(gstrConnectionString);
        std::vector<std::string> rows;
        for (Statement q = db.prepare("SELECT fldLastSelected FROM tblPreferences ORDER BY fldSortOrder"); q.step();)
            rows.push_back(q.columnText(0));
        return rows;
    }
};

} // namespace

TEST_F(ControlLock, TheLockDisablesEveryPlayControlAndHidesTheMap)
{
    ConnectionDisableControlsP();
    for (QWidget* w : played())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : chat())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QMenu* m : menus())
        EXPECT_FALSE(m->menuAction()->isEnabled()) << m->objectName().toStdString();
    EXPECT_FALSE(f->cmdBuy->isEnabled());
    EXPECT_TRUE(f->picMap->isHidden());
}

// The one-player pass after the network pass checks that the unlock hides the chat again instead
// of leaving it as the network game showed it.
TEST_F(ControlLock, TheUnlockShowsTheChatOnlyInANetworkGameAndLeavesBuyingToTheTurn)
{
    for (uint8_t type : {GameType::OnePlayer, GameType::Network, GameType::OnePlayer}) {
        SCOPED_TRACE(int{type});
        gbytGameType = type;
        ConnectionDisableControlsP();
        ConnectionEnableControlsP();
        EXPECT_TRUE(f->isEnabled());
        for (QWidget* w : played())
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        for (QMenu* m : menus())
            EXPECT_TRUE(m->menuAction()->isEnabled()) << m->objectName().toStdString();
        for (QWidget* w : chat()) {
            EXPECT_EQ(w->isVisible(), type == GameType::Network) << w->objectName().toStdString();
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        }
        EXPECT_FALSE(f->cmdBuy->isEnabled()) << "the turn driver enables it";
        EXPECT_FALSE(f->picMap->isHidden());
        EXPECT_EQ(f->txtInfoBar->height(), 34);
        EXPECT_TRUE(f->ControlsEnabled);
    }
}

// Choosing Slow while the window is locked must not reach the table. The same record call after
// the unlock writes the choice to the last row.
TEST_F(ControlLock, NoRememberedChoiceIsWrittenBeforeTheUnlock)
{
    const std::vector<std::string> before = storedRows();
    f->mnuYourSlow->trigger();
    StartingAnyGameRecordUserPreferencesP();
    EXPECT_EQ(storedRows(), before);
    ConnectionEnableControlsP();
    StartingAnyGameRecordUserPreferencesP();
    EXPECT_EQ(storedRows().back(), "Slow");
}
