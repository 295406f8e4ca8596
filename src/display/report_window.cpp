/*
 * Fills the shared report form with the caption and text, then shows it modally, returning once
 * the player closes it.
 */
#include "display/report_window.h"

#include "display/frm_report.h"
#include "platform/plain_text.h"
#include "platform/prompts.h"

#include <QPlainTextEdit>
#include <QString>

void showReportWindow(const std::string& caption, const std::string& text)
{
    frmReport& form = frmReportForm();
    form.txtReport->clear();
    QString shown = QString::fromStdString(text);
    // Lines arrive joined by CR LF; each pair becomes one LF for the plain-text box.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    form.txtReport->setPlainText(shown);
    form.setWindowTitle(plainTitle(QString::fromStdString(caption)));
    prompts().showModal(form);
}
