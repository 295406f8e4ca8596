#include "platform/held_text.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

bool isUtf8(std::string_view bytes)
{
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8();
}

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The bytes of the UTF-8 letter this byte starts; 0 for a byte that starts none.
size_t letterLength(char byte)
{
    const auto lead = static_cast<unsigned char>(byte);
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Blanks a cut leaves at the end would show as a gap before what follows
// the text ("'s Income").
std::string withoutEndBlanks(std::string_view text)
{
    QString letters = lettersOf(text);
    qsizetype end = letters.size();
    while (end > 0 && letters.at(end - 1).isSpace())
        --end;
    letters.truncate(end);
    return letters.toStdString();
}

// Qt finds a letter boundary between every two code units of a text that
// holds some scripts (Devanagari among them), inside a surrogate pair too:
// a cut there would leave half a character, which crosses as "?".
bool splitsAPair(const QString& letters, qsizetype at)
{
    return at > 0 && at < letters.size() && letters.at(at - 1).isHighSurrogate() && letters.at(at).isLowSurrogate();
}

} // namespace

QString lettersOf(std::string_view text)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::string heldText(std::string_view bytes)
{
    if (isUtf8(bytes))
        return std::string(bytes);
    // A name is written whole in one form or the other, so one stray byte
    // means every byte is a letter of its own.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
}

std::string heldFullFieldText(std::string_view bytes)
{
    // What a cut leaves of a letter is its lead byte and fewer continuation
    // bytes than the lead calls for: at most three bytes of a four-byte one.
    size_t continuations = 0;
    while (continuations < 2 && continuations < bytes.size() &&
           isContinuation(bytes[bytes.size() - 1 - continuations]))
        ++continuations;
    if (continuations < bytes.size()) {
        const size_t lead = bytes.size() - 1 - continuations;
        const std::string_view whole = bytes.substr(0, lead);
        if (letterLength(bytes[lead]) > continuations + 1 && isUtf8(whole))
            return std::string(whole);
    }
    return heldText(bytes);
}

qsizetype letterStartAt(const QString& letters, qsizetype at)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, letters);
    boundaries.setPosition(at);
    qsizetype start = boundaries.isAtBoundary() ? at : boundaries.toPreviousBoundary();
    while (splitsAPair(letters, start))
        start = boundaries.toPreviousBoundary();
    return start;
}

QString wholeLettersWithinUnits(const QString& letters, qsizetype units)
{
    return letters.size() <= units ? letters : letters.left(letterStartAt(letters, units));
}

std::string wholeLettersWithin(std::string_view text, size_t maxLetters, size_t maxBytes)
{
    const QString letters = lettersOf(text);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, letters);
    std::string kept;
    qsizetype from = 0;
    for (size_t count = 0; count < maxLetters; ++count) {
        qsizetype to = boundaries.toNextBoundary();
        while (splitsAPair(letters, to))
            to = boundaries.toNextBoundary();
        if (to < 0)
            break;
        const QByteArray letter = letters.mid(from, to - from).toUtf8();
        if (kept.size() + static_cast<size_t>(letter.size()) > maxBytes)
            break;
        kept.append(letter.constData(), static_cast<size_t>(letter.size()));
        from = to;
    }
    return kept;
}

std::string wholeCodePointsWithin(std::string_view text, size_t maxBytes)
{
    size_t end = std::min(text.size(), maxBytes);
    while (end > 0 && end < text.size() && isContinuation(text[end]))
        --end;
    std::string_view kept = text.substr(0, end);
    // A joiner with nothing after it joins nothing.
    constexpr std::string_view zeroWidthJoiner = "\u200D";
    if (kept.ends_with(zeroWidthJoiner))
        kept.remove_suffix(zeroWidthJoiner.size());
    return std::string(kept);
}

std::string textWithin(std::string_view text, size_t maxLetters, size_t maxBytes)
{
    const std::string whole = wholeLettersWithin(text, maxLetters, maxBytes);
    if (whole.size() == text.size())
        return whole;
    const std::string kept = withoutEndBlanks(whole);
    // A first letter longer than the field (a family emoji takes 25 bytes)
    // would leave nothing of a typed name: its first code points stand for it.
    return kept.empty() ? withoutEndBlanks(wholeCodePointsWithin(text, maxBytes)) : kept;
}
