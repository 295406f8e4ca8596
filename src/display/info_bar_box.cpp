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

} // namespace

InfoBarBox::InfoBarBox(QPlainTextEdit* box) : box_(box)
{
    // A read-only box has nothing to undo; kept history would grow all game.
    box_->setUndoRedoEnabled(false);
}

void InfoBarBox::show(const std::string& text)
{
    if (text == shown_)
        return;
    // The new text is one new first line followed by the start of the text shown.
    const size_t lineEnd = text.find("\r\n");
    const size_t head = lineEnd == std::string::npos ? 0 : lineEnd + 2;
    const std::string_view rest = std::string_view(text).substr(head);
    if (head == 0 || shown_.empty() || rest.size() > shown_.size() || !std::string_view(shown_).starts_with(rest)) {
        box_->setPlainText(boxText(text));
        shown_ = text;
        return;
    }
    QTextCursor cursor(box_->document());
    cursor.beginEditBlock();
    if (rest.size() < shown_.size()) {
        cursor.setPosition(static_cast<int>(boxText(rest).size()));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.setPosition(0);
    cursor.insertText(boxText(std::string_view(text).substr(0, head)));
    cursor.endEditBlock();
    box_->verticalScrollBar()->setValue(0);
    shown_ = text;
}
