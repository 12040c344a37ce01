/*
 * Registers every module's dispatcher actions and builds the shell's windows in one fixed
 * sequence. Most modules take only the action environment, and the shell parts take the whole
 * application. Some calls depend on ones earlier in the list.
 */
#include "shell/modules.h"

#include "command/commanddialog.h"
#include "command/macrodialog.h"
#include "command/popupaction.h"
#include "document/diskcheck.h"
#include "document/editingactions.h"
#include "document/journal.h"
#include "options/optionsdialog.h"
#include "options/setupstore.h"
#include "output/printing.h"
#include "output/quickview.h"
#include "search/searchactions.h"
#include "findinfiles/findinfilesactions.h"
#include "htmltools/colouringactions.h"
#include "htmltools/editingaids.h"
#include "htmltools/importactions.h"
#include "htmltools/pickeractions.h"
#include "htmltools/propertiesactions.h"
#include "htmltools/tagtoolactions.h"
#include "pagecheck/checkpageactions.h"
#include "palettes/paletteactions.h"
#include "shell/application.h"
#include "shell/commandlinepanel.h"
#include "shell/mainwindow.h"
#include "options/folderchooser.h"
#include "shell/productinfo.h"
#include "web/browseractions.h"
#include "web/urlactions.h"
#include "wizards/wizardtable.h"

void registerModuleActions(Application &app)
{
    registerEditingActions(app.env());
    registerWindowActions(app);
    registerColouringActions(app.env(), app.colourRunner());
    editingaids::install(app.env());
    registerTagToolActions(app.env());
    registerPickerActions(app.env());
    wizardtable::registerWizardActions(app.env());
    urlactions::registerUrlActions(app.env());
    registerSearchActions(app.env());
    registerPrintActions(app.env());
    registerPropertiesActions(app.env());
    registerImportActions(app.env());
    registerPaletteActions(app.env());
    registerOptionsActions(app.env());
    setupstore::registerActions(app.env());
    // The panels come before installPaletteWindows, which hands the custom tags opener to the
    // toolbar made here; without that toolbar the opener is skipped.
    installShellPanels(app);
    installPaletteWindows(app);
    registerCommandLineActions(app.env());
    registerMacroDialogActions(app.env());
    registerPopupAction(app.env());
    // Without a main window no command line panel is made. Otherwise the main window's panel takes
    // ownership of it.
    if (MainWindow *main = app.mainWindow())
        main->setPanelContent(MainWindow::Panel::CommandLine, new CommandLinePanel(app.env()));
    browsers::registerBrowserActions(app.env());
    quickview::registerQuickViewActions(app.env(), QUrl(QString::fromLatin1(productinfo::HomePageAddress)));
    diskcheck::install(app.env());
    journal::install(app.env());
    // The folder callback captures app by reference, so it is valid only while the application
    // lives. A cancelled choice yields an empty string through value_or.
    findinfiles::registerActions(app.env(), [&app](const QString &start) {
        return chooseFolder(app.env(), start).value_or(QString());
    });
    pagecheck::registerCheckPageActions(app.env());
    // The Problems panel looks up the document bar's dock by object name. If that dock is missing,
    // only the split is skipped and the panel is still made, hidden.
    installPageCheckPanel(app);
}
