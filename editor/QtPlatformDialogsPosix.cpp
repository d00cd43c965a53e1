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
    QFileDialog::Options options = QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite;
#ifndef _WIN32
    // Qt's own dialog, alike on every Linux desktop; Windows users get the system's common
    // dialog, which they know from every other program.
    options |= QFileDialog::DontUseNativeDialog;
#endif
    dialog.setOptions(options);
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
