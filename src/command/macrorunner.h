#pragma once

#include <QString>
#include <QStringList>

struct ActionEnv;

/// Runs macro files: command strings, one per line, through RunCommand.
namespace macrorunner {

constexpr const char *NoMacroSelected = "No Macros Selected";
constexpr const char *CannotOpenMacro = "Can't open macro : ";
/// How often pending window events run while a macro runs (at most).
constexpr int EventIntervalMs = 5;

/// The line-error message for line k (0-based) with its text.
QString lineErrorText(int k, const QString &line);

/// Outcome of one run.
struct Result {
    bool opened = false;
    int failedLines = 0;
};

/// RunMacro: runs the file at \a path line by line.
Result run(ActionEnv &env, const QString &path);

}  // namespace macrorunner
