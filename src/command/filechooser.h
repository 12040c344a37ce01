#pragma once

#include <QString>
#include <optional>

struct ActionEnv;

/// The open-file dialog of the macro and command tools: starts in \a folder
/// (made the current folder first) with \a filterText in the "description|pattern|..."
/// form; the chosen full path, or nothing when the user cancels.
std::optional<QString> chooseFileToOpen(ActionEnv &env, const QString &title, const QString &folder,
                                        const QString &filterText);
