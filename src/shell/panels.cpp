/*
 * Builds the toolbar, document bar, side bar and status panels and wires the main window's signals
 * to them. After this, level, hover and custom button changes reach the toolbar only through those
 * signals.
 */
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
    // Without a main window nothing is built, and toolbar() and sideBar() stay null.
    if (!main)
        return;
    auto *toolbar = new Toolbar(app);
    // The lambda takes only the level and drops the height argument of toolbarLevelChanged.
    QObject::connect(main, &MainWindow::toolbarLevelChanged, toolbar, [toolbar](int level) { toolbar->setLevel(level); });
    QObject::connect(main, &MainWindow::hoverInformationAllowed, toolbar, &Toolbar::setHoverInfoEnabled);
    QObject::connect(main, &MainWindow::customButtonsChanged, toolbar, &Toolbar::refreshCustomButtonIcons);
    QObject::connect(main, &MainWindow::sideBarRefreshRequested, main, [&app] { refreshSideBar(app); });
    main->setShellPanels(toolbar, new DocumentBar(app), new SideBar(app));
    new StatusPanels(app, main);
}
