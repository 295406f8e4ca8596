// The main window's load dispatches a one-player start to its variant by the
// start mode: a new world, a saved game resumed, or a map. Each variant runs
// its steps under its own name, so the name its steps report under shows
// which one ran; here the main window is left out on purpose, so the steps
// that arm its timer fail and report.

#include "setup/start_dispatch.h"
#include "setup/start_fixture.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using StartDispatch = StartFixture;

bool loggedUnder(const std::string& log, const std::string& procedure)
{
    return log.find("~" + procedure + "~") != std::string::npos;
}

TEST_F(StartDispatch, OnePlayerStartModesChooseTheirVariant)
{
    const struct {
        uint8_t startMode;
        const char* variant;
    } rows[] = {{0, "NewGame1PlayerP"}, {1, "ResumeGame1PlayerP"}, {2, "NewGame1PlayerFromMapP"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.variant);
        std::ofstream(errorLogPath(), std::ios::binary | std::ios::trunc);
        twoCapitalsWorld();
        gbytGameType = GameType::OnePlayer;
        gbytStartMode = r.startMode;
        ASSERT_EQ(frmMap(), nullptr);
        runStartVariant();
        const std::string log = errorLog();
        for (const char* other : {"NewGame1PlayerP", "ResumeGame1PlayerP", "NewGame1PlayerFromMapP"})
            EXPECT_EQ(loggedUnder(log, other), std::string(other) == r.variant) << other << "\n" << log;
        closeWindows();
    }
    gbytStartMode = 0;
}

} // namespace
