#pragma once

#include <QStringList>

/// The headless entry: vornic-html --batch MACRO [FILE ...]
namespace batchmode {

constexpr const char *Usage = "usage: vornic-html --batch [--print-to PDF] MACRO [FILE ...]";
/// Every print job of the run goes to this PDF file (numbered from the second job on).
constexpr const char *PrintToOption = "--print-to";

/// Runs the macro over the files. Returns 0 when every line ran, 1 when the
/// macro runner reported a line, 2 when the macro cannot be read or the
/// arguments are wrong. Needs a QApplication.
int run(const QStringList &arguments);

}  // namespace batchmode
