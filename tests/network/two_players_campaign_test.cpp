// Many two-process games in a row, for long honest play rather than the
// suite: it runs only when TORVANE_CAMPAIGN lists games, each as
// SEED:COLUMNS:DAYS:KIND (COLUMNS as the setup offers them, 30 to 300 by
// tens), where KIND is "new" (DAYS played), "resumed" (DAYS played, saved
// with Green to move, then DAYS more after both quit) or "resumed-red"
// (saved with Red to move on the last day, then DAYS more). Each game plays
// as the two-player tests do and prints one line: how many turns both
// machines held the same world after, the first turn they did not with the
// records that differ, and each machine's error-log lines. A unit that woke
// on sighting an enemy in the other side's move keeps its old orders there
// until its owner acts, so a record that differs only by one side's cleared
// orders is counted, not failed. TORVANE_CAMPAIGN_DIR keeps each game's
// files, to play a game again or look at it; TORVANE_CAMPAIGN_PAUSE scales
// the game's pauses (0, no pause, unless it is set).
//
//   TORVANE_CAMPAIGN="7:30:12:new 8:30:6:resumed" test_network --gtest_filter='TwoPlayersCampaign.*'

#include "network/network_players.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Game {
    QString seed;
    QString columns;
    int days = 0;
    QString kind;
    QString name() const { return seed + "-" + columns + "-" + QString::number(days) + "-" + kind; }
};

std::optional<Game> parsed(const QString& text)
{
    const QStringList parts = text.split(':');
    // The setup offers square maps of 30 to 300 columns in steps of 10.
    const int columns = parts.size() == 4 ? parts[1].toInt() : 0;
    if (columns < 30 || columns > 300 || columns % 10 != 0 || parts[2].toInt() < 1 ||
        !QStringList{"new", "resumed", "resumed-red"}.contains(parts[3]))
        return std::nullopt;
    return Game{parts[0], parts[1], parts[2].toInt(), parts[3]};
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        found.push_back(line);
    return found;
}

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> found;
    size_t from = 0;
    for (size_t at; (at = line.find(' ', from)) != std::string::npos; from = at + 1)
        found.push_back(line.substr(from, at - from));
    found.push_back(line.substr(from));
    return found;
}

// A live unit's record held with cleared orders (Ord and Mis 1) on one
// machine and otherwise alike: the unit woke on a sighting there.
bool wokeOnOneSide(const std::string& here, const std::string& there)
{
    const std::vector<std::string> a = words(here);
    const std::vector<std::string> b = words(there);
    if (a.size() != 20 || b.size() != 20 || a[12] != "1")
        return false;
    const bool clearedHere = a[18] == "1" && a[19] == "1";
    const bool clearedThere = b[18] == "1" && b[19] == "1";
    return clearedHere != clearedThere && std::equal(a.begin(), a.end() - 2, b.begin());
}

// What one game found, summed over its runs.
struct Findings {
    int turns = 0;
    int same = 0;
    int woke = 0;
    std::string firstDifference;
    std::vector<std::string> notes;

    // Both worlds of one turn: alike, alike but for woken units, or not.
    void compare(const std::string& label, const std::string& master, const std::string& slave)
    {
        ++turns;
        if (master == slave) {
            ++same;
            return;
        }
        const std::vector<std::string> here = lines(master);
        const std::vector<std::string> there = lines(slave);
        std::vector<std::string> differing;
        int wokeHere = 0;
        for (size_t k = 0; k < std::max(here.size(), there.size()); ++k) {
            const std::string a = k < here.size() ? here[k] : "(none)";
            const std::string b = k < there.size() ? there[k] : "(none)";
            if (a == b)
                continue;
            if (wokeOnOneSide(a, b)) {
                if (woke + wokeHere == 0)
                    notes.push_back("  woke " + label + " master " + a + " | slave " + b);
                ++wokeHere;
            } else
                differing.push_back("master " + a + " | slave " + b);
        }
        woke += wokeHere;
        if (differing.empty()) {
            ++same;
            return;
        }
        if (firstDifference.empty()) {
            firstDifference = label;
            for (size_t k = 0; k < differing.size() && k < 4; ++k)
                notes.push_back("  " + label + " " + differing[k]);
            if (differing.size() > 4)
                notes.push_back("  " + label + " and " + std::to_string(differing.size() - 4) + " records more");
        }
    }

    // The turns one run left on both sides, from the first; how many.
    int compareRun(const QString& dump, const std::string& run)
    {
        for (int turn = 1;; ++turn) {
            const QString n = QString::number(turn);
            if (!QFile::exists(dump + "/master-" + n + ".txt") || !QFile::exists(dump + "/slave-" + n + ".txt"))
                return turn - 1;
            compare(run + std::to_string(turn), readFile(dump + "/master-" + n + ".txt"),
                    readFile(dump + "/slave-" + n + ".txt"));
        }
    }
};

