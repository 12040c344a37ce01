#pragma once

#include <functional>

struct ActionEnv;

/// ShowWizardHelp: the help topic of a context number.
namespace wizardhelp {

constexpr const char *NotFound = "No Help File Found!";
constexpr const char *NotFoundTitle = "STOP!";

/// Opens the help topic of a context number; false when it cannot be shown
/// (after telling the user).
using Opener = std::function<bool(int context)>;

/// The help viewer to use, installed once by the main window's side.
void setOpener(Opener opener);

/// Opens the topic of \a context; "No Help File Found!" when there is no viewer or no topic.
void show(ActionEnv &env, int context);

}  // namespace wizardhelp
