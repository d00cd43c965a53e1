#pragma once

class QCoreApplication;

// The program speaks the user's language where it has a catalogue for it (Japanese), and
// English otherwise. The language comes from the locale: LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, as QLocale::system().uiLanguages() gives them.
namespace quorl::translations {

enum class QtsOwn {
    No,   // the program's own texts only (the commands)
    Yes,  // and Qt's, for its dialogs, message boxes and context menus (the window)
};

// Installs the catalogues for the user's language into `app`. Qt's own come from Qt's
// translations folder; a language without one keeps Qt's English.
void install(QCoreApplication& app, QtsOwn qtsOwn);

}  // namespace quorl::translations
