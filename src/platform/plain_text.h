#pragma once
// The game shows every text as the characters it holds: a name, a city name,
// a chat line, a file's contents, a text the other machine sent. No text the
// game writes itself is meant as markup, so no control reads one as markup:
// every label is plain text (makeNamed in display/form_widgets.h makes each
// label so, and the message box sets its own), and a window title
// goes through plainTitle.

#include <QLabel>
#include <QString>

// A label that draws its text as the characters it holds, never as rich text.
inline void showPlainText(QLabel& label) { label.setTextFormat(Qt::PlainText); }

// A window title that shows text as it is. Qt reads a "[*]" in a title as the
// place of the unsaved-changes mark and drops it; it shows "[*][*]" as "[*]".
inline QString plainTitle(QString text) { return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")); }
