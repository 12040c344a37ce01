#pragma once

#include <QString>

/// The file filters of the rich-text and plain-text imports. No widgets here.
namespace importfiles {

constexpr const char *RichTextFilter =
    "Rich Text Format (*.rtf)|*.rtf|Text (*.txt)|*.txt|All Files (*.*)|*.*";

/// The text import's filter, with the default extension as its second entry.
QString textFilter(const QString &defaultExtension);

}  // namespace importfiles
