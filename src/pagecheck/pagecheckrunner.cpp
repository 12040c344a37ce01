/*
 * Runs page checks for document windows on a background thread and keeps each window's latest
 * results for the problems panel. checkActive starts a Job on a new QThread. The Job is shared
 * between the thread and the runner, and its result is kept only if the job is still m_job when
 * its thread finishes, so a cancelled or replaced check leaves nothing behind. Each watched window
 * has an Entry with its problems, summary, speller and stale flag. An edit marks it stale, and
 * follow shows it in the panel. Panel actions edit the page, the word list or the settings, then
 * refresh.
 */
#include "pagecheck/pagecheckrunner.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/keywords.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "pagecheck/hunspellspeller.h"
#include "pagecheck/problemsmodel.h"
#include "pagecheck/problemspanel.h"
#include "pagecheck/tidychecker.h"
#include "platform/bottompanel.h"
#include "platform/userstore.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QProgressBar>
#include <QShortcut>
#include <QStatusBar>
#include <QThread>
#include <QToolButton>
#include <QTreeView>

using namespace pagecheck;

// Shared by the runner and the check thread. progress is written by the thread and read by the
// timer. window is a QPointer, so a closed window reads as null.
struct PageCheckRunner::Job {
    CheckRequest request;
    CheckProgress progress;
    CheckResult result;
    QPointer<DocumentWindow> window;
    QElapsedTimer clock;
};

// The timer polls the job's progress every 100 ms while a check runs.
PageCheckRunner::PageCheckRunner(ActionEnv &env)
    : m_env(env),
      m_markup(std::make_unique<TidyChecker>()),
      m_dictionaries(std::make_unique<HunspellDictionaries>(HunspellDictionaries::systemFolders(),
                                                            HunspellDictionaries::defaultUserWords()))
{
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this, &PageCheckRunner::showProgress);
}

// Signals the current check to stop and disconnects each thread, so its finished handler cannot
// reach this runner. It then waits for every thread, including those of cancelled jobs. The
// services the threads use live in this object and so outlive them.
PageCheckRunner::~PageCheckRunner()
{
    if (m_job)
        m_job->progress.cancel = true;
    for (QThread *thread : std::as_const(m_threads)) {
        thread->disconnect(this);
        thread->wait();
        delete thread;
    }
}

CheckServices PageCheckRunner::services() { return {m_markup.get(), m_dictionaries.get()}; }

Dictionaries &PageCheckRunner::dictionaries() { return *m_dictionaries; }

// Each part is optional: without a status bar there is no progress bar, and without a window there
// are no keys. The progress widgets stay hidden and Escape stays disabled until a check is
// running.
void PageCheckRunner::attach(ProblemsPanel *panel, QStatusBar *statusBar, QWidget *window)
{
    m_panel = panel;
    connect(panel, &ProblemsPanel::problemActivated, this, &PageCheckRunner::goTo);
    connect(panel, &ProblemsPanel::nextRequested, this, &PageCheckRunner::next);
    connect(panel, &ProblemsPanel::previousRequested, this, &PageCheckRunner::previous);
    connect(panel, &ProblemsPanel::cancelRequested, this, &PageCheckRunner::cancel);
    connect(panel, &ProblemsPanel::rowMenuRequested, this, [this](int row, const QPoint &pos) {
        if (QMenu *menu = rowMenu(row, m_panel)) {
            // Each popup menu deletes itself when closed, so the menus made for each row do not
            // pile up.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(pos);
        }
    });
    if (statusBar) {
        m_progress = new QProgressBar(statusBar);
        m_progress->setObjectName(QStringLiteral("prgCheckPage"));
        m_progress->setRange(0, 1000);
        m_progress->setMaximumWidth(160);
        m_progress->setFormat(tr("Checking %p%"));
        m_progressCancel = new QToolButton(statusBar);
        m_progressCancel->setObjectName(QStringLiteral("cmdCancelCheck"));
        m_progressCancel->setText(tr("Cancel"));
        connect(m_progressCancel, &QToolButton::clicked, this, &PageCheckRunner::cancel);
        statusBar->addPermanentWidget(m_progress);
        statusBar->addPermanentWidget(m_progressCancel);
        m_progress->hide();
        m_progressCancel->hide();
    }
    if (window) {
        m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        m_escape->setEnabled(false);
        connect(m_escape, &QShortcut::activated, this, &PageCheckRunner::cancel);
        // Each step action is a window-wide shortcut, so Alt+Down and Alt+Up move through the
        // problems wherever the focus is in the window.
        auto step = [this, window](const char *name, const QKeySequence &keys, void (PageCheckRunner::*slot)()) {
            auto *action = new QAction(window);
            action->setObjectName(QLatin1String(name));
            action->setShortcut(keys);
            action->setShortcutContext(Qt::WindowShortcut);
            window->addAction(action);
            connect(action, &QAction::triggered, this, slot);
        };
        step("actNextProblem", QKeySequence(Qt::ALT | Qt::Key_Down), &PageCheckRunner::next);
        step("actPreviousProblem", QKeySequence(Qt::ALT | Qt::Key_Up), &PageCheckRunner::previous);
    }
}

