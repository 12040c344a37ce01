#include "shell/dialogsteps.h"

#include "command/appstate.h"
#include "shell/application.h"
#include "wizards/pagewizards.h"

namespace dialogsteps {

namespace {
void cancelWith(Application &app, const char *marker) { app.state().wizardResult = QString::fromUtf8(marker); }
}  // namespace

int showNewDocumentSetup(Application &app)
{
    // Until the setup dialog exists, New gives an empty page with the caret at its start.
    app.state().wizardResult.clear();
    return 0;
}

void showTimeDateDialog(Application &app) { cancelWith(app, TimeDateCancel); }

void showColourCodeDialog(Application &app, int, int, int) { cancelWith(app, WizardCancel); }

void showEmbedDialog(Application &app) { pagewizards::runEmbedDialog(app.env()); }

void showBaseDialog(Application &app) { cancelWith(app, WizardCancel); }

void showAnchorDialog(Application &) {}

void runWizard(Application &app, const QString &wizard)
{
    if (!pagewizards::runWizard(app.env(), wizard))
        cancelWith(app, wizard == QLatin1String("FRAME") ? FrameCancel : WizardCancel);
}

void showMacroDialog(Application &) {}

void showReplaceDialog(Application &) {}

void editSelectedColour(Application &) {}

void previewInBrowser(Application &) {}

void showBrowserList(Application &) {}

bool useDefaultBrowsers(Application &) { return false; }

}  // namespace dialogsteps
