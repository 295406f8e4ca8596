#pragma once
// The game keeps every text in UTF-8, the form every window reads, and takes
// it in that form from the player's boxes. Earlier builds wrote a player's
// typed name in one byte a letter (Latin-1); what the files and the register
// give back is read into UTF-8 here, so nothing further on meets the other
// form.

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

// Stored bytes as the game holds text: UTF-8 as it stands, anything else an
// earlier build's one-byte letters.
std::string heldText(std::string_view bytes);

// Stored bytes that filled a field an earlier build cut at a byte count, so
// the cut may have fallen inside the last letter: UTF-8 but for that half
// letter is held without it; anything else as heldText holds it.
std::string heldFullFieldText(std::string_view bytes);

// The letters of a held (UTF-8) text, every U+FEFF among them: Qt's own
// UTF-8 reading drops one at the start, so a text read twice would not be
// the text read once.
QString lettersOf(std::string_view text);

// Where the letter that holds position at of letters begins: at itself
// where a letter begins there, and never inside a surrogate pair.
qsizetype letterStartAt(const QString& letters, qsizetype at);

// The longest start of letters made of whole letters within units code
// units, as a text box counts them.
QString wholeLettersWithinUnits(const QString& letters, qsizetype units);

// The longest start of text made of whole letters (a letter with its
// accents, a surrogate pair, is one) within maxLetters letters and maxBytes
// bytes: a cut never leaves half a letter behind.
std::string wholeLettersWithin(std::string_view text, size_t maxLetters, size_t maxBytes);

// The longest start of text made of whole code points within maxBytes bytes,
// without a joiner left dangling at its end: what is kept of a letter longer
// than the room it has.
std::string wholeCodePointsWithin(std::string_view text, size_t maxBytes);

// What a field of maxLetters letters and maxBytes bytes keeps of text: all
// of it when it fits; else its whole letters within both, without the blanks
// (of any script) the cut leaves at the end; of a first letter longer than
// the field, its whole code points.
std::string textWithin(std::string_view text, size_t maxLetters, size_t maxBytes);
