#pragma once
// The info bar's text box kept in step with infoBarText. Nearly every change
// is one line put in front and, now and then, the tail cut: those go into the
// box as they are, so a change costs one line's layout, not the whole text's.
// Any other change sets the whole text.

#include <string>

class QPlainTextEdit;

class InfoBarBox {
public:
    explicit InfoBarBox(QPlainTextEdit* box);
    // Shows text (CR LF line ends) in the box, newest line on top in view.
    void show(const std::string& text);

private:
    QPlainTextEdit* box_;
    // The text the box shows, as infoBarText gave it.
    std::string shown_;
};
