#include "shell/modules.h"

#include "document/diskcheck.h"
#include "document/journal.h"
#include "shell/application.h"

void registerModuleActions(Application &app)
{
    registerEditingActions(app);
    registerWindowActions(app);
    registerColouringActions(app);
    registerTagToolActions(app);
    installShellPanels(app);
    diskcheck::install(app.env());
    journal::install(app.env());
}
