/*
 * Pulls drawn text out of a PDF by scanning its raw bytes, with no parse of its objects. streams
 * cuts out each stream body, withSizePrefix lets qUncompress inflate it, and glyphMap builds a
 * glyph-code table from the ToUnicode bfrange blocks. pdfTextLines turns each BT...ET block's hex
 * Tj strings into one line through that table. All of it relies on the exact spacing and line ends
 * the writer uses.
 */
#include "support/pdf_text.h"

#include "support/read_back.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <map>

namespace {

QByteArray withSizePrefix(const QByteArray& deflated)
{
    // qUncompress wants the expected size first; an upper bound does.
    QByteArray data;
    // The four bytes go most significant first, the order qUncompress reads; 64 MiB caps any
    // page's content.
    const quint32 bound = 64u * 1024u * 1024u;
    data.append(static_cast<char>((bound >> 24) & 0xff));
    data.append(static_cast<char>((bound >> 16) & 0xff));
    data.append(static_cast<char>((bound >> 8) & 0xff));
    data.append(static_cast<char>(bound & 0xff));
    return data + deflated;
}

std::vector<QByteArray> streams(const QByteArray& pdf)
{
    std::vector<QByteArray> result;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        // Seven skips "stream\n"; the search goes on after the ten characters of "\nendstream".
        const qsizetype start = at + 7;
        const qsizetype end = pdf.indexOf("\nendstream", start);
        if (end < 0)
            break;
        result.push_back(pdf.mid(start, end - start));
        at = end + 10;
    }
    return result;
}

// Glyph code to character, from the ToUnicode map's ranges and arrays.
std::map<unsigned, QChar> glyphMap(const QByteArray& pdf)
{
    std::map<unsigned, QChar> map;
    const QString text = QString::fromLatin1(pdf);
    const QRegularExpression block(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression array(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*\\[([^\\]]*)\\]"));
    const QRegularExpression range(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto blocks = block.globalMatch(text); blocks.hasNext();) {
        const QString body = blocks.next().captured(1);
        for (auto arrays = array.globalMatch(body); arrays.hasNext();) {
            const auto m = arrays.next();
            unsigned code = m.captured(1).toUInt(nullptr, 16);
            // Array form: <first> <last> [<u1> <u2> ...] gives first the character u1, first+1 u2,
            // one code for each entry.
            for (auto chars = hex.globalMatch(m.captured(3)); chars.hasNext(); ++code)
                map[code] = QChar(chars.next().captured(1).toUShort(nullptr, 16));
        }
        QString rest = body;
        // Removing the arrays first keeps three entries inside a bracket from being read as a
        // range.
        rest.remove(array);
        for (auto ranges = range.globalMatch(rest); ranges.hasNext();) {
            const auto m = ranges.next();
            const unsigned first = m.captured(1).toUInt(nullptr, 16), last = m.captured(2).toUInt(nullptr, 16);
            const unsigned to = m.captured(3).toUInt(nullptr, 16);
            for (unsigned code = first; code <= last; ++code)
                map[code] = QChar(static_cast<char16_t>(to + code - first));
        }
    }
    return map;
}

} // namespace

std::vector<std::string> pdfTextLines(const std::filesystem::path& file)
{
    const QByteArray pdf = QByteArray::fromStdString(fileBytes(file));
    const std::map<unsigned, QChar> glyphs = glyphMap(pdf);
    const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]+)>\\s*Tj"));
    std::vector<std::string> lines;
    for (const QByteArray& stream : streams(pdf)) {
        // A stream that fails to inflate yields an empty array, and one without BT, such as a
        // font, is skipped.
        const QByteArray content = qUncompress(withSizePrefix(stream));
        if (!content.contains("BT"))
            continue;
        const QString text = QString::fromLatin1(content);
        // mid(1) drops what comes before the first BT; each piece is cut at its first ET.
        for (const QString& block : text.split(QStringLiteral("BT")).mid(1)) {
            QString line;
            for (auto codes = shown.globalMatch(block.section(QStringLiteral("ET"), 0, 0)); codes.hasNext();) {
                const QString hexCodes = codes.next().captured(1);
                // Each glyph code is four hex digits; a shorter tail is ignored, and an unmapped
                // code shows as '?'.
                for (qsizetype i = 0; i + 4 <= hexCodes.size(); i += 4) {
                    const auto found = glyphs.find(hexCodes.mid(i, 4).toUInt(nullptr, 16));
                    // The writer maps the blank's glyph to a tab.
                    const QChar c = found == glyphs.end() ? QChar('?') : found->second;
                    line += c == QChar('\t') ? QChar(' ') : c;
                }
            }
            lines.push_back(line.toStdString());
        }
    }
    return lines;
}

int pdfPageCount(const std::filesystem::path& file)
{
    const QByteArray pdf = QByteArray::fromStdString(fileBytes(file));
    // The line end keeps "/Type /Pages" from matching.
    return static_cast<int>(pdf.count("/Type /Page\n"));
}
