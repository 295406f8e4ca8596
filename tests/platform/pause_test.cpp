#include "platform/pause.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "platform/twips.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct ScaleOne {
    ScaleOne() { setPauseScale(1); }
    ~ScaleOne() { setPauseScale(0); }
};

TEST(Pause, TimersFireDuringAPauseThatLastsItsFullTime)
{
    ScaleOne real;
    bool fired = false;
    QTimer::singleShot(150, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    PauseP(0.5f);
    EXPECT_TRUE(fired);
    EXPECT_GE(clock.elapsed(), 500);
}

TEST(Pause, ZeroPauseAndTestScaleLetEventsRunOnceAndReturn)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QElapsedTimer clock;
    clock.start();
    PauseP(5.0f); // the tests' scale is 0
    EXPECT_TRUE(ran);
    EXPECT_LT(clock.elapsed(), 200);
}

TEST(ProgramFolder, FirstRunCreatesFoldersAndAnEmptyLog)
{
    namespace fs = std::filesystem;
    const fs::path home = programFolder();
    EXPECT_TRUE(fs::is_directory(home / "SavedGames"));
    EXPECT_TRUE(fs::is_directory(home / "Maps"));
    EXPECT_TRUE(fs::is_regular_file(home / "TvErrorLog.txt"));
}

TEST(Random, FixedSeedRepeats)
{
    seedRandom(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(randomBetween(1, 10));
    seedRandom(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(randomBetween(1, 10), first[static_cast<size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        const float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(Twips, Conversions)
{
    EXPECT_EQ(twipsToPixels(1830), 122);
    EXPECT_EQ(pixelsToTwips(32), 480);
    EXPECT_EQ(pixelsToLayoutTwips(120), 1860);
    EXPECT_EQ(pixelsToLayoutTwips(121), 1875);
    EXPECT_EQ(pixelsToLayoutTwips(3), 46);
}

} // namespace
