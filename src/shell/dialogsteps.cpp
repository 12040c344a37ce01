/*
 * Adapts the dispatcher's dialog calls to the modules that own each dialog. Each function takes
 * the Application and hands its env() to a wizard, colour, time-and-date, search or browser entry
 * point. Where the callee returns something, the result is passed back unchanged. Text results
 * travel through wizardResult rather than return values, so a caller reads wizardResult after the
 * call returns.
 */
#include "shell/dialogsteps.h"

#include "command/appstate.h"
#include "search/searchactions.h"
#include "htmltools/colourcodedialog.h"
#include "htmltools/timedatedialog.h"
#include "shell/application.h"
#include "shell/custombuttons.h"
#include "web/browseractions.h"
#include "wizards/pagewizards.h"
#include "wizards/wholepagewizards.h"
#include "wizards/wizardactions.h"

namespace dialogsteps {

// The int returned is the caret position the setup chose; the page text itself is left in
// wizardResult.
int showNewDocumentSetup(Application &app) { return wholepagewizards::runNewDocumentSetup(app.env()); }

void showTimeDateDialog(Application &app) { TimeDateDialog::run(app.env()); }

// The three components go in as one brace-initialised colour for the dialog to start at; no range
// check is made here.
void showColourCodeDialog(Application &app, int red, int green, int blue)
{
    ColourCodeDialog::run(app.env(), {red, green, blue});
}

void showEmbedDialog(Application &app) { pagewizards::runEmbedDialog(app.env()); }

void showBaseDialog(Application &app) { wizardactions::showBaseDialog(app.env()); }

void showAnchorDialog(Application &app) { wizardactions::showAnchorDialog(app.env()); }

void runWizard(Application &app, const QString &wizard) { wizardactions::runWizard(app.env(), wizard); }

// Unlike its neighbours, this goes through openMacroDialog with the Application itself, not its
// env().
void showMacroDialog(Application &app) { openMacroDialog(app); }

void showReplaceDialog(Application &app) { searchactions::showReplaceDialog(app.env()); }

void editSelectedColour(Application &app) { ColourCodeDialog::editSelectedColour(app.env()); }

void previewInBrowser(Application &app) { browsers::previewInBrowser(app.env()); }

void showBrowserList(Application &app) { browsers::editBrowserList(app.env()); }

// False means no default browsers are set, so the caller keeps its current browser choice.
bool useDefaultBrowsers(Application &app) { return browsers::useDefaultBrowsers(app.env()); }

}  // namespace dialogsteps
