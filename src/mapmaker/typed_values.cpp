#include "mapmaker/typed_values.h"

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
    const double held = std::isnan(value) ? low : std::fmin(std::fmax(value, low), high);
    return static_cast<int16_t>(std::nearbyint(held));
}

std::optional<std::string> typedCityName(const std::optional<std::string>& answer)
{
    if (!answer || answer->empty())
        return std::nullopt;
    QString name = QString::fromStdString(*answer);
    name.remove(QStringLiteral(";6~9;"));
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return name.trimmed().left(15).toStdString();
}
