#include "display/cdb_map.h"

#include "platform/prompts.h"

#include <QFileDialog>

std::optional<std::filesystem::path> chooseFileToSave(const std::string& title, const std::filesystem::path& folder,
                                                      const std::string& fileName, const QStringList& filters,
                                                      const QString& defaultSuffix)
{
    QFileDialog cdbMap;
    cdbMap.setObjectName("cdbMap");
    cdbMap.setOption(QFileDialog::DontUseNativeDialog);
    cdbMap.setAcceptMode(QFileDialog::AcceptSave);
    cdbMap.setFileMode(QFileDialog::AnyFile);
    cdbMap.setWindowTitle(QString::fromStdString(title));
    cdbMap.setDirectory(QString::fromStdString(folder.string()));
    cdbMap.setNameFilters(filters);
    if (!defaultSuffix.isEmpty())
        cdbMap.setDefaultSuffix(defaultSuffix);
    cdbMap.selectFile(QString::fromStdString(fileName));
    if (prompts().showModal(cdbMap) != QDialog::Accepted || cdbMap.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(cdbMap.selectedFiles().first().toStdString());
}

std::optional<std::filesystem::path> chooseFileToOpen(const std::string& title, const std::filesystem::path& folder,
                                                      const std::string& fileName, const QStringList& filters)
{
    QFileDialog cdbMap;
    cdbMap.setObjectName("cdbMap");
    cdbMap.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    cdbMap.setAcceptMode(QFileDialog::AcceptOpen);
    cdbMap.setFileMode(QFileDialog::ExistingFile);
    cdbMap.setWindowTitle(QString::fromStdString(title));
    cdbMap.setDirectory(QString::fromStdString(folder.string()));
    cdbMap.setNameFilters(filters);
    cdbMap.selectFile(QString::fromStdString(fileName));
    if (prompts().showModal(cdbMap) != QDialog::Accepted || cdbMap.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(cdbMap.selectedFiles().first().toStdString());
}
