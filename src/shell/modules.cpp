#include "shell/modules.h"

#include "htmltools/colouringactions.h"
#include "htmltools/tagtoolactions.h"
#include "shell/application.h"
#include "shell/menuentries.h"

void registerModuleActions(Application &app)
{
    registerEditingActions(app);
    registerWindowActions(app);
    registerMenuEntryActions(app);
    registerColouringActions(app.env(), app.colourRunner());
    registerTagToolActions(app.env());
    installShellPanels(app);
}
