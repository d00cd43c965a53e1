#pragma once

#include <QString>

#include "PlatformDialogs.h"

// The window's one file dialog. It keeps its file name between commands: the name it opens
// with, and after a confirmed choice, the full path of the chosen file.
class CommonDialog {
public:
    CommonDialog(PlatformDialogs& platform, QWidget* parent) : platform_(platform), parent_(parent) {}

    QString fileName;
    QString filter;

    // Show the dialog; true when the user confirmed a file, whose path is then fileName.
    // A cancel leaves fileName as it was.
    bool showOpen() { return show(PlatformDialogs::FileDialogKind::Open); }
    bool showSave() { return show(PlatformDialogs::FileDialogKind::Save); }

private:
    bool show(PlatformDialogs::FileDialogKind kind)
    {
        const std::optional<QString> chosen = platform_.chooseFile(parent_, kind, fileName, filter);
        if (!chosen)
            return false;
        fileName = *chosen;
        return true;
    }

    PlatformDialogs& platform_;
    QWidget* parent_;
};
