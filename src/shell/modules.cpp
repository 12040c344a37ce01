#include "shell/modules.h"

#include "htmltools/colouringactions.h"
#include "htmltools/tagtoolactions.h"
#include "shell/application.h"

void registerModuleActions(Application &app)
{
    registerEditingActions(app);
    registerWindowActions(app);
    registerColouringActions(app.env(), app.colourRunner());
    registerTagToolActions(app.env());
    installShellPanels(app);
}
