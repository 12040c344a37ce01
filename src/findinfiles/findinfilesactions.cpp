/*
 * Drives a Find in Files run from the dialog, through a background SearchJob, to the results
 * panel, and for Replace All on through the replacement in every ticked file. run drops any
 * earlier job, compiles the matcher, and gives the job the folder, the patterns and the current
 * text of open documents. fileDone queues each file's result, and a single-shot timer moves the
 * queue into the model about every ShowEveryMs. In batch mode there is no panel: the hits of a
 * Find All go to standard output as they arrive. finished shows the summary and, for a Replace All
 * that was not stopped, moves on to replaceFound; each path through these ends in runEnded.
 */
#include "findinfiles/findinfilesactions.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "findinfiles/replacefilesdialog.h"
#include "findinfiles/resultspanel.h"
#include "platform/bottompanel.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "search/searchactions.h"

#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMainWindow>
#include <QTextCursor>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>

namespace {
// The replace pool's lowest thread count, however few cores there are.
constexpr int WriteThreads = 8;
constexpr int ShowEveryMs = 100;  // how often the panel takes the results that came in

QString latin(const char *text) { return QString::fromLatin1(text); }

/// A group of the summary: its heading and up to NamedInSummary lines.
void addGroup(QStringList &lines, const char *heading, const QStringList &items)
{
    // An empty group adds nothing. Otherwise: a blank line, the heading, at most NamedInSummary
    // items, then AndMore with the number left out.
    if (items.isEmpty())
        return;
    lines << QString() << latin(heading);
    for (qsizetype i = 0; i < items.size() && i < FindInFiles::NamedInSummary; ++i)
        lines << items[i];
    if (items.size() > FindInFiles::NamedInSummary)
        lines << latin(FindInFiles::AndMore).arg(items.size() - FindInFiles::NamedInSummary);
}
}  // namespace

FindInFiles::FindInFiles(ActionEnv &env) : m_env(env)
{
    m_showTimer.setSingleShot(true);
    // Restarted by fileDone only when not already running, so results that arrive close together
    // move into the model in one batch.
    m_showTimer.setInterval(ShowEveryMs);
    connect(&m_showTimer, &QTimer::timeout, this, &FindInFiles::showPending);
}

FindInFiles::~FindInFiles()
{
    // Resetting the job stops a run still going, as it does in run, before the dock and model go.
    m_job.reset();
    delete m_dock;  // its view shows the model that goes with this
}

ResultsPanel *FindInFiles::panel() const { return m_panel; }

QDockWidget *FindInFiles::dock() const { return m_dock; }

void FindInFiles::showDialog()
{
    FindInFilesState &st = m_env.state.part<FindInFilesState>();
    FindInFilesChoice initial = st.last.value_or(FindInFilesChoice{});
    // With no earlier choice, the patterns come from the default extension plus the HTML ones.
    if (!st.last)
        initial.patterns = filesearch::defaultPatterns(m_env.state.settings.defaultExtension);
    // The folder of the active document, else the HTML home folder.
    DocumentWindow *active = m_env.documents.activeDocument();
    // An untitled document, or none at all, falls back to htmlHome.
    initial.folder = active && !active->isUntitled() ? paths::folderPart(active->filePath())
                                                     : m_env.state.settings.htmlHome;
    // As Find: the selection when there is one on a single line, else the last text.
    initial.options.what = st.lastWhat;
    if (EditorPane *pane = m_env.documents.currentPane(); pane && pane->selLength() > 0) {
        const QString selected = pane->selText();
        // A selection spanning lines is ignored, and the last text stays.
        if (!selected.contains(u'\r') && !selected.contains(u'\n'))
            initial.options.what = selected;
    }
    FindInFilesDialog dialog(m_env, initial, st.history, st.chooseFolder, m_env.documents.dialogParent());
    if (m_env.dialogs.run(dialog) != QDialog::Accepted)
        return;
    const FindInFilesChoice choice = dialog.choice();
    // The history grows only when the text differs from the last one, so repeating a search adds
    // nothing.
    if (choice.options.what != st.lastWhat)
        st.history.append(choice.options.what);
    st.lastWhat = choice.options.what;
    st.last = choice;
    run(choice);
}

