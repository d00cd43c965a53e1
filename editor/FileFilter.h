#pragma once

#include <QStringList>
#include <string_view>

#include "messages/DialogFilters.h"

// A file dialog's filter list (messages/DialogFilters.h: kTextFileFilter, kHtmlFileFilter) as
// a Qt string.
inline QString qtFilterList(std::string_view filterList)
{
    return QString::fromUtf8(filterList.data(), static_cast<qsizetype>(filterList.size()));
}

// Qt's name filters for `filterList`: each description followed by its patterns in
// parentheses, where Qt reads them ("*.a;*.b" becomes "*.a *.b", and "*.*", which means
// every file, becomes "*" so that names without a dot show too). Shown with
// QFileDialog::HideNameFilterDetails, the user sees each description as it stands.
QStringList qtNameFilters(const QString& filterList);
