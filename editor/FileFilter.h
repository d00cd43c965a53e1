#pragma once

#include <QStringList>

// The filters of the file dialogs, as "description|pattern|description|pattern...". The HTML
// description names "*.html" twice while its pattern takes "*.htm" too: the text users know,
// kept on purpose.
inline const QString kTextFileFilter = QStringLiteral("テキストファイル(*.txt)|*.txt|すべてのファイル(*.*)|*.*");
inline const QString kHtmlFileFilter = QStringLiteral("HTMLファイル(*.html;*.html)|*.html;*.htm|すべてのファイル(*.*)|*.*");

// Qt's name filters for `filterList`: each description followed by its patterns in
// parentheses, where Qt reads them ("*.a;*.b" becomes "*.a *.b", and "*.*", which means
// every file, becomes "*" so that names without a dot show too). Shown with
// QFileDialog::HideNameFilterDetails, the user sees each description as it stands.
QStringList qtNameFilters(const QString& filterList);