void FindInFiles::run(const FindInFilesChoice &choice)
{
    // The old job goes first, so none of its results land in the model that is cleared next.
    m_job.reset();  // a run still going stops here
    m_showTimer.stop();
    m_pending.clear();
    m_model.clear();
    m_choice = choice;
    m_matcher = textsearch::Matcher::compile(choice.options);
    // A pattern that does not compile ends the run here, with nothing shown.
    if (!m_matcher)
        return;
    const bool batch = m_env.documents.isBatch();

    SearchRequest request;
    request.options = choice.options;
    request.folder = QDir::cleanPath(QFileInfo(choice.folder).absoluteFilePath());
    request.patterns = filesearch::splitPatterns(choice.patterns);
    request.subFolders = choice.subFolders;
    // A batch listing gives whole lines, as a search tool's output does.
    request.excerptLimit = batch ? 0 : filesearch::DefaultExcerptLimit;
    // Open, titled documents are searched in their pane text, keyed by pathKey, so unsaved edits
    // are what is searched.
    for (DocumentWindow *doc : m_env.documents.openDocuments())
        if (!doc->isUntitled())
            request.openTexts.insert(filesearch::pathKey(doc->filePath()), doc->currentPane()->lineText());

    m_job = std::make_unique<SearchJob>(std::move(request));
    // m_panel is null in batch mode, so the file count is only shown when there is a panel.
    connect(m_job.get(), &SearchJob::listed, this, [this](int files) {
        if (m_panel)
            m_panel->setFileCount(files);
    });
    connect(m_job.get(), &SearchJob::fileDone, this, &FindInFiles::fileDone);
    connect(m_job.get(), &SearchJob::finished, this, &FindInFiles::finished);
    // The panel is shown and begun before the job starts, and only outside batch mode.
    if (!batch) {
        showPanel();
        m_panel->begin(choice.options.what);
    }
    m_job->start();
    if (batch)
        m_job->runToEnd();
}

void FindInFiles::stop()
{
    if (m_job)
        m_job->stop();
}

void FindInFiles::fileDone(const filesearch::FileResult &result)
{
    // Each hit of a batch Find All becomes one listing line on stdout; finished flushes them.
    if (m_env.documents.isBatch() && m_choice.action == FindInFilesChoice::Action::FindAll) {
        for (const filesearch::Hit &hit : result.hits) {
            const QByteArray line = filesearch::listingLine(result, hit) + '\n';
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        }
    }
    m_pending.push_back(result);
    // The first match is shown at once; the rest in a moment, together.
    if (m_model.rowCount() == 0 && !result.hits.isEmpty())
        showPending();
    else if (!m_showTimer.isActive())
        m_showTimer.start();
}

void FindInFiles::showPending()
{
    m_showTimer.stop();
    m_model.addFiles(std::move(m_pending));
    // The queue is cleared after the move, so it is definitely empty for the next results.
    m_pending.clear();
    if (m_panel && m_job) {
        const SearchTally &t = m_job->tally();
        m_panel->setProgress(t.done, t.hits, t.matched);
    }
}

QString FindInFiles::summary() const
{
    const SearchTally &t = m_job->tally();
    // Files searched means done minus binary, too large and unreadable; for example 50, 3, 1 and 2
    // give 44.
    QString text = latin(Summary).arg(matchCount(t.hits), fileCount(t.matched), fileCount(t.done - t.binary - t.tooLarge - t.unreadable));
    if (t.binary)
        text += latin(SkippedBinary).arg(fileCount(t.binary));
    if (t.tooLarge)
        text += latin(SkippedTooLarge).arg(fileCount(t.tooLarge));
    if (t.unreadable)
        text += latin(SkippedUnreadable).arg(fileCount(t.unreadable));
    if (m_job->wasStopped())
        text += latin(Stopped);
    return text;
}

void FindInFiles::finished()
{
    showPending();
    if (m_env.documents.isBatch()) {
        // Flushed so the whole listing is out before anything that follows.
        std::fflush(stdout);
    } else if (m_panel) {
        m_panel->end(summary());
    }
    // A stopped Replace All ends with its summary and replaces nothing.
    if (m_choice.action == FindInFilesChoice::Action::ReplaceAll && !m_job->wasStopped()) {
        // Out of the job's signal first: the questions wait for the user.
        if (m_env.documents.isBatch())
            replaceFound();
        else
            QTimer::singleShot(0, this, &FindInFiles::replaceFound);
        return;
    }
    emit runEnded();
}

