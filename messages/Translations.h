#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// The program speaks the user's language where it has a catalogue for it (Japanese), and
// English, the language of its texts, otherwise. The language comes from the locale:
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as QLocale::system().uiLanguages() gives them, the
// first one the program speaks winning.
namespace quorl::translations {

enum class Catalogue {
    Window,    // polite sentences, and Qt's own texts for its dialogs and context menus
    Commands,  // the short plain form of the command line
};

// Installs the catalogues for the first of `languages` the program speaks into `app`, which
// owns them; gives them. Qt's own come from Qt's translations folder; a language without them
// keeps Qt's English.
QList<QTranslator*> install(QCoreApplication& app, Catalogue catalogue, const QStringList& languages = QLocale::system().uiLanguages());

}  // namespace quorl::translations
