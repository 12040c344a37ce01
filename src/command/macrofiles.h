#pragma once

#include <QString>
#include <QStringList>

/// Macro files in the program folder: their names, the text the Macro Editor
/// shows and writes, and macros recorded from the command history.
namespace macrofiles {

constexpr const char *Extension = ".qms";
constexpr const char *NamePatterns = "*.qms;*.mcr;*.mac";

/// The file name for a new macro: \a answer with ".qms" appended unless its
/// last four characters are exactly ".qms" (case-sensitive).
QString newMacroName(const QString &answer);

/// Whether \a name names a file directly in the program folder (no folder part).
bool isPlainFileName(const QString &name);

/// The macro names of \a folder matching the macro patterns, sorted as a file list.
QStringList list(const QString &folder);

/// Macro file text as the editor shows it: lines split as the macro runner
/// splits them, joined by LF.
QString toEditorText(const QString &fileText);

/// The editor's text as the file stores it: every line break CR LF, and one
/// closing CR LF unless the text already ends with one.
QString toFileText(const QString &editorText);

/// Whether a history entry is worth recording: commands that only ask for
/// other commands (COMMAND?, MACROS?) or that run recorded commands again
/// (CUSTOM}n) are left out, as their inner commands are in the history too.
bool isRecordable(const QString &command);

/// A macro of the history entries \a commands: the recordable ones, each
/// followed by CR LF. Entries holding a line break cannot be one macro line;
/// they are left out and counted in \a skipped.
QString fromHistory(const QStringList &commands, int *skipped = nullptr);

/// Writes \a text to \a path atomically. On failure returns false and puts
/// the platform's description of the error into \a error.
bool write(const QString &path, const QString &text, QString *error);

/// Reads the whole file into \a text, decoded as the macro runner reads it
/// (see documentfile::decodeData); false when it cannot be read.
bool read(const QString &path, QString *text);

}  // namespace macrofiles
