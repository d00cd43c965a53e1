/*
 * Starts the editor, with one language choice serving both Qt's own texts and the window's words,
 * and returns the event loop's result as the exit code.
 */
#include <QApplication>

#include "Form1.h"
#include "PictureFolder.h"
#include "ProgramStart.h"
#include "QtPlatformDialogs.h"
#include "QtTranslations.h"
#include "messages/Language.h"
#include "messages/UserLanguages.h"

int main(int argc, char* argv[])
{
    prepareProgramStart();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORL_APP_ID));
    const std::string language = quorl::messages::firstSpokenLanguage(quorl::messages::userLanguages());
    installQtTranslations(app, language);
    // Declared before the form that is given it, so it is destroyed after the form.
    QtPlatformDialogs dialogs;
    Form1 form(dialogs, pictureFolder(QCoreApplication::applicationDirPath()),
               quorl::messages::Words(quorl::messages::Register::Window, language));
    form.show();
    return app.exec();
}
