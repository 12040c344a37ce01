#pragma once

#include <QString>

struct ActionEnv;

/// The dispatcher's steps into the wizards of this folder, and their actions.
namespace wizardactions {

/// EDITCOLOUR (Edit Selected Colour).
void registerWizardServiceActions(ActionEnv &env);

/// The wizard named by a WIZARD sub-command (upper case); wizards not built
/// yet leave their cancel marker.
void runWizard(ActionEnv &env, const QString &wizard);
/// ASK}BASE: the base dialog.
void showBaseDialog(ActionEnv &env);
/// ANCHOR?: the anchor dialog (the caller has put its marker in wizardResult).
void showAnchorDialog(ActionEnv &env);

}  // namespace wizardactions
