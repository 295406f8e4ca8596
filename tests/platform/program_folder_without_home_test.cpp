// With neither TORVANE_HOME nor HOME set, the data folder is still the
// user's own, found through the password database, and the game says where.

#include "platform/program_folder.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Unset removes an environment variable for its lifetime, then restores the value it had; a
// variable that was not set stays unset.
class Unset {
public:
    explicit Unset(const char* name) : name_(name)
    {
        if (const char* v = std::getenv(name))
            kept_ = v;
        unsetenv(name);
    }
    ~Unset()
    {
        if (kept_)
            setenv(name_, kept_->c_str(), 1);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> kept_;
};

// Collects the text of every Qt message while keepMessage is installed.
std::vector<std::string> gMessages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text) { gMessages.push_back(text.toStdString()); }

TEST(ProgramFolderWithoutHome, FallsBackToTheUsersHomeAndSaysWhere)
{
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    // The expected folder comes from the password entry, not from HOME.
    const fs::path expected = fs::path(entry->pw_dir) / ".local" / "share" / "Torvane";
    gMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    fs::path folder;
    {
        const Unset torvane("TORVANE_HOME");
        const Unset home("HOME");
        folder = programFolder();
        programFolder();
    }
    // The old handler is put back before the checks, so later output is no longer captured.
    qInstallMessageHandler(previous);
    EXPECT_EQ(folder, expected);
    ASSERT_EQ(gMessages.size(), 1u) << "said once";
    EXPECT_NE(gMessages[0].find(expected.string()), std::string::npos) << gMessages[0];
    EXPECT_NE(programFolder(), expected) << "TORVANE_HOME is back for the other tests";
}

} // namespace
