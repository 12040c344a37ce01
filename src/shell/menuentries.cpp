/*
 * Each entry either runs a command-language keyword through the application or acts on the focused
 * pane, so every caller gets the same behaviour.
 */
#include "shell/menuentries.h"

#include "command/keywords.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "htmltools/colourrunner.h"
#include "shell/application.h"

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
    // Builds the keyword, a closing brace and the level; level 2 gives the Toolbars keyword
    // followed by "}2".
    app.runCommand(QString::fromLatin1(kw::Toolbars) + u'}' + QString::number(level));
}

}  // namespace menuentries
