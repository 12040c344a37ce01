#include "shell/modules.h"

#include "document/printing.h"
#include "document/searchactions.h"
#include "htmltools/propertiesactions.h"
#include "shell/application.h"

void registerModuleActions(Application &app)
{
    registerEditingActions(app);
    registerWindowActions(app);
    registerColouringActions(app);
    registerTagToolActions(app);
    registerSearchActions(app.env());
    registerPrintActions(app.env());
    registerPropertiesActions(app.env());
    installShellPanels(app);
}
