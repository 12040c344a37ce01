#pragma once

#include "findinfiles/findinfilesdialog.h"
#include "findinfiles/resultsmodel.h"
#include "findinfiles/searchjob.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

struct ActionEnv;
class DocumentWindow;
class QDockWidget;
class ResultsPanel;

/// Find and Replace in Files for the whole application: runs the dialog's
/// choice in worker threads, shows what it finds in the "Search Results"
/// panel (or, in a batch run, on standard output), opens a result, and
/// replaces in the files after asking which.
class FindInFiles : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *Summary = "%1 in %2 (%3 searched)";
    static constexpr const char *SkippedBinary = "; %1 not text, skipped";
    static constexpr const char *SkippedTooLarge = "; %1 over the open limit, skipped";
    static constexpr const char *SkippedUnreadable = "; %1 could not be read";
    static constexpr const char *Stopped = "; stopped";
    static constexpr const char *Replaced = "Replaced %1 in %2.";
    static constexpr const char *ChangedOpen = "Changed in their windows (not yet saved):";
    static constexpr const char *Backups = "Each changed file's backup copy is beside it, named after it with \".bak\":";
    static constexpr const char *SkippedChanged = "Left alone, changed since the search:";
    static constexpr const char *SkippedEncoding = "Left alone, the new text does not fit the file's encoding:";
    static constexpr const char *NotWritten = "Not written:";
    static constexpr const char *BackupNotWritten = "Backup copy not written:";
    static constexpr const char *AndMore = "... and %1 more";
    /// Files named in one group of the summary before "... and N more".
    static constexpr int NamedInSummary = 10;

    explicit FindInFiles(ActionEnv &env);
    ~FindInFiles() override;

    /// FINDINFILES: the dialog, then the run it asks for.
    void showDialog();
    /// Starts a run of a choice whose options compile; a run still going is stopped.
    void run(const FindInFilesChoice &choice);
    /// Stops the run (the Stop button).
    void stop();
    /// Opens a result's file, or brings its window to the front, with the
    /// match (the first one for \a hit -1) selected.
    void openResult(int file, int hit);

    const ResultsModel &results() const { return m_model; }
    /// The run going or last run; nullptr before the first.
    const SearchJob *job() const { return m_job.get(); }
    /// The results panel once shown.
    ResultsPanel *panel() const;
    QDockWidget *dock() const;

signals:
    /// A run has ended (after its replacements, for Replace All).
    void runEnded();

private:
    void fileDone(const filesearch::FileResult &result);
    /// Shows the files searched since the last time in the panel.
    void showPending();
    void finished();
    QString summary() const;
    void showPanel();
    /// Replace All after the search: asks which files, then replaces in them.
    void replaceFound();
    int replaceInPane(DocumentWindow &doc);
    DocumentWindow *openDocument(const QString &path) const;

    ActionEnv &m_env;
    ResultsModel m_model;
    std::unique_ptr<SearchJob> m_job;
    // Results wait here a moment, so that the panel lays its list out a few
    // times in a run rather than once for every file.
    std::vector<filesearch::FileResult> m_pending;
    QTimer m_showTimer;
    FindInFilesChoice m_choice;
    std::optional<textsearch::Matcher> m_matcher;
    QPointer<QDockWidget> m_dock;
    QPointer<ResultsPanel> m_panel;
};

/// What Find in Files keeps for the whole application (a part of the state).
struct FindInFilesState {
    QStringList history;  // oldest first
    QString lastWhat;
    std::optional<FindInFilesChoice> last;  // the dialog's entries of the last run
    FindInFilesDialog::FolderChooser chooseFolder;
    std::unique_ptr<FindInFiles> tool;
};

namespace findinfiles {

/// Registers FINDINFILES; \a chooseFolder serves the dialog's "..." button.
void registerActions(ActionEnv &env, FindInFilesDialog::FolderChooser chooseFolder);

/// The application's Find in Files (made on first use).
FindInFiles &tool(ActionEnv &env);

}  // namespace findinfiles
