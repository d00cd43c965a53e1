#include "QtPlatformDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "FileFilter.h"

std::optional<QString> QtPlatformDialogs::chooseFile(QWidget* parent, FileDialogKind kind, const QString& fileName,
                                                     const QString& filterList)
{
    QFileDialog dialog(parent);
    // The user chose the file in a save dialog: it is replaced without a second question.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(qtNameFilters(filterList));
    if (kind == FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!fileName.isEmpty()) {
        const QFileInfo start(fileName);
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void QtPlatformDialogs::showError(QWidget* parent, const QString& message)
{
    QMessageBox::critical(parent, QStringLiteral("QuorltoHTML"), message);
}

void QtPlatformDialogs::showWarning(QWidget* parent, const QString& message)
{
    QMessageBox::warning(parent, QStringLiteral("QuorltoHTML"), message);
}
