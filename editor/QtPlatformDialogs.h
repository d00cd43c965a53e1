#pragma once

#include "PlatformDialogs.h"

// The desktop's file dialog (Qt's own widget dialog on Linux, so that it looks and behaves
// alike on every desktop; the system's common dialog on Windows) and Qt's message boxes.
class QtPlatformDialogs : public PlatformDialogs {
public:
    std::optional<QString> chooseFile(QWidget* parent, FileDialogKind kind, const QString& fileName, const QString& filterList) override;
    void showError(QWidget* parent, const QString& message) override;
    void showWarning(QWidget* parent, const QString& message) override;
};
