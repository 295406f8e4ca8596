#pragma once
// What the chat box under the map takes. The player types or pastes a line
// of at most kChatLineLength characters into it. A received text given to
// read may be longer: the box keeps it as shown while the player edits it
// without making it longer than it came, until the box holds something else
// (a paste over all of it, the connection test's lines, an empty box after
// Enter). An undo or a redo gives back a text the box held, whole, with the
// room it had; and a letter or mark typed past the room is refused alone,
// never with what the box held before it. A paste cut at the room is undone
// like any paste, however it came (the keys, the context menu, a drop, an
// input method, the middle button), and a refused letter leaves the undo as
// it was.

#include <QHash>
#include <QString>
#include <QValidator>

#include <optional>

class QLineEdit;

class ChatBoxRoom : public QValidator {
public:
    // The most the player types into the chat box, a line edit's classic limit.
    static constexpr qsizetype kChatLineLength = 32767;

    // Becomes box's one limit: the box's own maximum length would cut a letter
    // before the room sees it.
    explicit ChatBoxRoom(QLineEdit* box);

    // Gives the box a received text to read, with a room as long as the text.
    void showToRead(const QString& text);
    // Gives the box a text of the game's own, with the room of a line.
    void show(const QString& text);

    State validate(QString& input, int& pos) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sets text in the box, which starts its undo anew.
    void setAnew(const QString& text, bool reading);
    void hold(const QString& text, bool reading) const;
    // Holds what an edit, or the game, put in the box.
    void holdEdited(const QString& text, bool reading) const;
    // Makes the edit the box refused, if any, as cut, on what the box held.
    void makeCutEdit();

    QLineEdit* box_;
    qsizetype readLength_ = 0;
    // The selection covered all of the box's text when the player's last
    // edit came (a key, an input method's letters, a drop, a click, the
    // context menu), so an edit that replaces the selection leaves nothing
    // of what the box held.
    bool allSelected_ = false;
    // What the refused edit leaves, cut at the room, until it is made.
    mutable std::optional<QString> cutEdit_;
    mutable QString held_;
    // held_ is the text given to read or an edit of it.
    mutable bool reading_ = false;
    // Every text the box held since its undo last started anew, by its hash,
    // and whether it was a text given to read or an edit of it: what an undo
    // or a redo gives back, whole, with the room it had.
    mutable QHash<size_t, bool> heldBefore_;
    // The hash of the text the last edit gave, the last a redo gives back.
    mutable size_t lastEdit_ = 0;
};
