#include <QApplication>

#include "Form1.h"
#include "PictureFolder.h"
#include "QtPlatformDialogs.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORL_APP_ID));
    QtPlatformDialogs dialogs;
    Form1 form(dialogs, pictureFolder(QCoreApplication::applicationDirPath()));
    form.show();
    return app.exec();
}
