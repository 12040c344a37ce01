#include "shell/modules.h"

#include "command/commanddialog.h"
#include "shell/application.h"
#include "shell/custombuttons.h"

void registerModuleActions(Application &app)
{
    registerEditingActions(app);
    registerWindowActions(app);
    registerColouringActions(app);
    registerTagToolActions(app);
    installShellPanels(app);
    registerCommandLineActions(app.env());
    registerMacroActions(app);
}
