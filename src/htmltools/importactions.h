#pragma once

#include <QString>
#include <QStringList>

struct ActionEnv;

/// The rich-text and plain-text imports (IMPORT}RICHTEXT, IMPORT}TEXT).
namespace importfiles {

constexpr const char *RichTextTitle = "Import a Rich Text File";
constexpr const char *RichTextFilter =
    "Rich Text Format (*.rtf)|*.rtf|Text (*.txt)|*.txt|All Files (*.*)|*.*";
constexpr const char *TextTitle = "Insert Text File";
constexpr const char *TooLarge = "The file is too large to open.";
constexpr const char *CannotOpen = "Can't open file: ";
constexpr const char *NotText = "The file is not a text file and was not opened: ";

/// The text import's filter, with the default extension as its second entry.
QString textFilter(const QString &defaultExtension);

/// A "Description|pattern|..." filter as the file dialog's name filters
/// ("Description (pattern pattern)").
QStringList nameFilters(const QString &filter);

/// IMPORT}RICHTEXT: a chosen rich-text file, converted, replaces the selection
/// of the current pane and stays selected.
void importRichText(ActionEnv &env);
/// IMPORT}TEXT: a chosen text file, in a PRE block, replaces the selection of
/// the current pane and stays selected.
void importText(ActionEnv &env);

}  // namespace importfiles

/// Registers the IMPORT command.
void registerImportActions(ActionEnv &env);
