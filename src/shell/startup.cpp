#include "shell/startup.h"

#include "document/documentfiles.h"
#include "document/settings.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

namespace startup {

void run(Application &app, const QString &argument)
{
    AppState &state = app.state();
    app.runCommand(QStringLiteral("LOADSETUP"));
    state.settings.defaultExtension = settingsfile::normaliseExtension(state.settings.defaultExtension);
    state.documentFolder = state.settings.htmlHome;
    state.commandHistory.clear();
    if (state.settings.maximizeEditorOnStartup)
        app.mainWindow()->showMaximized();
    else
        app.mainWindow()->show();
    app.files().refreshRecentMenus();
    if (!argument.isEmpty())
        app.runCommand(QStringLiteral("OPEN}") + argument);
    else
        app.runCommand(QStringLiteral("NEWPAD"));
    if (state.settings.maximizePadOnStartup)
        app.runCommand(QStringLiteral("WINDOWMAX"));
}

}  // namespace startup
