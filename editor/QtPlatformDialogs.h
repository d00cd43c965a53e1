#pragma once

#include "PlatformDialogs.h"

// Qt's own file dialog (the widget one, so that it looks and behaves alike on every desktop)
// and message box.
class QtPlatformDialogs : public PlatformDialogs {
public:
    std::optional<QString> chooseFile(QWidget* parent, FileDialogKind kind, const QString& fileName, const QString& filterList) override;
    void showError(QWidget* parent, const QString& message) override;
    void showWarning(QWidget* parent, const QString& message) override;
};
