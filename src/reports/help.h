#pragma once
// The help book, opened at its contents or at one topic, and the help topic
// of each control of the main window for What's This help.

#include <string>

class QWidget;

inline constexpr int kTutorialTopic = 84;

// Opens the help window at its contents page, whatever was read last.
void showHelpContents();
// Opens the help window at topic context; a number with no page opens the
// contents.
void showHelpTopic(int context);
// The topic of control w: its own or that of the nearest control holding
// it; 0 when none has one.
int helpTopicOf(const QWidget* w);
// The next press on any control opens that control's topic instead of
// reaching it; Escape leaves the mode.
void enterWhatsThisMode();
bool isWhatsThisMode();
