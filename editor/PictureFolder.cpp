/*
 * Tests two places for the pictures, in order; the path returned may name a folder that does not
 * exist.
 */
#include "PictureFolder.h"

#include <QDir>

QString pictureFolder(const QString& executableFolder)
{
    const QDir executable(executableFolder);
    QString beside = executable.filePath(QStringLiteral("pic"));
    if (QDir(beside).exists())
        return beside;
    QString installed = QDir::cleanPath(executable.filePath(QStringLiteral(QUORL_INSTALLED_PICTURES)));
    if (QDir(installed).exists())
        return installed;
    return beside;
}
