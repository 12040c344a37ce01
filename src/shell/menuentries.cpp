#include "shell/menuentries.h"

#include "command/keywords.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "htmltools/colourrunner.h"
#include "shell/application.h"
#include "shell/dialogsteps.h"

#include <QTabWidget>

namespace menuentries {

void colourText(Application &app)
{
    if (app.state().settings.smartColour)
        app.colourRunner().smartColour();
    else
        app.runCommand(QString::fromLatin1(kw::Coltext));
}

void redo(Application &app)
{
    if (EditorPane *pane = app.focusedPane())
        pane->redo();
}

void toolbarLevel(Application &app, int level)
{
    app.runCommand(QString::fromLatin1(kw::Toolbars) + u'}' + QString::number(level));
}

}  // namespace menuentries

void registerMenuEntryActions(Application &app)
{
    Dispatcher &d = app.dispatcher();
    d.setAction(kw::Replace, [&app](CommandContext &) { dialogsteps::showReplaceDialog(app); });
    d.setAction(kw::MacrosAsk, [&app](CommandContext &) { dialogsteps::showMacroDialog(app); });
    d.setAction(kw::Editcolour, [&app](CommandContext &) { dialogsteps::editSelectedColour(app); });
}
