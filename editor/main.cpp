#include <QApplication>

#include "Form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Form1 form(QCoreApplication::applicationDirPath() + QStringLiteral("/pic"));
    form.show();
    return app.exec();
}
