#include "shell/modules.h"

#include "document/optionsdialog.h"
#include "htmltools/importactions.h"
#include "palettes/paletteactions.h"
#include "shell/application.h"

void registerModuleActions(Application &app)
{
    registerEditingActions(app);
    registerWindowActions(app);
    registerColouringActions(app);
    registerTagToolActions(app);
    registerImportActions(app.env());
    registerPaletteActions(app.env());
    registerOptionsActions(app.env());
    installShellPanels(app);
    installPaletteWindows(app);
}