// An error log's lines as "role day D turn W procedure: description".
std::vector<std::string> logLines(const QString& home, const std::string& role)
{
    std::vector<std::string> found;
    for (std::string line : lines(readFile(home + "/TvErrorLog.txt"))) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const QStringList f = QString::fromStdString(line).split('~');
        found.push_back(f.size() == 6 ? role + " day " + f[1].toStdString() + " turn " + f[5].toStdString() + " " +
                                            f[3].toStdString() + ": " + f[4].toStdString()
                                      : role + " " + line);
    }
    return found;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Plays one game as its kind asks; the game's line and its notes.
std::string play(const Game& g, const QString& root, std::vector<std::string>& notes, bool& clean)
{
    const char* pause = std::getenv("TORVANE_CAMPAIGN_PAUSE");
    const QString scale = pause && *pause ? QString(pause) : "0";
    QElapsedTimer clock;
    clock.start();
    Findings found;
    bool ran = true;
    // One run of both sides, its turns compared; a run that ended without
    // all its turns says where each side stood.
    const auto run = [&](const QString& dump, const std::string& label, int turns, const QStringList& words) {
        QDir().mkpath(dump);
        const std::string failure = playBothSides(
            root, {QString::number(freePlayerPort()), g.columns, g.seed, dump, QString::number(g.days), scale},
            words);
        const int compared = found.compareRun(dump, label);
        if (!failure.empty())
            notes.push_back("  " + label + " run failed: " + firstLine(failure));
        else if (compared < turns)
            notes.push_back("  " + label + " run ended after " + std::to_string(compared) + " of " +
                            std::to_string(turns) + " turns; master at " +
                            firstLine(readFile(dump + "/master-step.txt")) + "; slave at " +
                            firstLine(readFile(dump + "/slave-step.txt")));
        ran = ran && failure.empty() && compared >= turns;
    };
    const QString first = root + "/first";
    const QString again = root + "/again";
    if (g.kind == "new") {
        run(first, "t", 2 * g.days, {});
    } else {
        const bool red = g.kind == "resumed-red";
        // Saving on Red's turn, the master quits before it writes that turn.
        run(first, "t", 2 * g.days - (red ? 2 : 0), {red ? "save-red" : "save"});
        QDir().mkpath(again);
        if (!QFile::copy(first + "/resume.tvg", again + "/resume.tvg")) {
            notes.push_back("  no saved game");
            ran = false;
        } else {
            run(again, "r", 2 * g.days, {"resume"});
        }
        const std::string master = readFile(again + "/master-resumed.txt");
        if (!master.empty()) {
            found.compare("r0", master, readFile(again + "/slave-resumed.txt"));
            found.compare("saved", readFile(first + "/master-saved.txt"),
                          master.substr(0, master.find("\nday ") + 1));
        }
    }
    const std::vector<std::string> masterLog = logLines(root + "/master-home", "master");
    const std::vector<std::string> slaveLog = logLines(root + "/slave-home", "slave");
    notes.insert(notes.begin(), found.notes.begin(), found.notes.end());
    for (const auto* log : {&masterLog, &slaveLog})
        for (const std::string& line : *log)
            notes.push_back("  log " + line);
    clean = ran && found.firstDifference.empty() && masterLog.empty() && slaveLog.empty();
    std::ostringstream line;
    line << "seed " << g.seed.toStdString() << " columns " << g.columns.toStdString() << " days " << g.days << ' '
         << g.kind.toStdString() << ": " << (ran ? "played" : "FAILED") << ", turns same " << found.same << '/'
         << found.turns << ", first difference " << (found.firstDifference.empty() ? "-" : found.firstDifference)
         << ", woke " << found.woke << ", log lines master " << masterLog.size() << " slave " << slaveLog.size()
         << ", " << clock.elapsed() / 1000 << " s";
    return line.str();
}

} // namespace

TEST(TwoPlayersCampaign, EveryGameKeepsBothWorldsAlikeWithEmptyLogs)
{
    const char* list = std::getenv("TORVANE_CAMPAIGN");
    if (!list)
        GTEST_SKIP() << "plays only the games TORVANE_CAMPAIGN lists";
    const char* keep = std::getenv("TORVANE_CAMPAIGN_DIR");
    QTemporaryDir temporary;
    const QString base = keep && *keep ? QString(keep) : temporary.path();
    for (const QString& text : QString(list).split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts)) {
        const std::optional<Game> game = parsed(text);
        ASSERT_TRUE(game) << "not SEED:COLUMNS(30 to 300 by 10):DAYS:new|resumed|resumed-red: " << text.toStdString();
        const QString root = base + "/" + game->name();
        QDir(root).removeRecursively();
        std::vector<std::string> notes;
        bool clean = false;
        const std::string line = play(*game, root, notes, clean);
        std::printf("GAME %s\n", line.c_str());
        for (const std::string& note : notes)
            std::printf("%s\n", note.c_str());
        std::fflush(stdout);
        EXPECT_TRUE(clean) << line;
    }
}
