#include <QApplication>

#include <csignal>

#include "Form1.h"
#include "PictureFolder.h"
#include "QtPlatformDialogs.h"
#include "messages/Translations.h"

int main(int argc, char* argv[])
{
#ifdef SIGPIPE
    // A named pipe chosen as the output whose reader has gone is a failed write to report,
    // not a reason for the window to vanish.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORL_APP_ID));
    quorl::translations::install(app, quorl::translations::Catalogue::Window);
    QtPlatformDialogs dialogs;
    Form1 form(dialogs, pictureFolder(QCoreApplication::applicationDirPath()));
    form.show();
    return app.exec();
}
