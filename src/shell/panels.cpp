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
    auto *toolbar = new Toolbar(app);
    main->setPanelContent(MainWindow::Panel::Toolbar, toolbar);
    QObject::connect(main, &MainWindow::toolbarLevelChanged, toolbar, [toolbar](int level) { toolbar->setLevel(level); });
    QObject::connect(main, &MainWindow::hoverInformationAllowed, toolbar, &Toolbar::setHoverInfoEnabled);
    QObject::connect(main, &MainWindow::sideBarRefreshRequested, main, [&app] { refreshSideBar(app); });
    main->setPanelContent(MainWindow::Panel::DocumentBar, new DocumentBar(app));
    main->setPanelContent(MainWindow::Panel::SideBar, new SideBar(app));
    new StatusPanels(app, main);
}
