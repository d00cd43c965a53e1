#pragma once

#include <QStringList>

#include "messages/DialogFilters.h"

// The file dialogs' filter lists (messages/DialogFilters.h) as Qt strings.
inline const QString kTextFileFilter =
    QString::fromUtf8(quorl::messages::kTextFileFilter.data(), static_cast<qsizetype>(quorl::messages::kTextFileFilter.size()));
inline const QString kHtmlFileFilter =
    QString::fromUtf8(quorl::messages::kHtmlFileFilter.data(), static_cast<qsizetype>(quorl::messages::kHtmlFileFilter.size()));

// Qt's name filters for `filterList`: each description followed by its patterns in
// parentheses, where Qt reads them ("*.a;*.b" becomes "*.a *.b", and "*.*", which means
// every file, becomes "*" so that names without a dot show too). Shown with
// QFileDialog::HideNameFilterDetails, the user sees each description as it stands.
QStringList qtNameFilters(const QString& filterList);
