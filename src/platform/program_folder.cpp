#include "platform/program_folder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

fs::path programFolder()
{
    if (const char* home = std::getenv("TORVANE_HOME"); home && *home)
        return fs::path(home);
    const char* user = std::getenv("HOME");
    return fs::path(user && *user ? user : ".") / ".local" / "share" / "Torvane";
}

fs::path errorLogPath() { return programFolder() / "TvErrorLog.txt"; }

void ensureProgramFolder()
{
    std::error_code ignored;
    const fs::path folder = programFolder();
    fs::create_directories(folder / "SavedGames", ignored);
    fs::create_directories(folder / "Maps", ignored);
    if (!fs::exists(errorLogPath(), ignored))
        std::ofstream(errorLogPath(), std::ios::binary | std::ios::app);
}
