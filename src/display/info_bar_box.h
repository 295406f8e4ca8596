#pragma once
// The info bar's text box kept in step with infoBarText. The box takes the
// text once per turn of the event loop (and before the window paints at
// once), not at every change: the computer's turn writes a line for every
// piece it looks at. Nearly every change puts lines in front and, now and
// then, cuts the tail: those go into the box as they are, so a change costs
// the new lines' layout, not the whole text's. Any other change sets the
// whole text.

#include <string>

class QPlainTextEdit;

class InfoBarBox {
public:
    explicit InfoBarBox(QPlainTextEdit* box);
    // The box is to show text (CR LF line ends), newest line on top in view.
    void show(const std::string& text);
    // Shows the text now if it changed.
    void flush();

private:
    QPlainTextEdit* box_;
    // The text the box shows, as infoBarText gave it, and the one it is to show.
    std::string shown_;
    std::string wanted_;
    bool flushQueued_ = false;
};
