#pragma once
// The chat lines of a two-process game, as each side notes them beside its
// dumps, and the rule they are checked by. <role>-chat-sent.txt holds a line
// "TURN<tab>TEXT" for each line sent, TEXT the carried form of what the chat
// box held as Enter was pressed; <role>-chat-received.txt a line
// "TURN<tab>WAITING<tab>TEXT" for each of the other side's turns, TEXT what
// the waiting chat text gained during it and WAITING its length before, in
// characters as the chat box counts them.
// TURN counts the turns passed before; neither TEXT holds a line end, as
// the carried form turns every control character into "?".

#include <QObject>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class QLineEdit;

// One side's notes: the lines the player sends from the chat box, and what
// arrives in each of the other side's turns.
class ChatNotes final : public QObject {
public:
    ChatNotes(QLineEdit& box, const std::string& dump, const std::string& role);

    // A turn has passed: turn is how many had before it; theirs, the other
    // side moved in it.
    void turnPassed(int turn, bool theirs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& box_;
    std::string sent_;
    std::string received_;
    int turn_ = 0;
    // The length of the waiting text as this side's own turn ended.
    size_t waiting_ = 0;
};

// How one direction's lines arrived over the turns both sides played.
struct ChatFindings {
    int lines = 0;
    // Lines longer than the rule lets the other machine hold.
    int cut = 0;
    // Each turn whose lines did not arrive as the rule gives, a line each.
    std::vector<std::string> wrong;
};

// The lines from's side sent, against what to's side received, in the dump
// folder, over the first turns turns.
ChatFindings chatFindings(const std::string& dump, const std::string& from, const std::string& to, int turns);
