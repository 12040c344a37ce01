/*
 * Routes a WIZARD sub-command name to its dialog and registers the colour-editing action. The page
 * wizards get the first chance at a name, and the other known names open their dialog modally
 * here. A name that nothing takes leaves a cancel marker in wizardResult, so a later step finds no
 * stale answer. These dialogs run only for what they do while open, because runModal drops their
 * result.
 */
#include "wizards/wizardactions.h"
#include "wizards/wholepagewizards.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "htmltools/colourcodedialog.h"
#include "platform/dialogrunner.h"
#include "wizards/anchordialog.h"
#include "wizards/basedialog.h"
#include "wizards/linkwizard.h"
#include "wizards/pagewizards.h"
#include "dialogs/urlwizard.h"
#include "dialogs/wizardservices.h"

namespace wizardactions {

namespace {
// Builds the dialog on the stack and runs it modally; any answer the dialog holds is discarded
// with it when the call returns.
template <typename Dialog> void runModal(ActionEnv &env)
{
    Dialog dialog(env, env.documents.dialogParent());
    env.dialogs.run(dialog);
}
}  // namespace

void registerWizardServiceActions(ActionEnv &env)
{
    // The action captures env by reference, so env has to outlive the dispatcher's action table.
    env.dispatcher.setAction(QString::fromLatin1(kw::Editcolour),
                             [&env](CommandContext &) { ColourCodeDialog::editSelectedColour(env); });
}

void runWizard(ActionEnv &env, const QString &wizard)
{
    // A true answer means the page wizards handled the name, and nothing else is tried.
    if (pagewizards::runWizard(env, wizard))
        return;
    if (wizard == QLatin1String("LINK"))
        return runModal<LinkWizard>(env);
    if (wizard == QLatin1String("URL")) {
        // Opened on its own, the URL wizard starts without a result like the others.
        env.state.wizardResult = wizardservices::marker(wizardservices::NoResult);
        return runModal<UrlWizard>(env);
    }
    if (wizard == QLatin1String("FRAME"))
        return wholepagewizards::runFrameWizard(env);
    if (wizard == QLatin1String("HOME"))
        return wholepagewizards::runHomePageWizard(env);
    if (wizard == QLatin1String("DOCUMENT"))
        return wholepagewizards::runDocumentWizard(env);
    env.state.wizardResult = wizardservices::marker(wizard == QLatin1String("FRAME") ? wizardservices::FrameCancelled
                                                                                    : wizardservices::NoResult);
}

void showBaseDialog(ActionEnv &env)
{
    // A close box leaves no stale result behind to insert.
    env.state.wizardResult = wizardservices::marker(wizardservices::NoResult);
    runModal<BaseDialog>(env);
}

void showAnchorDialog(ActionEnv &env) { runModal<AnchorDialog>(env); }

}  // namespace wizardactions
