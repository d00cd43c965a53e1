#include <QApplication>

#include "Form1.h"
#include "QtPlatformDialogs.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtPlatformDialogs dialogs;
    Form1 form(dialogs, QCoreApplication::applicationDirPath() + QStringLiteral("/pic"));
    form.show();
    return app.exec();
}
