#include "model/error_log.h"

#include "network/data_out.h"
#include "platform/program_folder.h"
#include "storage/game_register_state.h"
#include "turns/turn_state.h"

#include <QDateTime>
#include <QLocale>

#include <cstdio>
#include <fstream>
#include <optional>

namespace {

// The connection whose lines about the other machine's messages are counted.
unsigned long gPeerLinesConnection = 0;
int gPeerLinesWritten = 0;

std::string nowText()
{
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    // The user's short date and a time with seconds, like "10/12/2026 8:15:02 PM".
    QString time = locale.timeFormat(QLocale::LongFormat);
    time.remove(QLatin1Char('t')).replace(QLatin1String("  "), QLatin1String(" "));
    return (locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
            locale.toString(now.time(), time.trimmed()))
        .toStdString();
}

// What to write about the other machine's message, or nothing once its
// connection has had its lines.
std::optional<std::string> peerLineText(const std::string& description)
{
    if (gPeerLinesConnection != messageConnectionNumber()) {
        gPeerLinesConnection = messageConnectionNumber();
        gPeerLinesWritten = 0;
    }
    if (gPeerLinesWritten > kPeerLinesPerConnection)
        return std::nullopt;
    if (++gPeerLinesWritten <= kPeerLinesPerConnection)
        return description;
    return "After " + std::to_string(kPeerLinesPerConnection) +
           " lines about the other machine's messages, further ones go unwritten until the next connection";
}

} // namespace

std::string errorLogLine(const std::string& dateTime, const std::string& description,
                         const std::string& procedureName)
{
    return std::to_string(glngGameId) + "~" + std::to_string(gintDayNumber) + "~" + dateTime + "~" +
           procedureName + "~" + description + "~" + std::to_string(gbytWhosTurn) + "\r\n";
}

void ErrorHandlerWriteErrorP(const std::string& description, const std::string& procedureName)
{
    const std::string line = errorLogLine(nowText(), description, procedureName);
    std::ofstream log(errorLogPath(), std::ios::binary | std::ios::app);
    if (log) {
        log << line;
        log.flush();
    }
    // Ending the process here would lose the unsaved game: the line goes to
    // standard error instead and play goes on.
    if (!log)
        std::fputs(line.c_str(), stderr);
}

void writePeerMessageLine(const std::string& description, const std::string& procedureName)
{
    if (const std::optional<std::string> text = peerLineText(description))
        ErrorHandlerWriteErrorP(*text, procedureName);
}