// The settings are read from the store each time, so reports hidden since the last check stay
// hidden.
CheckRequest PageCheckRunner::requestFor(DocumentWindow &window) const
{
    CheckRequest request;
    request.text = window.currentPane()->lineText();
    request.filePath = window.filePath();
    request.markup = MarkupSettings::load(m_env.userStore);
    return request;
}

// Each window is wired once. Edits are ignored while the state's colouringBusy flag is set. When a
// window is destroyed, its entry goes, and a running check whose window pointer has become null is
// cancelled.
void PageCheckRunner::watch(DocumentWindow *window)
{
    if (m_entries.contains(window))
        return;
    m_entries.insert(window, Entry{});
    connect(window->currentPane(), &QPlainTextEdit::textChanged, this, [this, window] {
        if (!m_env.state.colouringBusy)
            pageChanged(window);
    });
    connect(window, &QObject::destroyed, this, [this, window] {
        m_entries.remove(window);
        if (m_job && !m_job->window)
            cancel();
    });
}

// Only the first edit after a check does anything. It drops the problems and keeps the summary for
// the stale display. The panel is left alone while this window's check is running, since it then
// shows the checking text.
void PageCheckRunner::pageChanged(DocumentWindow *window)
{
    auto it = m_entries.find(window);
    if (it == m_entries.end() || it->stale)
        return;
    it->stale = true;
    it->problems.clear();
    if (m_shown == window && !(m_job && m_job->window == window))
        m_panel->showStale(summaryText(it->summary));
}

// Any running check is cancelled first, so at most one job is current. Its thread may still run,
// but its result is then ignored.
void PageCheckRunner::checkActive()
{
    DocumentWindow *window = m_env.documents.activeDocument();
    if (!window)
        return;
    if (m_job)
        cancel();
    watch(window);
    auto job = std::make_shared<Job>();
    job->request = requestFor(*window);
    job->window = window;
    job->clock.start();
    m_job = job;
    const CheckServices checkServices = services();
    // The thread captures only the job and a copy of the services, so it never touches the runner.
    QThread *thread = QThread::create([job, checkServices] {
        job->result = checkPage(job->request, checkServices, &job->progress);
    });
    m_threads << thread;
    // The thread is always removed and deleted later. Its result is kept only if its job is still
    // the current one.
    connect(thread, &QThread::finished, this, [this, thread, job] {
        m_threads.removeOne(thread);
        thread->deleteLater();
        if (job == m_job)
            finished(job);
    });
    thread->start();
    m_shown = window;
    if (m_panel) {
        m_panel->showText(tr(CheckingText));
        m_panel->setRunning(true);
        bottompanel::show(qobject_cast<QDockWidget *>(m_panel->parentWidget()));
    }
    if (m_escape)
        m_escape->setEnabled(true);
    m_progressTimer.start();
}

// Runs on the calling thread with no progress and no cancel. The result is copied because keep
// consumes what it is given.
CheckResult PageCheckRunner::checkNow(DocumentWindow &window)
{
    watch(&window);
    CheckResult result = checkPage(requestFor(window), services());
    CheckResult kept = result;
    keep(&window, std::move(kept));
    return result;
}

