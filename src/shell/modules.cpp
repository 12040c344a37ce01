#include "shell/modules.h"

#include "shell/application.h"
#include "shell/helpwindow.h"
#include "web/urlactions.h"
#include "wizards/wizardactions.h"
#include "wizards/wizardhelp.h"

void registerModuleActions(Application &app)
{
    registerEditingActions(app);
    registerWindowActions(app);
    registerColouringActions(app);
    registerTagToolActions(app);
    wizardactions::registerWizardServiceActions(app.env());
    urlactions::registerUrlActions(app.env());
    wizardhelp::setOpener([&app](int context) { return help::showContext(app, context); });
    installShellPanels(app);
}
