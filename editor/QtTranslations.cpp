/*
 * Loads Qt's qtbase translation for one language code and installs it. English returns early
 * because Qt's built-in texts are English already; a failed load deletes the translator and gives
 * an empty list.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QList<QTranslator*> installQtTranslations(QCoreApplication& app, const std::string& language)
{
    if (language == "en")
        return {};
    auto* translator = new QTranslator(&app);
    const QLocale locale(QString::fromStdString(language));
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return {};
    }
    QCoreApplication::installTranslator(translator);
    return {translator};
}
