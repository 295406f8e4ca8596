#include "network/chat_box_room.h"

#include "platform/held_text.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace {

qsizetype sharedStart(const QString& a, const QString& b)
{
    return std::distance(a.begin(), std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first);
}

qsizetype sharedEnd(const QString& a, const QString& b)
{
    return std::distance(a.rbegin(), std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first);
}

// The events by which the player edits the box: keys, an input method's
// letters, a drop, a middle click's paste, and the context menu, whose
// paste replaces the selection the menu opened on.
bool isPlayerEdit(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::InputMethod || type == QEvent::Drop ||
           type == QEvent::MouseButtonRelease || type == QEvent::ContextMenu;
}

// What the player does to the box, by which it may also move its cursor or
// let its selection go: keys and the mouse, a drag over it, leaving it.
bool isPlayerInput(const QEvent& event)
{
    return event.isInputEvent() || isPlayerEdit(event.type()) || event.type() == QEvent::DragMove ||
           event.type() == QEvent::FocusOut;
}

} // namespace

ChatBoxRoom::ChatBoxRoom(QLineEdit* box) : QValidator(box), box_(box)
{
    holdEdited(box->text(), false);
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(this);
    box->installEventFilter(this);
    // An edit the box refused is made, cut, at the end of the player's event
    // that brought it; one that came otherwise (the context menu's Paste
    // runs after the menu's event) as soon as the game's loop runs.
    connect(box, &QLineEdit::inputRejected, this, &ChatBoxRoom::makeCutEdit, Qt::QueuedConnection);
}

bool ChatBoxRoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_ || !isPlayerInput(*event))
        return false;
    // A refused edit is made on the box as it was refused, before the
    // player moves its cursor or edits it again.
    makeCutEdit();
    if (!isPlayerEdit(event->type()))
        return false;
    // The selection is read as the edit comes: an undo or a redo selects
    // again without telling of it, and the box removes a selection before
    // its edit is validated.
    allSelected_ = box_->selectionLength() > 0 && box_->selectionLength() == box_->text().size();
    // The box takes the event here, so that the cut edit comes within it.
    box_->event(event);
    makeCutEdit();
    return true;
}

void ChatBoxRoom::makeCutEdit()
{
    if (!cutEdit_)
        return;
    const QString cut = *std::exchange(cutEdit_, std::nullopt);
    const QString held = box_->text();
    const qsizetype start = box_->hasSelectedText() ? box_->selectionStart() : box_->cursorPosition();
    const qsizetype after = held.size() - start - box_->selectionLength();
    box_->insert(cut.mid(start, cut.size() - start - after));
    // Only a move of the cursor starts a new step of the box's undo, as its
    // own paste does after what it put in: letters typed next are undone
    // apart from the paste.
    const int end = box_->cursorPosition();
    if (end > start) {
        box_->setCursorPosition(static_cast<int>(start));
        box_->setCursorPosition(end);
    }
}

void ChatBoxRoom::showToRead(const QString& text)
{
    readLength_ = text.size();
    setAnew(text, true);
}

void ChatBoxRoom::show(const QString& text) { setAnew(text, false); }

void ChatBoxRoom::setAnew(const QString& text, bool reading)
{
    heldBefore_.clear();
    holdEdited(text, reading);
    box_->setText(text);
}

void ChatBoxRoom::hold(const QString& text, bool reading) const
{
    // An edit refused on the text the box held before is not made on this.
    cutEdit_.reset();
    held_ = text;
    reading_ = reading;
    heldBefore_.insert(qHash(text), reading);
}

void ChatBoxRoom::holdEdited(const QString& text, bool reading) const
{
    hold(text, reading);
    lastEdit_ = qHash(text);
}

QValidator::State ChatBoxRoom::validate(QString& input, int& pos) const
{
    if (input == held_)
        return Acceptable;
    // An edit leaves the box nothing to redo, so a step left to redo means
    // an undo or a redo; one with none left gives back its last edit.
    if (box_->isRedoAvailable() || qHash(input) == lastEdit_) {
        hold(input, heldBefore_.value(qHash(input)));
        return Acceptable;
    }
    // What the edit kept of the box: a start and an end of what it held,
    // around what was added, which ends at the cursor. Where the added text
    // repeats what it replaced, the box is taken to have kept it, so a cut of
    // what was added never takes away what the box held.
    qsizetype keptStart = 0;
    qsizetype keptEnd = 0;
    if (!allSelected_) {
        keptEnd = std::min(sharedEnd(held_, input), input.size() - pos);
        keptStart = std::min({sharedStart(held_, input), held_.size() - keptEnd, input.size() - keptEnd});
    }
    const bool reading = reading_ && keptStart + keptEnd > 0;
    const qsizetype room = reading ? std::max(kChatLineLength, readLength_) : kChatLineLength;
    if (input.size() > room) {
        const qsizetype addedEnd = input.size() - keptEnd;
        const qsizetype cut = std::max(keptStart, letterStartAt(input, room - keptEnd));
        input.remove(cut, addedEnd - cut);
        // The box sets a text its validator changed, and its undo starts
        // anew; a refused edit it undoes alone, and the cut one is made
        // after, however the edit came. A text set anew is cut as it stands:
        // the box's undo starts anew with it anyway.
        if (box_->isUndoAvailable()) {
            if (input != held_)
                cutEdit_ = input;
            return Invalid;
        }
        pos = static_cast<int>(cut);
        heldBefore_.clear();
    }
    holdEdited(input, reading);
    return Acceptable;
}
