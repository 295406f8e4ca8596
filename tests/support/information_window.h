#pragma once
// The information window as the player meets it: what it shows, and the
// ways a player sends it away.

#include <ostream>
#include <string>

class QDialog;
class QWidget;

struct WindowWords {
    std::string title;
    std::string words;
    bool operator==(const WindowWords&) const = default;
};
std::ostream& operator<<(std::ostream& out, const WindowWords& w);

// The title and the message of an information window as it shows them.
WindowWords wordsOf(const QWidget& window);
// The words the window is to show for the message in the input globals.
WindowWords wordsOfTheMessage();
// The information window on the screen, if one is.
QDialog* shownInformationWindow();

enum class Dismissal { EscapeKey, Done, OkButton };
const char* nameOf(Dismissal how);
void PrintTo(Dismissal how, std::ostream* out);
// Sends the shown information window away as how says: the key Escape,
// done() (where a dialog's own keys end), or its OK button.
void dismissInformationWindow(QDialog& window, Dismissal how);