// operator[] creates the entry if the window has none yet. The panel is updated only if this
// window is the one shown.
void PageCheckRunner::keep(DocumentWindow *window, CheckResult &&result)
{
    Entry &entry = m_entries[window];
    entry.problems = std::move(result.problems);
    entry.summary = result.summary;
    entry.speller = std::move(result.speller);
    entry.stale = false;
    if (m_shown == window && m_panel)
        m_panel->showProblems(entry.problems, summaryText(entry.summary));
}

// A window closed during the check gets nothing, and its result is dropped.
void PageCheckRunner::finished(const std::shared_ptr<Job> &job)
{
    m_job.reset();
    stopProgress();
    if (!job->window)
        return;
    keep(job->window, std::move(job->result));
}

// Sets the flag the thread reads and drops m_job, so the thread's late finish is ignored. The
// thread itself runs until it next reads the flag.
void PageCheckRunner::cancel()
{
    if (!m_job)
        return;
    m_job->progress.cancel = true;
    const QPointer<DocumentWindow> window = m_job->window;
    m_job.reset();
    stopProgress();
    if (m_panel && m_shown == window)
        m_panel->showText(tr(CancelledText));
}

// The bar appears only once the check has run ProgressDelayMs, so a quick check never shows it.
void PageCheckRunner::showProgress()
{
    if (!m_job || m_job->clock.elapsed() < ProgressDelayMs || !m_progress)
        return;
    m_progress->setValue(m_job->progress.permille.load(std::memory_order_relaxed));
    m_progress->show();
    m_progressCancel->show();
}

void PageCheckRunner::stopProgress()
{
    m_progressTimer.stop();
    if (m_progress) {
        m_progress->hide();
        m_progressCancel->hide();
    }
    if (m_escape)
        m_escape->setEnabled(false);
    if (m_panel)
        m_panel->setRunning(false);
}

// A null window always gets through and leaves the panel empty. A window that is already shown
// changes nothing.
void PageCheckRunner::follow(DocumentWindow *window)
{
    if (!m_panel || (window && window == m_shown))
        return;
    m_shown = window;
    if (m_job && m_job->window == window) {
        m_panel->showText(tr(CheckingText));
        return;
    }
    const auto it = window ? m_entries.constFind(window) : m_entries.constEnd();
    if (it == m_entries.constEnd())
        m_panel->showText(QString());
    else if (it->stale)
        m_panel->showStale(summaryText(it->summary));
    else
        m_panel->showProblems(it->problems, summaryText(it->summary));
}

void PageCheckRunner::goTo(int row)
{
    const Problem *problem = m_panel ? m_panel->model()->problem(row) : nullptr;
    DocumentWindow *window = m_shown;
    if (!problem || !window)
        return;
    m_panel->setCurrentRow(row);
    m_env.documents.activateDocument(window);
    window->showCurrentPane(true);
    EditorPane *pane = window->currentPane();
    // The checked text has one character per line break, the pane's offsets two.
    pane->setSelStart(int(problem->offset) + problem->line - 1);
    pane->ensureCursorVisible();
    pane->setFocus();
}

// With no current row it goes to the first. It stops at the last row and does not wrap: with 5
// rows and row 4 current, it stays on row 4.
void PageCheckRunner::next()
{
    if (!m_panel || m_panel->model()->rowCount() == 0)
        return;
    const int row = m_panel->currentRow();
    goTo(row < 0 ? 0 : std::min(row + 1, m_panel->model()->rowCount() - 1));
}

// With no current row it goes to the last, and it stops at row 0.
void PageCheckRunner::previous()
{
    if (!m_panel || m_panel->model()->rowCount() == 0)
        return;
    const int row = m_panel->currentRow();
    goTo(row < 0 ? m_panel->model()->rowCount() - 1 : std::max(row - 1, 0));
}

