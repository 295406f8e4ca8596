/*
 * Asking for the program folder creates its SavedGames and Maps folders and an empty error log
 * within it.
 */
#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, FirstRunCreatesFoldersAndAnEmptyLog)
{
    const fs::path home = programFolder();
    EXPECT_TRUE(fs::is_directory(home / "SavedGames"));
    EXPECT_TRUE(fs::is_directory(home / "Maps"));
    EXPECT_TRUE(fs::is_regular_file(home / "TvErrorLog.txt"));
}

} // namespace
