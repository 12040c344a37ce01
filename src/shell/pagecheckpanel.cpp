// The Problems panel of the page check in the main window.
#include "pagecheck/checkpageactions.h"
#include "shell/application.h"
#include "shell/mainwindow.h"
#include "shell/modules.h"

#include <QDockWidget>

void installPageCheckPanel(Application &app)
{
    MainWindow *main = app.mainWindow();
    if (!main)
        return;
    QDockWidget *dock = pagecheck::installProblemsPanel(app.env(), *main, *main->mdiArea());
    // Right under the documents, above the document bar.
    if (auto *documentBar = main->findChild<QDockWidget *>(QStringLiteral("Picture2")))
        main->splitDockWidget(dock, documentBar, Qt::Vertical);
    dock->hide();
}
