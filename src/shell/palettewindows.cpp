// The palette windows that live inside the shell: the custom tags pull-down
// under its toolbar button and the floating toolbox owned by the main window.
#include "palettes/customtagspulldown.h"
#include "palettes/floatingtoolbox.h"
#include "shell/application.h"
#include "shell/mainwindow.h"
#include "shell/modules.h"
#include "shell/toolbar.h"

void installPaletteWindows(Application &app)
{
    ActionEnv &env = app.env();
    if (Toolbar *toolbar = app.mainWindow() ? app.mainWindow()->toolbar() : nullptr)
        toolbar->setCustomTagsPaletteOpener([&env](const QPoint &pos) { openCustomTagsPulldown(env, pos); });
    if (MainWindow *main = app.mainWindow())
        main->setFloatingToolbox(new FloatingToolbox(env, main));
}
