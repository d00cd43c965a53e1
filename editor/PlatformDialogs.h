#pragma once

#include <QString>

#include <optional>

class QWidget;

// What the window needs of the desktop: a modal file dialog and a message box. The program
// uses QtPlatformDialogs (Qt's message boxes, and each system's file dialog); tests put a
// scripted stand-in in its place.
class PlatformDialogs {
public:
    enum class FileDialogKind { Open, Save };

    virtual ~PlatformDialogs() = default;

    // Shows a modal file dialog over `parent`, opening with `fileName`, offering the filters
    // of `filterList` ("description|pattern|description|pattern..."). Gives the full path
    // of the file the user confirmed, or nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(QWidget* parent, FileDialogKind kind, const QString& fileName, const QString& filterList) = 0;

    // Tells the user, modally, that something could not be done and why.
    virtual void showError(QWidget* parent, const QString& message) = 0;

    // Tells the user, modally, that something was done but one thing could not be made sure of.
    virtual void showWarning(QWidget* parent, const QString& message) = 0;
};
