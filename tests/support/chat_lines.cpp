#include "support/chat_lines.h"

#include "network/chat.h"
#include "network/data_out.h"
#include "network/frame_reader.h"
#include "network/messages.h"
#include "platform/held_text.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <fstream>
#include <string_view>

namespace {

// What one message carries of a line: the most the other machine's reader
// takes, less the chat code and the end mark.
constexpr size_t kMessageRoom = FrameReader::kMaxFrame - 2 - std::string_view(kMessageEnd).size();
// The receiver keeps no more waiting text than its chat box shows, counted
// as the box counts characters: two full boxes, each after its blank.
constexpr qsizetype kWaitingRoom = 65536;

std::string chatPath(const std::string& dump, const std::string& role, const char* what)
{
    return dump + "/" + role + "-chat-" + what + ".txt";
}

// The line's fields split at its first tabs, fields of them.
std::vector<std::string> fieldsOf(const std::string& line, size_t fields)
{
    std::vector<std::string> found;
    size_t from = 0;
    for (size_t at; found.size() + 1 < fields && (at = line.find('\t', from)) != std::string::npos; from = at + 1)
        found.push_back(line.substr(from, at - from));
    found.push_back(line.substr(from));
    return found;
}

std::vector<std::vector<std::string>> records(const std::string& path, size_t fields)
{
    std::vector<std::vector<std::string>> found;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (std::vector<std::string> f = fieldsOf(line, fields); f.size() == fields)
            found.push_back(std::move(f));
    return found;
}

// What the waiting text gains from one turn's lines, as the rule gives: each
// line cut at a whole letter to what one message carries, then, after its
// blank, to the room the waiting text has left. A cut that keeps anything
// but a beginning of the line is counted in broken.
std::string arriving(qsizetype waiting, const std::vector<std::string>& lines, int& cut, int& broken)
{
    std::string gained;
    for (const std::string& line : lines) {
        const qsizetype held = waiting + lettersOf(gained).size();
        const std::string whole = " " + line;
        const QString carried = lettersOf(" " + wholeLettersWithin(line, line.size(), kMessageRoom));
        const std::string kept = wholeLettersWithinUnits(carried, std::max<qsizetype>(0, kWaitingRoom - held)).toStdString();
        cut += kept.size() < whole.size();
        broken += !whole.starts_with(kept);
        gained += kept;
    }
    return gained;
}

size_t firstDifference(const std::string& a, const std::string& b)
{
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    return at;
}

} // namespace

ChatNotes::ChatNotes(QLineEdit& box, const std::string& dump, const std::string& role)
    : box_(box), sent_(chatPath(dump, role, "sent")), received_(chatPath(dump, role, "received"))
{
    box_.installEventFilter(this);
}

void ChatNotes::turnPassed(int turn, bool theirs)
{
    turn_ = turn + 1;
    const size_t waiting = std::min(waiting_, gstrPendingChatText.size());
    if (theirs)
        std::ofstream(received_, std::ios::app)
            << turn << '\t' << lettersOf(std::string_view(gstrPendingChatText).substr(0, waiting)).size() << '\t'
            << gstrPendingChatText.substr(waiting) << "\n";
    waiting_ = gstrPendingChatText.size();
}

bool ChatNotes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &box_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            std::ofstream(sent_, std::ios::app) << turn_ << '\t' << carriedText(box_.text().toStdString()) << "\n";
    }
    return QObject::eventFilter(watched, event);
}

ChatFindings chatFindings(const std::string& dump, const std::string& from, const std::string& to, int turns)
{
    std::map<int, std::vector<std::string>> sent;
    for (const std::vector<std::string>& r : records(chatPath(dump, from, "sent"), 2))
        sent[std::stoi(r[0])].push_back(r[1]);
    ChatFindings found;
    const std::string way = " " + from + " to " + to + ": ";
    for (const std::vector<std::string>& r : records(chatPath(dump, to, "received"), 3)) {
        const int turn = std::stoi(r[0]);
        const std::vector<std::string> lines = sent[turn];
        sent.erase(turn);
        found.lines += static_cast<int>(lines.size());
        int broken = 0;
        const std::string expected = arriving(std::stoll(r[1]), lines, found.cut, broken);
        if (r[2] != expected)
            found.wrong.push_back("turn " + r[0] + way + std::to_string(lines.size()) + " lines arrived as " +
                                  std::to_string(r[2].size()) + " bytes, the rule gives " +
                                  std::to_string(expected.size()) + ", first differing at byte " +
                                  std::to_string(firstDifference(r[2], expected)));
        if (broken > 0)
            found.wrong.push_back("turn " + r[0] + way + std::to_string(broken) + " of " +
                                  std::to_string(lines.size()) + " lines held as other than a beginning of the line");
    }
    for (const auto& [turn, lines] : sent)
        if (turn < turns) {
            found.lines += static_cast<int>(lines.size());
            found.wrong.push_back("turn " + std::to_string(turn) + way + std::to_string(lines.size()) +
                                  " lines sent, none noted as arrived");
        }
    return found;
}
