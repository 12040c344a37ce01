#pragma once

#include <QStringList>

/// The headless entry: vornic-html --batch MACRO [--answers ANSWERS] [FILE ...]
namespace batchmode {

constexpr const char *Usage = "usage: vornic-html --batch MACRO [--answers ANSWERS] [--print-to PDF] [FILE ...]";
/// Every print job of the run goes to this PDF file (numbered from the second job on).
constexpr const char *PrintToOption = "--print-to";

/// Starts as the editor does (without its windows), then runs the macro over
/// the files. Dialogs, message boxes and input boxes are answered from the
/// answers file when one is given (cancelled or given their default otherwise).
/// Returns 0 when every line ran and every answer fitted, 1 when the macro
/// runner reported a line, an answer went wrong, a file did not open or a
/// failure was shown, 2 when the macro or the answers file cannot be read or
/// the arguments are wrong. Needs a QApplication.
int run(const QStringList &arguments);

/// vornic-html --check FILE...: opens each file and runs CHECKPAGE on it, which
/// prints its problems to standard output. Returns 0 when no file has a markup
/// error or a broken link, 1 when one has or a file cannot be opened, 2 without
/// files. Needs a QApplication.
int check(const QStringList &files);
constexpr const char *CheckUsage = "usage: vornic-html --check FILE...";

}  // namespace batchmode
