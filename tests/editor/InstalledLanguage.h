#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include "messages/Translations.h"

namespace quorl::testing {

// The catalogues the window installs for `languages`, taken out again at the end of the test.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QStringList& languages)
        : translators_(translations::install(*QCoreApplication::instance(), translations::Catalogue::Window, languages))
    {
    }
    ~InstalledLanguage()
    {
        for (QTranslator* translator : translators_) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    qsizetype count() const { return translators_.size(); }

private:
    QList<QTranslator*> translators_;
};

}  // namespace quorl::testing
