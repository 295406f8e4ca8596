/*
 * Fills the one report window that every report shares with a caption and text, and shows it modal
 * or modeless. padRight lines up report columns.
 */
#include "reports/report_window.h"

#include "display/frm_report.h"
#include "platform/plain_text.h"
#include "platform/prompts.h"

#include <QPlainTextEdit>

void setReportWindow(const std::string& caption, const std::string& text)
{
    frmReport& form = frmReportForm();
    form.setWindowTitle(plainTitle(QString::fromStdString(caption)));
    // The box breaks its lines at each line feed; CR LF would show the CR.
    form.txtReport->setPlainText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void showReportWindow(int mode)
{
    frmReport& form = frmReportForm();
    // Modal goes through prompts and returns only when the window closes.
    if (mode == ReportMode::Modal) {
        prompts().showModal(form);
        return;
    }
    // Raise and activate bring an already open window to the front.
    form.show();
    form.raise();
    form.activateWindow();
}

std::string padRight(std::string text, size_t width)
{
    // padRight("Tank", 6) gives "Tank  "; a width of 0 leaves the text unchanged.
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}
