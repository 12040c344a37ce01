#include "shell/dialogsteps.h"

#include "command/appstate.h"
#include "htmltools/colourcodedialog.h"
#include "htmltools/timedatedialog.h"
#include "shell/application.h"
#include "wizards/pagewizards.h"
#include "wizards/wizardactions.h"

namespace dialogsteps {

int showNewDocumentSetup(Application &app)
{
    // Until the setup dialog exists, New gives an empty page with the caret at its start.
    app.state().wizardResult.clear();
    return 0;
}

void showTimeDateDialog(Application &app) { TimeDateDialog::run(app.env()); }

void showColourCodeDialog(Application &app, int red, int green, int blue)
{
    ColourCodeDialog::run(app.env(), {red, green, blue});
}

void showEmbedDialog(Application &app) { pagewizards::runEmbedDialog(app.env()); }

void showBaseDialog(Application &app) { wizardactions::showBaseDialog(app.env()); }

void showAnchorDialog(Application &app) { wizardactions::showAnchorDialog(app.env()); }

void runWizard(Application &app, const QString &wizard) { wizardactions::runWizard(app.env(), wizard); }

void showMacroDialog(Application &) {}

void showReplaceDialog(Application &) {}

void editSelectedColour(Application &app) { ColourCodeDialog::editSelectedColour(app.env()); }

void previewInBrowser(Application &) {}

void showBrowserList(Application &) {}

bool useDefaultBrowsers(Application &) { return false; }

}  // namespace dialogsteps