void FindInFiles::showPanel()
{
    // The dock is made once and kept. When the dialog parent is not a QMainWindow, the dock is
    // made without being added to one.
    if (!m_dock) {
        auto *main = qobject_cast<QMainWindow *>(m_env.documents.dialogParent());
        m_dock = new QDockWidget(tr(ResultsPanel::Title), main);
        m_dock->setObjectName(QStringLiteral("SearchResults"));
        m_panel = new ResultsPanel(&m_model, m_dock);
        m_dock->setWidget(m_panel);
        if (main)  // across the whole width below the documents
            main->addDockWidget(Qt::BottomDockWidgetArea, m_dock, Qt::Vertical);
        connect(m_panel, &ResultsPanel::stopClicked, this, &FindInFiles::stop);
        connect(m_panel, &ResultsPanel::activated, this, &FindInFiles::openResult);
    }
    bottompanel::show(m_dock);
}

DocumentWindow *FindInFiles::openDocument(const QString &path) const
{
    const QString key = filesearch::pathKey(path);
    // Compared by pathKey, so another spelling of the same file still finds its window; untitled
    // documents are skipped.
    for (DocumentWindow *doc : m_env.documents.openDocuments())
        if (!doc->isUntitled() && filesearch::pathKey(doc->filePath()) == key)
            return doc;
    return nullptr;
}

void FindInFiles::openResult(int file, int hit)
{
    // A file index out of range does nothing.
    if (file < 0 || file >= m_model.fileCount())
        return;
    const filesearch::FileResult &result = m_model.file(file);
    const QString path = result.path;
    DocumentWindow *doc = openDocument(path);
    if (!doc) {
        // A "}" in the name would cut the command into fields: such a file opens without one.
        if (path.contains(u'}'))
            DocumentFiles(m_env).openDocumentFile(path);
        else
            m_env.run(QString::fromLatin1(kw::Open) + u'}' + path);
        // Looked up again; if the open did not happen, nothing more is done.
        doc = openDocument(path);
    }
    if (!doc)
        return;
    m_env.documents.activateDocument(doc);
    if (result.hits.isEmpty())
        return;
    // A hit index out of range falls back to the file's first hit.
    const filesearch::Hit &h = result.hits[hit >= 0 && hit < result.hits.size() ? hit : 0];
    EditorPane *pane = doc->currentPane();
    const QString text = pane->lineText();
    qsizetype lineStart = 0;
    for (int line = 1; line < h.line && lineStart >= 0; ++line)
        if ((lineStart = text.indexOf(QChar::ParagraphSeparator, lineStart)) >= 0)
            ++lineStart;
    if (lineStart < 0)
        return;  // the text no longer has that line
    // Clamped to the text end, since the pane's text may have changed since the search.
    const qsizetype from = std::min(lineStart + h.column, text.size());
    const qsizetype to = std::min(from + h.length, text.size());
    QTextCursor cursor(pane->document());
    // documentPosition turns a line-text index into a document position.
    cursor.setPosition(pane->documentPosition(int(from)));
    cursor.setPosition(pane->documentPosition(int(to)), QTextCursor::KeepAnchor);
    pane->setTextCursor(cursor);
    pane->centerCursor();
    pane->setFocus();
}

int FindInFiles::replaceInPane(DocumentWindow &doc)
{
    EditorPane &pane = *doc.currentPane();
    const QString text = pane.lineText();
    // Edits are found in the pane's line text with paragraph breaks, so their offsets are
    // line-text indexes.
    const QList<textsearch::Edit> edits =
        textsearch::replacements(text, *m_matcher, textsearch::LineBreak::Paragraph, m_choice.replacement);
    std::vector<linechunks::Range> ranges;
    ranges.reserve(size_t(edits.size()));
    for (const textsearch::Edit &e : edits)
        ranges.push_back({int(e.offset), int(e.offset + e.length)});
    // Each range is [offset, offset + length); range i takes its new text from edits[i].
    searchactions::replaceTextRanges(pane, std::move(ranges), [&edits](size_t i) { return edits[qsizetype(i)].text; });
    return int(edits.size());
}

