// Many two-process games in a row, for long play rather than the suite: it
// runs only when TORVANE_CAMPAIGN lists games, each as SEED:COLUMNS:DAYS:KIND
// (COLUMNS as the setup offers them, 30 to 300 by tens), where KIND is "new"
// (DAYS played), "resumed" (DAYS played, saved with Green to move, then DAYS
// more after both quit) or "resumed-red" (saved with Red to move on the last
// day, then DAYS more), each played from the two-process player's honest
// script; or the same with "random-" before it ("random" alone for a new
// game), each side's days played by a random player from the seed, which
// answers every box and form at random and writes what it pressed to
// <role>-presses.txt beside the dumps. "texts-" after "random-" ("random-
// texts" for a new game) has both players type random names on their setup
// screens and random chat lines, some longer than the chat box holds;
// "map-" ("map" for a new game), with or without "random-" before it, has
// the master play a map made from the seed against the human instead of a
// generated world, its city names and author random texts too, some maps
// written as an earlier build wrote them, and the players type random
// names. Every turn both machines must hold the same names, city names and
// author, and each chat line must arrive as the rule gives it (see
// support/chat_lines.h). Each game plays as the two-player
// tests do and prints one line: how many turns both machines held the same
// world after, the first turn they did not with the records and fields that
// differ, each machine's error-log lines and what its random player found
// wrong (a save of its own that does not read back whole, the piece array
// gone wrong, a day E could not end, which fails the game), and each turn
// whose chat lines did not arrive as the rule gives; with random players,
// the presses both made and held in the game's pauses, the master's saves
// while the slave's moves replayed and the saves read back whole, and, in a
// game of an odd seed, the turn's questions both sides were shown for real,
// answered or closed by the game, and the saves made while one waited. A unit that woke
// on sighting an enemy in the other side's move keeps its old orders there
// until its owner acts, so a record that differs only by one side's cleared
// orders is counted, not failed. TORVANE_CAMPAIGN_DIR keeps each game's
// files, to play a game again or look at it; TORVANE_CAMPAIGN_PAUSE scales
// the game's pauses (0, no pause, unless it is set).
//
//   export TORVANE_CAMPAIGN="7:30:12:new 8:30:6:resumed 9:40:6:random-map-resumed-red"
//   test_network --gtest_filter='TwoPlayersCampaign.*'

#include "network/network_players.h"
#include "support/chat_lines.h"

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

// A kind's words: who plays, what is typed and played on, and the course.
const QStringList kPlayers{"", "random"};
const QStringList kGrounds{"", "texts", "map"};
const QStringList kCourses{"new", "resumed", "resumed-red"};

// "random-map-resumed": the words joined, a new game's "new" left out
// where a word stands before it.
QString kindOf(const QString& player, const QString& ground, const QString& course)
{
    QStringList words{player, ground, course};
    words.removeAll("");
    if (words.size() > 1 && course == "new")
        words.removeLast();
    return words.join('-');
}

QStringList allKinds()
{
    QStringList kinds;
    for (const QString& player : kPlayers)
        for (const QString& ground : kGrounds)
            for (const QString& course : kCourses)
                kinds << kindOf(player, ground, course);
    return kinds;
}

const QStringList kKinds = allKinds();

struct Game {
    QString seed;
    QString columns;
    int days = 0;
    QString kind;
    QString name() const { return seed + "-" + columns + "-" + QString::number(days) + "-" + kind; }
    bool random() const { return kind.startsWith("random"); }
    bool map() const { return kind.contains("map"); }
    // Random names typed, and, with a random player, chat lines.
    bool texts() const { return map() || kind.contains("texts"); }
    // new, resumed or resumed-red, whoever plays on whatever.
    QString course() const
    {
        for (const char* course : {"resumed-red", "resumed"})
            if (kind.endsWith(course))
                return course;
        return "new";
    }
};

