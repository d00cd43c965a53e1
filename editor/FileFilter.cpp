/*
 * Turns each choice of the list into one Qt filter string, in the list's order: the description
 * Text with the patterns *.a and *.b gives "Text (*.a *.b)".
 */
#include "FileFilter.h"

QStringList qtNameFilters(const QString& filterList)
{
    const std::string list = filterList.toStdString();
    QStringList filters;
    for (const quorl::messages::FilterChoice& choice : quorl::messages::filterChoices(list)) {
        QStringList patterns;
        for (const std::string_view pattern : choice.patterns)
            patterns << (pattern == "*.*" ? QStringLiteral("*") : qtFilterList(pattern));
        filters << qtFilterList(choice.description) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}
