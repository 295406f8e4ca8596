#pragma once
// Saves that fail for real, without a seam in the game: a file-size limit
// makes the system refuse a write part way through (as a full disk does),
// and a folder without write permission refuses the new file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

// While it lives, no file of this process may grow past limit bytes: a
// write that would is cut short and the next one fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(uint64_t limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// While it lives, folder is read-only, for this thread even when it runs as
// root (the capability that overrides file permissions is set aside).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder_;
    std::filesystem::perms old_;
    bool droppedOverride_ = false;
};

// The names in folder, sorted: a failed save leaves no stray file behind.
std::vector<std::string> namesIn(const std::filesystem::path& folder);
