/*
 * Ties the page check into the application. One PageCheckRunner per application lives in a
 * PageCheckState part and is made on the first call to runner. registerCheckPageActions binds
 * CHECKPAGE and adds the Options page. Interactive runs check in the background through
 * checkActive. Batch runs check at once, print each problem and record any failure for
 * batchFailed. installProblemsPanel adds the hidden dock, attaches its panel to the runner and
 * keeps it on the current document.
 */
#include "pagecheck/checkpageactions.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "document/documentwindow.h"
#include "options/optionsdialog.h"
#include "pagecheck/checkoptionspage.h"
#include "pagecheck/pagecheckrunner.h"
#include "pagecheck/problemspanel.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <cstdio>
#include <memory>

namespace pagecheck {

namespace {
/// What the page check keeps for the whole application.
struct PageCheckState {
    std::unique_ptr<PageCheckRunner> runner;
    bool batchFailed = false;
};

void printProblems(const QString &file, const CheckResult &result)
{
    // One line per problem, in the local 8-bit encoding. The flush makes output appear before the
    // run goes on.
    for (const Problem &p : result.problems)
        std::fprintf(stdout, "%s\n", compilerLine(file, p).toLocal8Bit().constData());
    std::fflush(stdout);
}
}  // namespace

PageCheckRunner &runner(ActionEnv &env)
{
    std::unique_ptr<PageCheckRunner> &r = env.state.part<PageCheckState>().runner;
    if (!r)
        r = std::make_unique<PageCheckRunner>(env);
    return *r;
}

void registerCheckPageActions(ActionEnv &env)
{
    // Makes the runner now rather than on the first command.
    runner(env);
    env.dispatcher.setAction(QString::fromLatin1(kw::Checkpage), [&env](CommandContext &) {
        if (!env.documents.isBatch()) {
            runner(env).checkActive();
            return;
        }
        DocumentWindow *window = env.documents.activeDocument();
        if (!window)
            return;
        const CheckResult result = runner(env).checkNow(*window);
        printProblems(window->caption(), result);
        // Once set, the flag stays set; a later clean check does not clear it.
        if (failsRun(result.summary))
            env.state.part<PageCheckState>().batchFailed = true;
    });
    env.state.part<OptionsPages>().entries.append(
        {QString::fromLatin1(CheckOptionsPage::Caption),
         [](ActionEnv &e, QWidget *parent) -> OptionsPage * { return new CheckOptionsPage(e.userStore, parent); }});
}

QDockWidget *installProblemsPanel(ActionEnv &env, QMainWindow &main, QMdiArea &documents)
{
    auto *dock = new QDockWidget(QObject::tr(ProblemsPanel::Caption), &main);
    dock->setObjectName(QStringLiteral("dockProblems"));
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                      | QDockWidget::DockWidgetFloatable);
    auto *panel = new ProblemsPanel(dock);
    dock->setWidget(panel);
    main.addDockWidget(Qt::BottomDockWidgetArea, dock, Qt::Vertical);
    dock->hide();
    PageCheckRunner &r = runner(env);
    // The runner reports to this panel and to the main window's status bar.
    r.attach(panel, main.statusBar(), &main);
    // The current window rather than the one activated: while the program is
    // in the background no window is active, but the panel keeps its page.
    QObject::connect(&documents, &QMdiArea::subWindowActivated, panel, [&r, &documents] {
        QMdiSubWindow *sub = documents.currentSubWindow();
        // The current sub-window can be null, or can hold something other than a DocumentWindow;
        // in both cases the runner follows nothing.
        r.follow(sub ? qobject_cast<DocumentWindow *>(sub->widget()) : nullptr);
    });
    return dock;
}

bool batchFailed(ActionEnv &env) { return env.state.part<PageCheckState>().batchFailed; }

}  // namespace pagecheck
