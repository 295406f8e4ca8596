#include "mapmaker/typed_values.h"

#include "network/messages_layout.h"

#include <QRegularExpression>
#include <QString>
#include <QTextBoundaryFinder>

#include <cmath>

std::optional<int16_t> heldNumber(const std::optional<std::string>& answer, int16_t low, int16_t high)
{
    if (!answer)
        return std::nullopt;
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    const QString text = QString::fromStdString(*answer);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    // A number too large for a double reads as infinity, which the range holds.
    const double value = text.trimmed().toDouble();
    return static_cast<int16_t>(std::nearbyint(std::fmin(std::fmax(value, low), high)));
}

std::string typedName(const std::string& answer, int maxCharacters, size_t maxBytes, bool withoutEndMark)
{
    // Control characters go first: taking one out may bring an end mark together.
    QString name = QString::fromStdString(answer);
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    if (withoutEndMark)
        name = QString::fromStdString(wire::withoutEndMark(name.toStdString()));
    name = name.trimmed();

    // Whole characters as the reader sees them: a surrogate pair, or a
    // letter with its combining accents, is one.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    std::string kept;
    qsizetype from = 0;
    for (int count = 0; count < maxCharacters; ++count) {
        const qsizetype to = characters.toNextBoundary();
        if (to < 0)
            break;
        const QByteArray character = name.mid(from, to - from).toUtf8();
        if (kept.size() + static_cast<size_t>(character.size()) > maxBytes)
            break;
        kept.append(character.constData(), static_cast<size_t>(character.size()));
        from = to;
    }
    return kept;
}

std::optional<std::string> typedCityName(const std::optional<std::string>& answer)
{
    if (!answer || answer->empty())
        return std::nullopt;
    return typedName(*answer, 15, 255, true);
}
