#pragma once

#include "htmltools/importfilters.h"

#include <QString>
#include <QStringList>

struct ActionEnv;

/// The rich-text and plain-text imports (IMPORT}RICHTEXT, IMPORT}TEXT).
namespace importfiles {

constexpr const char *RichTextTitle = "Import a Rich Text File";
constexpr const char *TextTitle = "Insert Text File";
constexpr const char *TooLarge = "The file is too large to open.";
constexpr const char *CannotOpen = "Can't open file: ";
constexpr const char *NotText = "The file is not a text file and was not opened: ";

/// IMPORT}RICHTEXT: a chosen rich-text file, converted, replaces the selection
/// of the current pane and stays selected.
void importRichText(ActionEnv &env);
/// IMPORT}TEXT: a chosen text file, in a PRE block, replaces the selection of
/// the current pane and stays selected.
void importText(ActionEnv &env);

}  // namespace importfiles

/// Registers the IMPORT command.
void registerImportActions(ActionEnv &env);
