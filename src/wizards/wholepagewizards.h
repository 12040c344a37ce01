#pragma once

struct ActionEnv;

/// The wizards that make or rewrite a whole page. Each runs its dialog and
/// leaves its result (or cancel marker) in wizardResult; the dispatcher's
/// step after the dialog opens the new document.
namespace wholepagewizards {

/// WIZARD}FRAME: the frameset page.
void runFrameWizard(ActionEnv &env);
/// WIZARD}HOME: the page built from a template.
void runHomePageWizard(ActionEnv &env);
/// WIZARD}DOCUMENT: rewrites the active document itself.
void runDocumentWizard(ActionEnv &env);
/// NEWSETUP: the skeleton of a new page; returns where its caret goes.
int runNewDocumentSetup(ActionEnv &env);

}  // namespace wholepagewizards
