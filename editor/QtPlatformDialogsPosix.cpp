// The file dialog on Linux and other POSIX desktops: Qt's own, so that it looks and behaves
// alike on every desktop.
#include <QFileDialog>
#include <QFileInfo>

#include "FileFilter.h"
#include "QtPlatformDialogs.h"

std::optional<QString> QtPlatformDialogs::chooseFile(QWidget* parent, FileDialogKind kind, const QString& fileName,
                                                     const QString& filterList)
{
    QFileDialog dialog(parent);
    // The user chose the file in a save dialog: it is replaced without a second question.
    dialog.setOptions(QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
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
