#pragma once

#include <QString>
#include <QStringList>

/// The file filters of the rich-text and plain-text imports. No widgets here.
namespace importfiles {

constexpr const char *RichTextFilter =
    "Rich Text Format (*.rtf)|*.rtf|Text (*.txt)|*.txt|All Files (*.*)|*.*";

/// The text import's filter, with the default extension as its second entry.
QString textFilter(const QString &defaultExtension);

/// A "Description|pattern|..." filter as the file dialog's name filters
/// ("Description (pattern pattern)").
QStringList nameFilters(const QString &filter);

}  // namespace importfiles
