/*
 * Opens the whole-page wizards as modal dialogs parented on the documents' dialog parent and run
 * through env.dialogs, then hands back each dialog's typed result unchanged. Writing wizardResult
 * and opening the new document are left to the caller. Only the document wizard depends on an open
 * pane.
 */
#include "wizards/wholepagewizards.h"

#include "command/actionenv.h"
#include "platform/dialogrunner.h"
#include "wizards/documentwizard.h"
#include "wizards/framewizard.h"
#include "wizards/homepagewizard.h"
#include "wizards/newdocumentsetup.h"

namespace wholepagewizards {

std::optional<QString> runFrameWizard(ActionEnv &env)
{
    FrameWizard dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
    return dialog.result();
}

std::optional<QString> runHomePageWizard(ActionEnv &env)
{
    HomePageWizard dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
    return dialog.result();
}

std::optional<QString> runDocumentWizard(ActionEnv &env)
{
    // Without a current pane no dialog opens, and the caller gets the same empty answer as a
    // cancel.
    EditorPane *pane = env.documents.currentPane();
    if (!pane)
        return std::nullopt;
    DocumentWizard dialog(env, pane, env.documents.dialogParent());
    env.dialogs.run(dialog);
    return dialog.result();
}

std::optional<NewDocumentPage> runNewDocumentSetup(ActionEnv &env)
{
    NewDocumentSetup dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
    return dialog.page();
}

}  // namespace wholepagewizards
