// The message boxes, alike on every system; the file dialog is each system's own
// (QtPlatformDialogsPosix.cpp, QtPlatformDialogsWindows.cpp).
#include "QtPlatformDialogs.h"

#include <QMessageBox>

void QtPlatformDialogs::showError(QWidget* parent, const QString& message)
{
    QMessageBox::critical(parent, QStringLiteral("QuorltoHTML"), message);
}

void QtPlatformDialogs::showWarning(QWidget* parent, const QString& message)
{
    QMessageBox::warning(parent, QStringLiteral("QuorltoHTML"), message);
}
