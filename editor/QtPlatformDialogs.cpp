// The message boxes, alike on every system; the file dialog is each system's own
// (QtPlatformDialogsPosix.cpp, QtPlatformDialogsWindows.cpp).
#include "QtPlatformDialogs.h"

#include <QMessageBox>

namespace {

// The box QMessageBox::critical and ::warning show, with its text as its accessible
// description too: a screen reader names a message box by its title and reads the description.
void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& message)
{
    QMessageBox box(icon, QStringLiteral("QuorltoHTML"), message, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setAccessibleDescription(message);
    box.exec();
}

}  // namespace

void QtPlatformDialogs::showError(QWidget* parent, const QString& message)
{
    showMessage(parent, QMessageBox::Critical, message);
}

void QtPlatformDialogs::showWarning(QWidget* parent, const QString& message)
{
    showMessage(parent, QMessageBox::Warning, message);
}
