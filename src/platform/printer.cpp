/*
 * Prints text lines to the default system printer or, after setPrintToPdfFile, to a PDF at the
 * stored path, which every later printLines call reads. Lines are drawn top to bottom in the
 * painter's default font.
 */
#include "platform/printer.h"

#include "platform/guard.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

std::optional<std::filesystem::path> gPdfFile;

} // namespace

void setPrintToPdfFile(std::optional<std::filesystem::path> file) { gPdfFile = std::move(file); }

void printLines(const std::vector<std::string>& lines)
{
    QPrinter printer;
    if (gPdfFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(gPdfFile->string()));
    } else {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull())
            throw RuntimeError("No printer installed");
        printer.setPrinterName(defaultPrinter.printerName());
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw RuntimeError("The printer could not start the document");
    // The metrics are taken on the printer device, so ascent, descent and line spacing are in the
    // same units as the printer viewport.
    const QFontMetrics metrics(painter.font(), &printer);
    const int bottom = painter.viewport().height();
    int baseline = metrics.ascent();
    for (const std::string& line : lines) {
        // A line fits while its descender stays inside the viewport. With ascent 40, descent 10,
        // spacing 55 and height 200, lines sit at 40, 95 and 150; the fourth (205 + 10 > 200)
        // starts a new page.
        if (baseline + metrics.descent() > bottom) {
            printer.newPage();
            baseline = metrics.ascent();
        }
        painter.drawText(0, baseline, QString::fromStdString(line));
        baseline += metrics.lineSpacing();
    }
    if (!painter.end())
        throw RuntimeError("The printer could not end the document");
}
