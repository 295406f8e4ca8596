/*
 * Creates scoped Linux conditions that make file writes fail: a lowered file-size resource limit,
 * and a folder stripped of write permission. Each class saves what it changes in its constructor
 * and puts it back in its destructor. For the folder, the thread's effective DAC override
 * capability is also cleared through raw capget and capset calls, since a thread holding it writes
 * whatever the permission bits say.
 */
#include "write_failures.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct Capabilities {
    // With version 3 the kernel fills two data words; pid 0 names the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
};

Capabilities currentCapabilities()
{
    Capabilities c;
    if (::syscall(SYS_capget, &c.header, c.data) != 0)
        throw std::runtime_error("capget failed");
    return c;
}

// Sets the thread's effective DAC_OVERRIDE; true when it was set before.
bool setPermissionOverride(bool on)
{
    Capabilities c = currentCapabilities();
    // CAP_DAC_OVERRIDE is below 32, so its bit lies in the first data word.
    const auto bit = 1u << CAP_DAC_OVERRIDE;
    const bool was = (c.data[0].effective & bit) != 0;
    // Only the effective set changes; the permitted and inheritable sets are written back as read,
    // which lets the destructor raise the bit again.
    c.data[0].effective = on ? (c.data[0].effective | bit) : (c.data[0].effective & ~bit);
    if (::syscall(SYS_capset, &c.header, c.data) != 0)
        throw std::runtime_error("capset failed");
    return was;
}

} // namespace

FileSizeLimit::FileSizeLimit(uint64_t limit)
{
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Without this the process would be killed instead of the write failing.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = old_;
    // Only the soft limit is lowered, so the destructor can raise it back to the saved value.
    lowered.rlim_cur = limit;
    if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0)
        throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder)
    : folder_(std::move(folder)), old_(std::filesystem::status(folder_).permissions())
{
    namespace fs = std::filesystem;
    fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // The destructor turns the override back on only if it was on before.
    droppedOverride_ = setPermissionOverride(false);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (droppedOverride_)
        setPermissionOverride(true);
    std::filesystem::permissions(folder_, old_);
}

std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted because directory iteration order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}