// Markup warnings get a menu to hide their kind, and spelling problems get suggestions and an
// add-to-dictionary item. Other rows get no menu. The actions capture the row, not the problem,
// and look it up again when chosen.
QMenu *PageCheckRunner::rowMenu(int row, QWidget *parent)
{
    const Problem *problem = m_panel ? m_panel->model()->problem(row) : nullptr;
    if (!problem || !m_shown)
        return nullptr;
    if (problem->kind == Kind::Markup && problem->severity == Severity::Warning) {
        auto *menu = new QMenu(parent);
        connect(menu->addAction(tr(HideKindText)), &QAction::triggered, this, [this, row] { hideKind(row); });
        return menu;
    }
    if (problem->kind != Kind::Spelling)
        return nullptr;
    auto *menu = new QMenu(parent);
    const Entry &entry = m_entries.value(m_shown);
    // Suggestions come from the dictionary that made the check, and a null speller gives none.
    // They are computed on this thread when the menu opens.
    const QStringList suggestions = entry.speller ? entry.speller->suggestions(problem->key) : QStringList();
    for (const QString &s : suggestions)
        connect(menu->addAction(s), &QAction::triggered, this, [this, row, s] { replaceWord(row, s); });
    if (suggestions.isEmpty())
        menu->addAction(tr(NoSuggestionsText))->setEnabled(false);
    menu->addSeparator();
    connect(menu->addAction(tr(AddWordText)), &QAction::triggered, this, [this, row] { addWord(row); });
    return menu;
}

// Selects the word with the same offset shift as goTo, over the problem's length, then hands the
// replacement to the command line.
void PageCheckRunner::replaceWord(int row, const QString &with)
{
    const Problem *problem = m_panel ? m_panel->model()->problem(row) : nullptr;
    DocumentWindow *window = m_shown;
    if (!problem || !window)
        return;
    m_env.documents.activateDocument(window);
    window->showCurrentPane(true);
    // The word at its first place; the command line gets the edit as TYPE.
    window->currentPane()->select(int(problem->offset) + problem->line - 1, int(problem->length));
    m_env.run(QString::fromLatin1(kw::Type) + u'}' + with);
}

// The problem's key is the word. Once it is saved, every spelling problem with that key leaves the
// shown page's list, and other windows keep theirs until they are checked again.
void PageCheckRunner::addWord(int row)
{
    const Problem *problem = m_panel ? m_panel->model()->problem(row) : nullptr;
    if (!problem || !m_shown)
        return;
    const QString word = problem->key;
    if (!m_dictionaries->addUserWord(word))
        return;
    Entry &entry = m_entries[m_shown];
    std::erase_if(entry.problems, [&](const Problem &p) { return p.kind == Kind::Spelling && p.key == word; });
    entry.summary = summarise(entry.problems);
    refresh();
}

// The key is saved once to the hidden list, so later checks skip it through requestFor. Matching
// markup warnings are removed from every entry that is not stale; stale entries already have no
// problems.
void PageCheckRunner::hideKind(int row)
{
    const Problem *problem = m_panel ? m_panel->model()->problem(row) : nullptr;
    if (!problem || !m_shown)
        return;
    const QString key = problem->key;
    MarkupSettings settings = MarkupSettings::load(m_env.userStore);
    if (!settings.hiddenReports.contains(key))
        settings.hiddenReports << key;
    settings.save(m_env.userStore);
    for (Entry &entry : m_entries) {
        if (entry.stale)
            continue;
        std::erase_if(entry.problems, [&](const Problem &p) {
            return p.kind == Kind::Markup && p.severity == Severity::Warning && p.key == key;
        });
        entry.summary = summarise(entry.problems);
    }
    refresh();
}

// Keeps the selected row, clamped to the new length: row 7 of what are now 5 rows becomes row 4,
// and an empty list gives -1.
void PageCheckRunner::refresh()
{
    const auto it = m_entries.constFind(m_shown);
    if (m_panel && it != m_entries.constEnd() && !it->stale) {
        const int row = m_panel->currentRow();
        m_panel->showProblems(it->problems, summaryText(it->summary));
        m_panel->setCurrentRow(std::min(row, m_panel->model()->rowCount() - 1));
    }
}
