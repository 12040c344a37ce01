#include "shell/application.h"
#include "shell/documentbar.h"
#include "shell/mainwindow.h"
#include "shell/modules.h"
#include "shell/sidebar.h"
#include "shell/statuspanels.h"
#include "shell/toolbar.h"

void installShellPanels(Application &app)
{
    MainWindow *main = app.mainWindow();
    if (!main)
        return;
    main->setPanelContent(MainWindow::Panel::Toolbar, new Toolbar(app));
    main->setPanelContent(MainWindow::Panel::DocumentBar, new DocumentBar(app));
    main->setPanelContent(MainWindow::Panel::SideBar, new SideBar(app));
    new StatusPanels(app, main);
}
