#include "shell/application.h"
#include "shell/dialogsteps.h"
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
    // The Macro button opens the same macro dialog as the Tools menu.
    toolbar->setMacroDialogOpener([&app] { dialogsteps::showMacroDialog(app); });
    QObject::connect(main, &MainWindow::toolbarLevelChanged, toolbar, [toolbar](int level) { toolbar->setLevel(level); });
    QObject::connect(main, &MainWindow::hoverInformationAllowed, toolbar, &Toolbar::setHoverInfoEnabled);
    QObject::connect(main, &MainWindow::customButtonsChanged, toolbar, &Toolbar::refreshCustomButtonIcons);
    QObject::connect(main, &MainWindow::sideBarRefreshRequested, main, [&app] { refreshSideBar(app); });
    main->setPanelContent(MainWindow::Panel::DocumentBar, new DocumentBar(app));
    main->setPanelContent(MainWindow::Panel::SideBar, new SideBar(app));
    new StatusPanels(app, main);
}
