#include "reports/hall_of_fame.h"

#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/ini_file.h"
#include "reports/frm_scores_state.h"
#include "reports/hall_of_fame_state.h"
#include "setup/setup_outputs.h"
#include "turns/turn_state.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

namespace {

const char* const kSection = "HiScores";
// What a 255-character buffer brings back of a value.
constexpr size_t kLongestValue = 254;

std::string scoreKey(int n) { return "Score" + std::to_string(n); }

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A whole number in plain decimal, blanks around it allowed; anything else
// is the run time's type mismatch, a value off the width its overflow.
template <typename T>
T wholeNumber(const std::string& text)
{
    const std::string t = trimmed(text);
    size_t digitsFrom = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (t.size() == digitsFrom || t.size() - digitsFrom > 18 ||
        !std::all_of(t.begin() + static_cast<std::ptrdiff_t>(digitsFrom), t.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; }))
        throw RuntimeError("Type mismatch");
    return checkedNarrow<T>(std::stoll(t));
}

// The characters between the separators at 1-based positions open and close
// (0 for a separator not found); one closing before it opens cannot be cut.
std::string between(const std::string& text, size_t open, size_t close)
{
    if (close < open + 1)
        throw RuntimeError("Invalid procedure call or argument");
    return text.substr(open, close - open - 1);
}

// 1-based positions, 0 for a separator not found.
size_t firstPositionOf(const std::string& text, char separator)
{
    const auto at = text.find(separator);
    return at == std::string::npos ? 0 : at + 1;
}

size_t lastPositionOf(const std::string& text, char separator)
{
    const auto at = text.rfind(separator);
    return at == std::string::npos ? 0 : at + 1;
}

// The name goes in as typed, separators and all; only a line break, which
// would end the store's line, goes in as a blank.
std::string highScoreText(const HighScoreInfo& entry)
{
    std::string name = trimmed(entry.Name);
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return std::to_string(entry.Skill) + "," + std::to_string(entry.Score) + ";" + name + "~" +
           highScoreDateText(entry.Date) + "*" + entry.MapSize + "%" + std::to_string(entry.Days);
}

// Slot k - 1 ranks below slot k.
bool ranksBelow(const HighScoreInfo& upper, const HighScoreInfo& lower)
{
    return upper.Skill < lower.Skill || (upper.Skill == lower.Skill && upper.Score < lower.Score);
}

} // namespace

std::string highScoreDateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return std::to_string(date.month()) + "/" + std::to_string(date.day()) + "/" + std::to_string(date.year());
}

QDate highScoreDateFromText(const std::string& text)
{
    int month = 0, day = 0, year = 0;
    char end = 0;
    // One or two digits for month and day, four for the year, nothing after.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d%c", &month, &day, &year, &end) != 3 || text.size() < 8 ||
        text.find_first_not_of("0123456789/") != std::string::npos || text.substr(text.rfind('/') + 1).size() != 4)
        return {};
    return QDate(year, month, day);
}

void HighScoreShowHighScoresP(int32_t score, const std::string& caption, const std::string& settingsFile)
{
    guardP("HighScoreShowHighScoresP", [&] {
        gstrIniFile = settingsFile;
        gstrScoresCaption = caption;
        HighScoreGetScoresP(gstrIniFile);
        if (gbolScoresDisplayOnly) {
            showScoresWindowModal();
            return;
        }
        if (HighScoreIsItAHighScoreF(score)) {
            glngNewScore = score;
            showScoresWindowModal();
        }
    });
}