std::optional<Game> parsed(const QString& text)
{
    const QStringList parts = text.split(':');
    // The setup offers square maps of 30 to 300 columns in steps of 10.
    const int columns = parts.size() == 4 ? parts[1].toInt() : 0;
    if (columns < 30 || columns > 300 || columns % 10 != 0 || parts[2].toInt() < 1 || !kKinds.contains(parts[3]))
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

// The fields of a world line as writeWorld lays them out.
const std::vector<std::string> kUnitFields{"index", "Cat", "Typ", "Loc", "Own", "Str", "Spd", "Fue", "Val", "Des",
                                           "Pat",   "Hnt", "Alv", "Age", "Bat", "OcT", "OcI", "Cry", "Ord", "Mis"};
const std::vector<std::string> kSquareFields{"index", "Cat", "Typ", "Loc", "Own", "Val", "OcT", "OcI"};

// "piece 208 Des 208/148, Spd 8/9": which record and fields of it differ,
// the master's value first.
std::string differingFields(const std::string& master, const std::string& slave)
{
    const std::vector<std::string> a = words(master);
    const std::vector<std::string> b = words(slave);
    const std::vector<std::string>* names =
        a.size() == kUnitFields.size() ? &kUnitFields : a.size() == kSquareFields.size() ? &kSquareFields : nullptr;
    if (!names || a.size() != b.size() || a[0] != b[0])
        return "line \"" + a[0] + "\"";
    std::string text = (names == &kUnitFields ? "piece " : "square ") + a[0];
    const char* separator = " ";
    for (size_t k = 1; k < a.size(); ++k)
        if (a[k] != b[k]) {
            text += separator + (*names)[k] + " " + a[k] + "/" + b[k];
            separator = ", ";
        }
    return text;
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
                differing.push_back(differingFields(a, b) + ": master " + a + " | slave " + b);
        }
        woke += wokeHere;
        if (differing.empty()) {
            ++same;
            return;
        }
        if (firstDifference.empty()) {
            firstDifference = label + " " + differing.front().substr(0, differing.front().find(": master "));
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

// What a side's random player found wrong in one run, a line each: the
// first line of each finding (the presses under it stay in the file).
std::vector<std::string> problemLines(const QString& dump, const std::string& role)
{
    std::vector<std::string> found;
    for (const std::string& line : lines(readFile(dump + "/" + QString::fromStdString(role) + "-problems.txt")))
        if (!line.empty() && line[0] != ' ')
            found.push_back(role + " " + line);
    return found;
}

// What the random players of a game did in the game's pauses, both sides
// and all runs summed.
struct PauseFigures {
    int made = 0;
    int held = 0;
    int missed = 0;
    int theirMoveSaves = 0;
    int readBack = 0;
    int realQuestions = 0;
    int realAnswered = 0;
    int realClosed = 0;
    int savesAtThem = 0;

    // <dump>/<role>-pauses.txt as the player writes it.
    void add(const QString& dump, const std::string& role)
    {
        const std::vector<std::string> w =
            words(firstLine(readFile(dump + "/" + QString::fromStdString(role) + "-pauses.txt")));
        if (w.size() != 18)
            return;
        made += std::stoi(w[1]);
        held += std::stoi(w[3]);
        missed += std::stoi(w[5]);
        theirMoveSaves += std::stoi(w[7]);
        readBack += std::stoi(w[9]);
        realQuestions += std::stoi(w[11]);
        realAnswered += std::stoi(w[13]);
        realClosed += std::stoi(w[15]);
        savesAtThem += std::stoi(w[17]);
    }
};

// What the master was told when its save failed, as its window's title
// gave it ("GAME NOT SAVED! ERROR # = 6, Error description = Overflow").
std::string whyNotSaved(const QString& dump)
{
    const std::string seen = readFile(dump + "/master-seen.txt");
    const size_t at = seen.rfind("GAME NOT SAVED");
    if (at == std::string::npos)
        return {};
    std::string title = seen.substr(at, seen.find(" | ", at) - at);
    std::replace(title.begin(), title.end(), '\n', ' ');
    std::erase(title, '\r');
    return ": " + title;
}

// Plays one game as its kind asks; the game's line and its notes.
std::string play(const Game& g, const QString& root, std::vector<std::string>& notes, bool& clean)
{
    const char* pause = std::getenv("TORVANE_CAMPAIGN_PAUSE");
    const QString scale = pause && *pause ? QString(pause) : "0";
    QElapsedTimer clock;
    clock.start();
    Findings found;
    bool ran = true;
    std::vector<std::string> problems;
    PauseFigures pauses;
    ChatFindings chat;
    // One run of both sides, its turns compared; a run that ended without
    // all its turns says where each side stood.
    const auto run = [&](const QString& dump, const std::string& label, int turns, const QStringList& words) {
        QDir().mkpath(dump);
        QStringList common{QString::number(freePlayerPort()), g.columns, g.seed, dump, QString::number(g.days), scale};
        if (g.random())
            common << "random";
        if (g.texts())
            common << "texts";
        const std::string failure = playBothSides(root, common, words);
        const int compared = found.compareRun(dump, label);
        for (const auto& [from, to] : {std::pair{"master", "slave"}, {"slave", "master"}}) {
            const ChatFindings lines = chatFindings(dump.toStdString(), from, to, compared);
            chat.lines += lines.lines;
            chat.cut += lines.cut;
            for (const std::string& wrong : lines.wrong)
                chat.wrong.push_back(label + " " + wrong);
        }
        for (const char* role : {"master", "slave"}) {
            for (const std::string& line : problemLines(dump, role))
                problems.push_back(label + " " + line);
            pauses.add(dump, role);
        }
        const std::string steps = "; master at " + firstLine(readFile(dump + "/master-step.txt")) + "; slave at " +
                                  firstLine(readFile(dump + "/slave-step.txt"));
        if (!failure.empty())
            notes.push_back("  " + label + " run failed: " + firstLine(failure) + steps);
        else if (compared < turns)
            notes.push_back("  " + label + " run ended after " + std::to_string(compared) + " of " +
                            std::to_string(turns) + " turns" + steps);
        ran = ran && failure.empty() && compared >= turns;
    };
    const QString first = root + "/first";
    const QString again = root + "/again";
    const QStringList onMap = g.map() ? QStringList{"map"} : QStringList{};
    if (g.course() == "new") {
        run(first, "t", 2 * g.days, onMap);
    } else {
        const bool red = g.course() == "resumed-red";
        // Saving on Red's turn, the master quits before it writes that turn.
        run(first, "t", 2 * g.days - (red ? 2 : 0), onMap + QStringList{red ? "save-red" : "save"});
        QDir().mkpath(again);
        if (!QFile::copy(first + "/resume.tvg", again + "/resume.tvg")) {
            notes.push_back("  no saved game" + whyNotSaved(first));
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
    for (const std::string& line : problems)
        notes.push_back("  problem " + line);
    for (const std::string& line : chat.wrong)
        notes.push_back("  chat " + line);
    clean = ran && found.firstDifference.empty() && masterLog.empty() && slaveLog.empty() && problems.empty() &&
            chat.wrong.empty();
    std::ostringstream line;
    line << "seed " << g.seed.toStdString() << " columns " << g.columns.toStdString() << " days " << g.days << ' '
         << g.kind.toStdString() << ": " << (ran ? "played" : "FAILED") << ", turns same " << found.same << '/'
         << found.turns << ", first difference " << (found.firstDifference.empty() ? "-" : found.firstDifference)
         << ", woke " << found.woke << ", log lines master " << masterLog.size() << " slave " << slaveLog.size()
         << (g.random() ? ", problems " + std::to_string(problems.size()) + ", presses in pauses made " +
                              std::to_string(pauses.made) + " held " + std::to_string(pauses.held) +
                              " not taken " + std::to_string(pauses.missed) +
                              ", saves during the slave's replayed moves " + std::to_string(pauses.theirMoveSaves) +
                              ", saves read back whole " + std::to_string(pauses.readBack) +
                              ", questions shown for real " + std::to_string(pauses.realQuestions) + " answered " +
                              std::to_string(pauses.realAnswered) + " closed by the game " +
                              std::to_string(pauses.realClosed) + " saves made at them " +
                              std::to_string(pauses.savesAtThem)
                        : std::string())
         << (g.random() && g.texts() ? ", chat lines " + std::to_string(chat.lines) + " (" + std::to_string(chat.cut) +
                                           " cut), " + std::to_string(chat.wrong.size()) + " turns not as the rule gives"
                                     : std::string())
         << ", "
         << clock.elapsed() / 1000 << " s";
    return line.str();
}

// Plays the game under base, prints its line and notes, and fails the test
// unless it was clean.
void playAndReport(const Game& game, const QString& base)
{
    const QString root = base + "/" + game.name();
    QDir(root).removeRecursively();
    std::vector<std::string> notes;
    bool clean = false;
    const std::string line = play(game, root, notes, clean);
    std::printf("GAME %s\n", line.c_str());
    for (const std::string& note : notes)
        std::printf("%s\n", note.c_str());
    std::fflush(stdout);
    std::string told;
    for (const std::string& note : notes)
        told += note + "\n";
    EXPECT_TRUE(clean) << line << "\n" << told;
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
        ASSERT_TRUE(game) << "not SEED:COLUMNS(30 to 300 by 10):DAYS:KIND, KIND one of "
                          << kKinds.join('|').toStdString() << ": " << text.toStdString();
        playAndReport(*game, base);
    }
}

// A few short games with a random player on each side, new and resumed with
// either side to move, that hold the same world on both machines.
TEST(TwoPlayersRandomGames, EachKeepsBothWorldsAlikeWithEmptyLogs)
{
    QTemporaryDir temporary;
    for (const Game& game : {Game{"1", "30", 3, "random"}, Game{"2", "30", 2, "random-resumed"},
                             Game{"3", "30", 2, "random-resumed-red"}})
        playAndReport(game, temporary.path());
}
