#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorl::translations {
namespace {

// Loads catalogue `name` for `locale` from `folder` and installs it into `app`, which owns it
// from then on. Nothing when there is none for the locale.
QTranslator* installCatalogue(QCoreApplication& app, const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace

QList<QTranslator*> install(QCoreApplication& app, Catalogue catalogue, const QStringList& languages)
{
    const QString name = catalogue == Catalogue::Window ? QStringLiteral("quorltohtml") : QStringLiteral("quorltohtml-commands");
    for (const QString& language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};  // the texts as they are written
        QTranslator* own = installCatalogue(app, locale, name, QStringLiteral(":/i18n"));
        if (!own)
            continue;
        QList<QTranslator*> installed{own};
        if (catalogue == Catalogue::Window) {
            if (QTranslator* qts = installCatalogue(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                installed << qts;
        }
        return installed;
    }
    return {};
}

}  // namespace quorl::translations
