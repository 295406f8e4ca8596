#include "platform/program_folder.h"

#include <QDebug>
#include <QString>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The user's home when the environment does not name it: a service or a
// stripped-down session may start the game without HOME.
fs::path homeFromPasswordDatabase()
{
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return fs::path(entry->pw_dir);
    return {};
}

// Says once where the data folder went when no variable named it, so a
// player who finds no saved games knows where to look.
void tellGuessedFolder(const fs::path& folder)
{
    static std::once_flag told;
    std::call_once(told, [&] {
        qWarning().noquote() << QStringLiteral("Neither TORVANE_HOME nor HOME is set: the data folder is %1")
                                    .arg(QString::fromStdString(folder.string()));
    });
}

} // namespace

fs::path programFolder()
{
    if (const char* home = std::getenv("TORVANE_HOME"); home && *home)
        return fs::path(home);
    if (const char* user = std::getenv("HOME"); user && *user)
        return fs::path(user) / ".local" / "share" / "Torvane";
    fs::path base = homeFromPasswordDatabase();
    if (base.empty()) {
        std::error_code ec;
        base = fs::current_path(ec);
    }
    const fs::path folder = base / ".local" / "share" / "Torvane";
    tellGuessedFolder(folder);
    return folder;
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