void HighScoreGetScoresP(const std::string& settingsFile)
{
    const char* const name = "HighScoreGetScoresP";
    for (int n = 1; n <= 5; ++n) {
        std::string value;
        guardP(name, [&] { value = iniRead(settingsFile, kSection, scoreKey(n)).value_or(""); });
        if (value.empty()) {
            gintHighScoreCount = static_cast<int16_t>(n - 1);
            return;
        }
        value.resize(std::min(value.size(), kLongestValue));
        // The name may hold any separator; the fields before it hold none,
        // and neither do the date, map size and days after it: the first ","
        // and ";" and the last "~", "*" and "%" are the fields' own.
        const size_t p1 = firstPositionOf(value, ','), p2 = firstPositionOf(value, ';'),
                     p3 = lastPositionOf(value, '~'), p4 = lastPositionOf(value, '*'),
                     p5 = lastPositionOf(value, '%');
        if (p1 == 0 || p2 == 0)
            continue; // the slot keeps what it held and still counts
        HighScoreInfo& slot = gHighScores.at(static_cast<size_t>(n));
        runGuardedSteps({
            {name, [&] { slot.Skill = wholeNumber<int16_t>(value.substr(0, p1 - 1)); }},
            {name, [&] { slot.Score = wholeNumber<int32_t>(between(value, p1, p2)); }},
            {name, [&] { slot.Name = between(value, p2, p3); }},
            {name, [&] {
                 const QDate date = highScoreDateFromText(trimmed(between(value, p3, p4)));
                 if (!date.isValid())
                     throw RuntimeError("Type mismatch");
                 slot.Date = date;
             }},
            {name, [&] { slot.MapSize = between(value, p4, p5); }},
            {name, [&] { slot.Days = wholeNumber<int16_t>(value.substr(p5)); }},
        });
    }
    gintHighScoreCount = 5;
}

bool HighScoreIsItAHighScoreF(int32_t score)
{
    return guardF("HighScoreIsItAHighScoreF", false, [score] {
        const int16_t skill = gbytSkillLevel;
        const int count = std::clamp<int>(gintHighScoreCount, 0, 5);
        if (count == 5 && gHighScores[5].Score == score && gHighScores[5].Skill == skill)
            return false;
        if (count < 5)
            return true;
        for (int k = 1; k <= count; ++k)
            if (gHighScores[static_cast<size_t>(k)].Skill < skill)
                return true;
        for (int k = 1; k <= count; ++k)
            if (gHighScores[static_cast<size_t>(k)].Skill == skill && gHighScores[static_cast<size_t>(k)].Score < score)
                return true;
        return false;
    });
}

void HighScoreAddScoreAndSaveP(const std::string& name, int32_t score)
{
    guardP("HighScoreAddScoreAndSaveP", [&] {
        const int c = std::clamp<int>(gintHighScoreCount, 0, 5);
        HighScoreInfo& entry = gHighScores.at(static_cast<size_t>(c + 1));
        entry.Skill = gbytSkillLevel;
        entry.Score = score;
        entry.Name = name;
        entry.Date = QDate::currentDate();
        entry.MapSize = std::to_string(gintMapColumns) + "x" + std::to_string(gintMapRows);
        entry.Days = gintDayNumber;
        // An exchange sort that never swaps equals: a new entry tied with an
        // old one stays below it.
        for (int pass = 1; pass <= c + 1; ++pass)
            for (int k = 2; k <= c + 1; ++k)
                if (ranksBelow(gHighScores[static_cast<size_t>(k - 1)], gHighScores[static_cast<size_t>(k)]))
                    std::swap(gHighScores[static_cast<size_t>(k - 1)], gHighScores[static_cast<size_t>(k)]);
        if (c < 5)
            gintHighScoreCount = static_cast<int16_t>(c + 1);
        for (int k = 1; k <= gintHighScoreCount; ++k) {
            const std::string value = highScoreText(gHighScores[static_cast<size_t>(k)]);
            HighScoreWriteScoreP(gstrIniFile, static_cast<int16_t>(k), value);
        }
    });
}

void HighScoreWriteScoreP(const std::string& settingsFile, int16_t rank, const std::string& value)
{
    // A write that fails (a read-only file) goes unnoticed, as it always did.
    guardP("HighScoreWriteScoreP", [&] { iniWrite(settingsFile, kSection, scoreKey(rank), value); });
}
