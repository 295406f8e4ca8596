#include "mapmaker/typed_values.h"

#include "network/messages_layout.h"
#include "platform/held_text.h"

#include <QRegularExpression>
#include <QString>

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

std::string typedName(const std::string& answer, size_t maxCharacters, size_t maxBytes, bool withoutEndMark)
{
    // Control characters go first: taking one out may bring an end mark together.
    QString name = lettersOf(answer);
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    if (withoutEndMark)
        name = lettersOf(wire::withoutEndMark(name.toStdString()));
    name = name.trimmed();
    return textWithin(name.toStdString(), maxCharacters, maxBytes);
}

std::optional<std::string> typedCityName(const std::optional<std::string>& answer)
{
    if (!answer || answer->empty())
        return std::nullopt;
    return typedName(*answer, 15, 255, true);
}
