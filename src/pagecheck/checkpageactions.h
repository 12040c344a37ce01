#pragma once

struct ActionEnv;
class PageCheckRunner;
class QDockWidget;
class QMainWindow;
class QMdiArea;

/// The page check's place in the application: the CHECKPAGE command, the
/// Problems panel and the "Check Page" page of the Options dialog.
namespace pagecheck {

/// The application's page check runner (made by registerCheckPageActions).
PageCheckRunner &runner(ActionEnv &env);

/// Registers CHECKPAGE and the Options page. CHECKPAGE checks the active
/// document in a worker thread and shows the result in the Problems panel; in
/// a batch run it checks at once and prints each problem to standard output
/// as "FILE:LINE:COLUMN: severity: message".
void registerCheckPageActions(ActionEnv &env);

/// The Problems panel as a dock of \a main (hidden until the first check),
/// following the active document of \a documents. Returns its dock.
QDockWidget *installProblemsPanel(ActionEnv &env, QMainWindow &main, QMdiArea &documents);

/// Whether a CHECKPAGE of this batch run found a markup error or a broken link.
bool batchFailed(ActionEnv &env);

}  // namespace pagecheck
