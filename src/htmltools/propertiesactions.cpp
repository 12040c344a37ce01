// The STATS command: the properties of the active document.
#include "command/actionenv.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "htmltools/propertiesactions.h"
#include "htmltools/propertiesdialog.h"
#include "platform/dialogrunner.h"

void registerPropertiesActions(ActionEnv &env)
{
    ActionEnv *e = &env;
    // The action keeps a pointer to the environment, so the environment must outlive the
    // dispatcher's actions.
    env.dispatcher.setAction(QLatin1String(kw::Stats), [e](CommandContext &) {
        DocumentWindow *doc = e->documents.activeDocument();
        EditorPane *pane = e->documents.currentPane();
        // Without both an active document and a current pane, the command does nothing.
        if (!doc || !pane)
            return;
        PropertiesDialog dialog(*e, doc->caption(), pane->text(), e->documents.dialogParent());
        e->dialogs.run(dialog);
    });
}
