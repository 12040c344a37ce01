#pragma once

#include "wizards/newdocumentgenerator.h"

#include <QString>
#include <optional>

struct ActionEnv;

/// The wizards that make or rewrite a whole page. Each answers with its page,
/// nothing when cancelled; the command's step after the dialog writes
/// wizardResult and opens the new document.
namespace wholepagewizards {

/// WIZARD}FRAME: the frameset page.
std::optional<QString> runFrameWizard(ActionEnv &env);
/// WIZARD}HOME: the page built from a template.
std::optional<QString> runHomePageWizard(ActionEnv &env);
/// WIZARD}DOCUMENT: rewrites the active document itself and answers with its
/// new text; nothing without a document.
std::optional<QString> runDocumentWizard(ActionEnv &env);
/// NEWSETUP: the skeleton of a new page and where its caret goes, nothing when cancelled.
std::optional<NewDocumentPage> runNewDocumentSetup(ActionEnv &env);

}  // namespace wholepagewizards