void FindInFiles::replaceFound()
{
    // With no hits a message says so, and the run ends without the dialog.
    if (m_model.hitCount() == 0) {
        m_env.messages.show(latin(searchactions::TextNotFound), QMessageBox::Ok, QMessageBox::Question);
        emit runEnded();
        return;
    }
    QList<ReplaceFilesDialog::Entry> entries;
    for (int i = 0; i < m_model.fileCount(); ++i)
        entries.append({m_model.file(i).path, int(m_model.file(i).hits.size())});
    ReplaceFilesDialog dialog(m_choice.options.what, m_choice.replacement, entries, m_env.documents.dialogParent());
    if (m_env.dialogs.run(dialog) != QDialog::Accepted) {
        emit runEnded();
        return;
    }
    const QList<int> ticked = dialog.ticked();

    qsizetype total = 0;
    int changedFiles = 0;
    QStringList open, backups, changed, encoding, failed, backupFailed;
    // Open documents change in their panes, one undo step each; the others on disk.
    std::vector<int> closed;
    // Open documents change at once on this thread; closed files are gathered for the pool.
    for (int index : ticked) {
        const QString &path = m_model.file(index).path;
        if (DocumentWindow *doc = openDocument(path)) {
            if (const int n = replaceInPane(*doc); n > 0) {
                total += n;
                ++changedFiles;
                open << path;
            }
        } else {
            closed.push_back(index);
        }
    }
    std::vector<filesearch::FileReplace> outcomes(closed.size());
    m_env.documents.setBusy(true);
    {
        // The pool is local and waited for inside this block, so the tasks, which hold outcomes
        // and closed by reference, finish before those go. Each task writes only its own slot k.
        QThreadPool pool;
        // Writing waits on the disk's syncs far more than on the processor.
        pool.setMaxThreadCount(std::max(WriteThreads, QThread::idealThreadCount()));
        const bool backup = m_env.state.settings.backupOnSave;
        for (size_t k = 0; k < closed.size(); ++k)
            pool.start([this, &outcomes, &closed, k, backup] {
                // A compiled pattern of its own in each thread.
                const auto matcher = textsearch::Matcher::compile(m_choice.options);
                // The main thread waits in waitForDone, so m_model and m_choice stay unchanged
                // while the tasks read them.
                outcomes[k] = filesearch::replaceInFile(m_model.file(closed[k]), *matcher, m_choice.replacement, backup);
            });
        pool.waitForDone();
    }
    m_env.documents.setBusy(false);

    using Outcome = filesearch::FileReplace::Outcome;
    // Tallied after every task is done, in the order of closed.
    for (size_t k = 0; k < closed.size(); ++k) {
        const filesearch::FileReplace &r = outcomes[k];
        const QString &path = m_model.file(closed[k]).path;
        switch (r.outcome) {
        case Outcome::Replaced:
            total += r.count;
            ++changedFiles;
            if (!r.backupPath.isEmpty())
                backups << r.backupPath;
            // A backup that failed is listed, but the file still counts as replaced.
            if (!r.backupErrorText.isEmpty())
                backupFailed << path + QStringLiteral(": ") + r.backupErrorText;
            break;
        case Outcome::NoMatch:
            break;
        case Outcome::ChangedOnDisk:
            changed << path;
            break;
        case Outcome::CannotEncode:
            encoding << path;
            break;
        case Outcome::Unreadable:
        case Outcome::WriteFailed:
            failed << path + QStringLiteral(": ") + r.errorText;
            break;
        }
    }
    // The first line gives the totals; the panel's status shows only that line.
    QStringList lines{latin(Replaced).arg(matchCount(total), fileCount(changedFiles))};
    addGroup(lines, ChangedOpen, open);
    addGroup(lines, Backups, backups);
    addGroup(lines, SkippedChanged, changed);
    addGroup(lines, SkippedEncoding, encoding);
    addGroup(lines, NotWritten, failed);
    addGroup(lines, BackupNotWritten, backupFailed);
    if (m_panel)
        m_panel->setStatus(lines.first());
    // A warning icon when any file was skipped, not written, or lost its backup; otherwise an
    // information icon.
    const bool trouble = !changed.isEmpty() || !encoding.isEmpty() || !failed.isEmpty() || !backupFailed.isEmpty();
    m_env.messages.show(lines.join(QStringLiteral("\r\n")), QMessageBox::Ok,
                        trouble ? QMessageBox::Warning : QMessageBox::Information);
    emit runEnded();
}

namespace findinfiles {

FindInFiles &tool(ActionEnv &env)
{
    FindInFilesState &st = env.state.part<FindInFilesState>();
    // Made on first use and owned by the state part, so every later call gets the same tool.
    if (!st.tool)
        st.tool = std::make_unique<FindInFiles>(env);
    return *st.tool;
}

void registerActions(ActionEnv &env, FindInFilesDialog::FolderChooser chooseFolder)
{
    // Stored here, before any dialog runs, since showDialog passes it on from the state.
    env.state.part<FindInFilesState>().chooseFolder = std::move(chooseFolder);
    ActionEnv *e = &env;
    env.dispatcher.setAction(QLatin1String(kw::Findinfiles), [e](CommandContext &) { tool(*e).showDialog(); });
}

}  // namespace findinfiles
