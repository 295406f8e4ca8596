#pragma once
// The main window's common dialog cdbMap, as its save dialogs use it: shown
// through the prompts, so tests answer it with a script.

#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>

// A save dialog on folder offering fileName (a full path opens the dialog on
// its own folder instead), adding defaultSuffix when one is given and the
// player types none; the chosen file, or nothing when the player cancels.
std::optional<std::filesystem::path> chooseFileToSave(const std::string& title, const std::filesystem::path& folder,
                                                      const std::string& fileName, const QStringList& filters,
                                                      const QString& defaultSuffix = {});

// The open dialog on folder, read-only box hidden, offering fileName; the
// chosen file, or nothing when the player cancels.
std::optional<std::filesystem::path> chooseFileToOpen(const std::string& title, const std::filesystem::path& folder,
                                                      const std::string& fileName, const QStringList& filters);
