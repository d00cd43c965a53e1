#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <string>
#include <vector>

#include "QtTranslations.h"
#include "messages/Language.h"

namespace quorl::test_support {

// The language the window speaks for a user whose languages are `languages` (first preferred),
// with Qt's own translations for it installed until the end of the test.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QStringList& languages)
        : language_(messages::firstSpokenLanguage(toStrings(languages))),
          translators_(installQtTranslations(*QCoreApplication::instance(), language_))
    {
    }
    ~InstalledLanguage()
    {
        for (QTranslator* translator : translators_) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    const std::string& language() const { return language_; }
    qsizetype qtTranslations() const { return translators_.size(); }

private:
    static std::vector<std::string> toStrings(const QStringList& list)
    {
        std::vector<std::string> strings;
        for (const QString& item : list)
            strings.push_back(item.toStdString());
        return strings;
    }

    std::string language_;
    QList<QTranslator*> translators_;
};

}  // namespace quorl::test_support
