/*
 * Implements replaceFile with POSIX calls. mkstemp makes a hidden, uniquely named temporary beside
 * the target. The temporary gets the target's mode, the bytes, an fsync and a checked close before
 * rename swaps it in, and then the folder is synced. Every failure throws FileWriteError naming
 * the target, and any failure up to the rename unlinks the temporary.
 */
#include "platform/file_replace.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Names the file the player chose, never the temporary one.
[[noreturn]] void fail(const fs::path& file, int error)
{
    throw FileWriteError("Path/File access error: " + file.string() + ": " + std::strerror(error));
}

// The mode a file created by an ordinary open would get.
mode_t usualMode()
{
    // The umask can only be read by setting it, so it is set to 0 and put straight back; a umask
    // of 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

mode_t modeFor(const fs::path& target, const std::optional<fs::perms>& newFileMode)
{
    struct stat old {};
    // An existing target keeps all its permission bits, setuid, setgid and sticky included.
    if (::stat(target.c_str(), &old) == 0)
        return old.st_mode & 07777;
    return newFileMode ? static_cast<mode_t>(*newFileMode) : usualMode();
}

void writeAll(int fd, std::string_view bytes, const fs::path& target)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(target, errno);
        }
        // A write may take fewer bytes than asked, so the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// A rename is only durable once the folder's entry is on the disk.
void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fail(folder, errno);
    const int synced = ::fsync(fd);
    // errno is saved first because close may change it.
    const int error = errno;
    ::close(fd);
    if (synced != 0)
        fail(folder, error);
}

} // namespace

void replaceFile(const fs::path& target, std::string_view bytes, std::optional<fs::perms> newFileMode)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // For save.dat this gives .save.dat.XXXXXX; mkstemp rewrites the Xs in place, hence the
    // writable buffer.
    std::string name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        fail(target, errno);
    const fs::path temporary = name;
    try {
        try {
            if (::fchmod(fd, modeFor(target, newFileMode)) != 0)
                fail(target, errno);
            writeAll(fd, bytes, target);
            if (::fsync(fd) != 0)
                fail(target, errno);
        } catch (...) {
            ::close(fd);
            // The descriptor is closed before rethrowing; the outer handler then unlinks the
            // temporary.
            throw;
        }
        // A close can report a write the system deferred.
        if (::close(fd) != 0)
            fail(target, errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            fail(target, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    syncFolder(folder);
}
