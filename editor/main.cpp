#include <QApplication>

#include <csignal>

#include "Form1.h"
#include "PictureFolder.h"
#include "QtPlatformDialogs.h"
#include "QtTranslations.h"
#include "WorkingFolder.h"
#include "messages/Language.h"
#include "messages/UserLanguages.h"

int main(int argc, char* argv[])
{
#ifdef SIGPIPE
    // A named pipe chosen as the output whose reader has gone is a failed write to report,
    // not a reason for the window to vanish.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    startInTheUsersFolder();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORL_APP_ID));
    const std::string language = quorl::messages::firstSpokenLanguage(quorl::messages::userLanguages());
    installQtTranslations(app, language);
    QtPlatformDialogs dialogs;
    Form1 form(dialogs, pictureFolder(QCoreApplication::applicationDirPath()), quorl::messages::Words(quorl::messages::Register::Window, language));
    form.show();
    return app.exec();
}
