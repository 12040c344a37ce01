#pragma once

#include <QString>

class Application;

/// The dialogs that the dispatcher's steps open but that belong to other parts
/// of the program: the time and date, colour code, embedded-document, base and
/// anchor dialogs, the wizards, the new-document setup, the macro and replace
/// dialogs and the browser preview. Each is one function here; until its dialog
/// is written it opens nothing and leaves its cancel marker in wizardResult, so
/// the calling step takes the cancel path and the document stays unchanged.
namespace dialogsteps {

constexpr const char *WizardCancel = "<--``3234";
constexpr const char *FrameCancel = "JDJNSH182873£*";
constexpr const char *NewSetupCancel = "*£34543$&%";
constexpr const char *EmbedCancel = "$*&$%883";
constexpr const char *AnchorCancel = "$*&$%883";
constexpr const char *TimeDateCancel = "&^^&^&&^&&^";

/// The new-document setup dialog: leaves the page text in wizardResult (or its
/// cancel marker) and returns the caret position it chose.
int showNewDocumentSetup(Application &app);
/// The date and time dialog: the text to insert, or its cancel marker.
void showTimeDateDialog(Application &app);
/// The colour code dialog, starting at the colour red/green/blue.
void showColourCodeDialog(Application &app, int red, int green, int blue);
/// The embedded-document dialog.
void showEmbedDialog(Application &app);
/// The base dialog.
void showBaseDialog(Application &app);
/// The anchor dialog: the anchor name in upper case, or the marker left by the caller.
void showAnchorDialog(Application &app);
/// The wizard named by a WIZARD sub-command (upper case).
void runWizard(Application &app, const QString &wizard);
/// The macro dialog (Tools menu "Macro Scripts", start-up choice "Run A Macro").
void showMacroDialog(Application &app);
/// The Replace dialog (Edit menu, Ctrl+D).
void showReplaceDialog(Application &app);
/// Edits the colour code under the selection (Tools and pop-up menus).
void editSelectedColour(Application &app);

/// Browser preview of the active document in the chosen browsers.
void previewInBrowser(Application &app);
/// The browser list dialog, for editing the list only.
void showBrowserList(Application &app);
/// Whether default browsers have been chosen; copies them into the current choice when so.
bool useDefaultBrowsers(Application &app);

}  // namespace dialogsteps
