#pragma once
// What the form tests read back once the game has acted: a list control's
// rows, and whether the error log holds a line.

#include <QStringList>

#include <filesystem>
#include <initializer_list>
#include <string>

class QListWidget;

// The texts of the list's rows, top to bottom.
QStringList listRows(const QListWidget* list);

// A file's bytes as they stand; empty when it cannot be read.
std::string fileBytes(const std::filesystem::path& file);

// True when one line of the error log names every one of words (a
// procedure's name, a description...).
bool errorLogHas(std::initializer_list<std::string> words);
