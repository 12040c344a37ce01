#pragma once

struct ActionEnv;

/// ShowWizardHelp: the help topic of a context number.
namespace wizardhelp {

/// Opens the topic of \a context in the help window, which says "No Help File
/// Found!" itself when the topic cannot be shown.
void show(ActionEnv &env, int context);

}  // namespace wizardhelp
