/*
 * Reads back what the form tests check: the texts of a list control's rows, a file's raw bytes,
 * and whether any single error log line holds every given word.
 */
#include "support/read_back.h"

#include "support/world.h"

#include <QListWidget>

#include <algorithm>
#include <fstream>
#include <sstream>

QStringList listRows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool errorLogHas(std::initializer_list<std::string> words)
{
    const std::vector<std::string> lines = errorLogLines();
    // A line counts only when it contains all the words, so an empty words list matches any line
    // and then any nonempty log gives true.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::all_of(words.begin(), words.end(),
                           [&](const std::string& word) { return line.find(word) != std::string::npos; });
    });
}
