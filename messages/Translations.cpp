#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorl::translations {
namespace {

// Loads catalogue `name` for the system's languages from `folder` and installs it into
// `app`, which owns it from then on; nothing when there is none for them.
void installCatalogue(QCoreApplication& app, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void install(QCoreApplication& app, QtsOwn qtsOwn)
{
    if (qtsOwn == QtsOwn::Yes)
        installCatalogue(app, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installCatalogue(app, QStringLiteral("quorltohtml"), QStringLiteral(":/i18n"));
}

}  // namespace quorl::translations
