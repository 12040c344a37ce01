#include "wizards/wholepagewizards.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "platform/dialogrunner.h"
#include "wizards/documentwizard.h"
#include "wizards/framewizard.h"
#include "wizards/homepagewizard.h"
#include "wizards/newdocumentsetup.h"
#include "dialogs/wizardservices.h"

namespace wholepagewizards {

void runFrameWizard(ActionEnv &env)
{
    FrameWizard dialog(env, env.documents.dialogParent());
    // Closing without OK or Cancel (a batch run without an answer) is a cancel.
    env.state.wizardResult = QString::fromUtf8(wizardservices::FrameCancelled);
    env.dialogs.run(dialog);
}

void runHomePageWizard(ActionEnv &env)
{
    HomePageWizard dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
}

void runDocumentWizard(ActionEnv &env)
{
    env.state.wizardResult = QString::fromUtf8(wizardservices::NoResult);
    EditorPane *pane = env.documents.currentPane();
    if (!pane)
        return;
    DocumentWizard dialog(env, pane, env.documents.dialogParent());
    env.dialogs.run(dialog);
}

std::optional<NewDocumentPage> runNewDocumentSetup(ActionEnv &env)
{
    NewDocumentSetup dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
    return dialog.page();
}

}  // namespace wholepagewizards
