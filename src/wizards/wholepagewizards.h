#pragma once

#include "wizards/newdocumentgenerator.h"

#include <optional>

struct ActionEnv;

/// The wizards that make or rewrite a whole page. The frame, home page and
/// document wizards leave their result (or cancel marker) in wizardResult; the
/// new-document setup answers with its page. The command's step after the
/// dialog opens the new document.
namespace wholepagewizards {

/// WIZARD}FRAME: the frameset page.
void runFrameWizard(ActionEnv &env);
/// WIZARD}HOME: the page built from a template.
void runHomePageWizard(ActionEnv &env);
/// WIZARD}DOCUMENT: rewrites the active document itself.
void runDocumentWizard(ActionEnv &env);
/// NEWSETUP: the skeleton of a new page and where its caret goes, nothing when cancelled.
std::optional<NewDocumentPage> runNewDocumentSetup(ActionEnv &env);

}  // namespace wholepagewizards
