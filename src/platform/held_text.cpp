#include "platform/held_text.h"

#include <QByteArrayView>
#include <QString>
#include <QTextBoundaryFinder>

std::string heldText(std::string_view bytes)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (view.isValidUtf8())
        return std::string(bytes);
    // A name is written whole in one form or the other, so one stray byte
    // means every byte is a letter of its own.
    return QString::fromLatin1(view).toStdString();
}

std::string wholeLettersWithin(std::string_view text, size_t maxLetters, size_t maxBytes)
{
    const QString letters = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, letters);
    std::string kept;
    qsizetype from = 0;
    for (size_t count = 0; count < maxLetters; ++count) {
        const qsizetype to = boundaries.toNextBoundary();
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
