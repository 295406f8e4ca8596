// The one writer of saved files: the old file stands until the new one is
// whole on the disk, and a failure leaves nothing of the attempt behind.

#include "platform/file_replace.h"

#include "support/read_back.h"
#include "support/write_failures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh temporary directory, which QTemporaryDir removes when the fixture is
// destroyed, so no file carries over from one test to the next.
class FileReplace : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Members are initialised in the order they are declared, so dir already exists when folder
    // reads its path.
    fs::path folder = dir.path().toStdString();
    fs::path file = folder / "Map1.tvm";
    // At 3012 bytes the old content is longer than the 1000-byte limit used below, so a file cut
    // off at that limit cannot pass for it.
    const std::string old = std::string(3000, 'o') + "the old file";

    void writeOld()
    {
        std::ofstream(file, std::ios::binary) << old;
        // The old file gets a mode different from any that replaceFile is asked for, so the next
        // test can tell kept permissions from requested ones.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
};

TEST_F(FileReplace, ANewFileIsWrittenWholeAndNothingElseIsLeft)
{
    // The length constructor keeps the embedded NUL and the CR LF, which a C-string constructor
    // would stop at.
    const std::string bytes("a\0b\r\nc", 6);
    replaceFile(file, bytes);
    EXPECT_EQ(fileBytes(file), bytes);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Map1.tvm"});
}

TEST_F(FileReplace, AnOldFileIsReplacedAndKeepsItsPermissions)
{
    writeOld();
    // The file already exists, so the requested owner_read is ignored and the old mode stands.
    replaceFile(file, "new", fs::perms::owner_read);
    EXPECT_EQ(fileBytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Map1.tvm"});
}

TEST_F(FileReplace, ANewFileGetsTheModeAskedFor)
{
    replaceFile(file, "private", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Each failure, wherever it strikes, leaves the old file byte-identical and
// no temporary file, and names the file the player chose.
TEST_F(FileReplace, AFailedWriteLeavesTheOldFileByteIdentical)
{
    // Each row pairs a label, a save that must throw, and the reason expected at the end of the
    // message.
    struct Row {
        const char* name;
        std::function<void()> save;
        const char* reason;
    } rows[] = {
        {"write error part way through",
         [&] {
             // The limit lasts only while this lambda runs, so the next row's writeOld is not cut
             // short.
             const FileSizeLimit interrupted(1000);
             replaceFile(file, std::string(5000, 'n'));
         },
         "File too large"},
        {"read-only folder",
         [&] {
             // The folder is read-only only for this save and is writable again before the folder
             // listing is checked.
             const ReadOnlyFolder readOnly(folder);
             replaceFile(file, "new");
         },
         "Permission denied"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the old file again, so the rows do not depend on each other.
        writeOld();
        try {
            row.save();
            ADD_FAILURE() << "the save succeeded";
        } catch (const FileWriteError& e) {
            // The message is a fixed prefix, the path as given, then the reason.
            EXPECT_EQ(std::string(e.what()), "Path/File access error: " + file.string() + ": " + row.reason);
        }
        EXPECT_EQ(fileBytes(file), old);
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Map1.tvm"});
    }
}

TEST_F(FileReplace, AMissingFolderIsAFailure)
{
    EXPECT_THROW(replaceFile(folder / "Maps" / "Map1.tvm", "new"), FileWriteError);
    EXPECT_FALSE(fs::exists(folder / "Maps"));
}

} // namespace
