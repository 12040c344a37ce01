#include "shell/modules.h"

#include "document/quickview.h"
#include "shell/application.h"
#include "shell/productinfo.h"
#include "web/browseractions.h"

void registerModuleActions(Application &app)
{
    registerEditingActions(app);
    registerWindowActions(app);
    registerColouringActions(app);
    registerTagToolActions(app);
    installShellPanels(app);
    browsers::registerBrowserActions(app.env());
    quickview::registerQuickViewActions(app.env(), QUrl(QString::fromLatin1(productinfo::HomePageAddress)));
}
