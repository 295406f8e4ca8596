#include "display/info_bar_box.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include <string_view>

namespace {

// The box breaks lines at each CR LF.
QString boxText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).replace("\r\n", "\n");
}

// The length of the new lines in front of the start of the text shown: the
// first line start from which the new text runs on as the shown text began.
// 0 when the new text is not made so.
size_t newLinesInFront(std::string_view text, std::string_view shown)
{
    if (shown.empty())
        return 0;
    for (size_t end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n", end + 2)) {
        const std::string_view rest = text.substr(end + 2);
        if (rest.empty() || rest.size() > shown.size())
            continue;
        if (shown.starts_with(rest))
            return end + 2;
    }
    return 0;
}

} // namespace

InfoBarBox::InfoBarBox(QPlainTextEdit* box) : box_(box)
{
    // A read-only box has nothing to undo; kept history would grow all game.
    box_->setUndoRedoEnabled(false);
}

void InfoBarBox::show(const std::string& text)
{
    wanted_ = text;
    if (flushQueued_)
        return;
    flushQueued_ = true;
    QMetaObject::invokeMethod(box_, [this] { flush(); }, Qt::QueuedConnection);
}

void InfoBarBox::flush()
{
    flushQueued_ = false;
    if (wanted_ == shown_)
        return;
    const size_t head = newLinesInFront(wanted_, shown_);
    if (head == 0) {
        box_->setPlainText(boxText(wanted_));
        shown_ = wanted_;
        return;
    }
    const std::string_view rest = std::string_view(wanted_).substr(head);
    QTextCursor cursor(box_->document());
    cursor.beginEditBlock();
    if (rest.size() < shown_.size()) {
        cursor.setPosition(static_cast<int>(boxText(rest).size()));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.setPosition(0);
    cursor.insertText(boxText(std::string_view(wanted_).substr(0, head)));
    cursor.endEditBlock();
    box_->verticalScrollBar()->setValue(0);
    shown_ = wanted_;
}
