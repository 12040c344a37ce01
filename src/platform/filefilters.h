#pragma once

#include <QString>
#include <QStringList>

/// Name filters for the file dialogs, built from the system's filter texts
/// ("description|patterns|description|patterns...", patterns such as
/// "*.htm;*.html" or "*.*").
namespace filefilters {

/// The name filter for \a description and its \a patterns. The dialog filters
/// by the last parenthesised group, written as the dialog reads it ("*.htm
/// *.html"; "*.*" is every file, "*"). A dialog with
/// QFileDialog::HideNameFilterDetails shows what stands before that group: the
/// description as it is when it already names its patterns ("PC HTML
/// (*.htm)"), else the description followed by its patterns.
QString nameFilter(const QString &description, const QString &patterns);

/// The name filters of a whole filter text, in its order; a description
/// without patterns at the end is left out.
QStringList nameFilters(const QString &filterText);

}  // namespace filefilters
