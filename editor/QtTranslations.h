#pragma once

#include <QList>

#include <string>

class QCoreApplication;
class QTranslator;

// Qt's own texts (the file dialog on Linux, the text boxes' context menus) in the language of
// code `language`, from Qt's translations folder, installed into `app`, which owns them; gives
// them. Nothing for English, or for a language Qt has no translation for.
QList<QTranslator*> installQtTranslations(QCoreApplication& app, const std::string& language);
