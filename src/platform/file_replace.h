#pragma once
// Every file the game saves (saved games, the autosave, replays, maps, the
// settings file) goes down the same way: into a temporary file of its own in
// the target's folder, flushed and synced, closed with its result checked,
// renamed over the target and the folder synced. Until the rename the old
// file stands as it was; after it the new one is on the disk whole.

#include "platform/guard.h"

#include <filesystem>
#include <optional>
#include <string_view>

// The run time's number for the failure a save reports.
inline constexpr int kFileAccessErrorNumber = 75;

// A save that could not be completed: the file and the system's reason.
struct FileWriteError : RuntimeError {
    using RuntimeError::RuntimeError;
};

// Replaces target with bytes. An existing target keeps its permissions; a new
// one gets newFileMode (the usual mode less the umask when none is given).
// Throws FileWriteError with nothing of the temporary left behind and the old
// target untouched.
void replaceFile(const std::filesystem::path& target, std::string_view bytes,
                 std::optional<std::filesystem::perms> newFileMode = std::nullopt);
