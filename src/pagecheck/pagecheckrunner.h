#pragma once

#include "pagecheck/pagecheck.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

struct ActionEnv;
class DocumentWindow;
class ProblemsPanel;
class QAction;
class QMenu;
class QProgressBar;
class QShortcut;
class QStatusBar;
class QThread;
class QToolButton;
class QWidget;

/// Runs the page check of a document in a worker thread, keeps each
/// document's last result and shows the active document's in the Problems
/// panel; puts the caret on a problem, steps through them and offers the
/// spelling suggestions.
class PageCheckRunner : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *CheckingText = "Checking the page...";
    static constexpr const char *CancelledText = "The check was cancelled";
    static constexpr const char *AddWordText = "Add to dictionary";
    static constexpr const char *NoSuggestionsText = "(no suggestions)";
    static constexpr const char *HideKindText = "Hide Warnings Like This";
    /// Checks that take longer than this show their progress in the status bar.
    static constexpr int ProgressDelayMs = 300;

    explicit PageCheckRunner(ActionEnv &env);
    /// Stops the checks still running and waits for them.
    ~PageCheckRunner() override;

    /// The markup checker and the dictionaries every check uses.
    pagecheck::CheckServices services();
    pagecheck::Dictionaries &dictionaries();

    /// Where results and progress show: the panel, the status bar, and the
    /// window whose Esc, Alt+Down and Alt+Up work on them.
    void attach(ProblemsPanel *panel, QStatusBar *statusBar, QWidget *window);
    ProblemsPanel *panel() const { return m_panel; }

    /// What a check of \a window would read: its text (the editor's line breaks, one character each) and file.
    pagecheck::CheckRequest requestFor(DocumentWindow &window) const;

    /// CHECKPAGE: checks the active document in a worker thread.
    void checkActive();
    /// Checks \a window here and now (batch runs) and keeps its result.
    pagecheck::CheckResult checkNow(DocumentWindow &window);
    bool isRunning() const { return bool(m_job); }
    /// Stops the running check (Esc or Cancel); its result is dropped.
    void cancel();

    /// The panel shows \a window's last result (the active document changed).
    void follow(DocumentWindow *window);
    /// The document whose result the panel shows.
    DocumentWindow *shownDocument() const { return m_shown; }

    /// Puts the caret on the problem of row \a row, in its document.
    void goTo(int row);
    void next();
    void previous();
    /// The pop-up menu of row \a row: suggestions and "Add to dictionary" for
    /// a word, hiding its kind for a markup warning; nullptr for other rows.
    QMenu *rowMenu(int row, QWidget *parent);

private:
    struct Entry {
        std::vector<pagecheck::Problem> problems;
        pagecheck::Summary summary;
        std::shared_ptr<pagecheck::Speller> speller;
        bool stale = false;
    };
    struct Job;

    void watch(DocumentWindow *window);
    void pageChanged(DocumentWindow *window);
    void finished(const std::shared_ptr<Job> &job);
    void keep(DocumentWindow *window, pagecheck::CheckResult &&result);
    void showProgress();
    void stopProgress();
    void replaceWord(int row, const QString &with);
    void addWord(int row);
    void hideKind(int row);
    /// The shown document's entry after rows were dropped from it: shown anew.
    void refresh();

    ActionEnv &m_env;
    std::unique_ptr<pagecheck::MarkupChecker> m_markup;
    std::unique_ptr<pagecheck::Dictionaries> m_dictionaries;
    QHash<DocumentWindow *, Entry> m_entries;
    QPointer<DocumentWindow> m_shown;
    std::shared_ptr<Job> m_job;
    QList<QThread *> m_threads;
    QPointer<ProblemsPanel> m_panel;
    QPointer<QProgressBar> m_progress;
    QPointer<QToolButton> m_progressCancel;
    QPointer<QShortcut> m_escape;
    QTimer m_progressTimer;
};
