#include "display/cdb_map.h"

#include "platform/plain_text.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>

namespace fs = std::filesystem;

namespace {

// The main window's one common dialog, made on first use and kept while the
// program runs, as the window keeps its other controls: Qt's file dialog
// takes longer to build than a full map takes to write, and every one that
// is destroyed writes and syncs Qt's own settings file. It goes while the
// application still stands.
QFileDialog& cdbMap()
{
    static QPointer<QFileDialog> dialog;
    if (!dialog) {
        dialog = new QFileDialog;
        dialog->setObjectName("cdbMap");
        qAddPostRoutine([] { delete dialog.data(); });
    }
    return *dialog;
}

// Every setting a use depends on is made anew, so nothing carries over from
// the last use but what the player cannot tell from a new dialog.
QFileDialog& prepared(QFileDialog::AcceptMode mode, QFileDialog::Options options, const std::string& title,
                      const fs::path& folder, const std::string& fileName, const QStringList& filters,
                      const QString& defaultSuffix)
{
    QFileDialog& d = cdbMap();
    d.setOptions(options | QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(mode);
    d.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setWindowTitle(plainTitle(QString::fromStdString(title)));
    d.setDirectory(QString::fromStdString(folder.string()));
    d.setNameFilters(filters);
    d.setDefaultSuffix(defaultSuffix);
    // No name proposed leaves the name box empty, as in a new dialog; the
    // dialog itself keeps the last name it was given.
    if (fileName.empty()) {
        if (auto* box = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            box->clear();
    } else {
        d.selectFile(QString::fromStdString(fileName));
    }
    return d;
}

std::optional<fs::path> chosenFile(QFileDialog& d)
{
    if (prompts().showModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return fs::path(d.selectedFiles().first().toStdString());
}

} // namespace

std::optional<fs::path> chooseFileToSave(const std::string& title, const fs::path& folder,
                                         const std::string& fileName, const QStringList& filters,
                                         const QString& defaultSuffix)
{
    return chosenFile(
        prepared(QFileDialog::AcceptSave, {}, title, folder, fileName, filters, defaultSuffix));
}

std::optional<fs::path> chooseFileToOpen(const std::string& title, const fs::path& folder,
                                         const std::string& fileName, const QStringList& filters)
{
    return chosenFile(prepared(QFileDialog::AcceptOpen, QFileDialog::ReadOnly, title, folder, fileName, filters, {}));
}
