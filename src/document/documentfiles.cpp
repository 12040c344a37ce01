/*
 * Opens, saves and remembers document files for the document windows, with the shared ActionEnv
 * supplying settings, messages, dialogs and the user store. Opening runs openDocumentFile, which
 * refuses a file already open, then loadPage, which reads small files (and any file in a batch
 * run) on the calling thread and large ones on a worker thread while this one shows progress and
 * accepts a cancel; the finished QTextDocument goes to a new window's pane. Every save ends in
 * writeDocumentFile, which applies the file-name case, compares the file on disk with its stamp,
 * encodes, writes and records a fresh stamp.
 */
#include "document/documentfiles.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/busypointer.h"
#include "command/dispatcher.h"
#include "command/keywords.h"
#include "document/diskcheck.h"
#include "storage/documentfile.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "document/openingprogress.h"
#include "document/pageload.h"
#include "document/panelayout.h"
#include "command/inputhold.h"
#include "platform/allocator.h"
#include "platform/dialogrunner.h"
#include "platform/filefilters.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/productinfo.h"
#include "platform/userstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTextDocument>
#include <QThread>
#include <QToolButton>
#include <QFileDialog>
#include <QFileInfo>

namespace {
// A description and its semicolon-separated patterns, forming one pair of the '|'-joined filter
// text.
struct FilterEntry {
    const char *description;
    const char *pattern;
};
// Appended after the default entry in this order, which is the order the dialog lists them in.
constexpr FilterEntry FixedFilters[] = {
    {"All Web Documents (*.htm,*.html)", "*.htm;*.html"},
    {"PC HTML (*.htm)", "*.htm"},
    {"UNIX HTML (*.html)", "*.html"},
    {"MINI HTML (*.h)", "*.h"},
    {"HTML+ (*.xbm)", "*.xbm"},
    {"Text (*.txt)", "*.txt"},
    {"Template Files (*.tpl)", "*.tpl"},
    {"Backup Files (*.bak)", "*.bak"},
    {"All Files (*.*)", "*.*"},
};
// While a page is read in a thread of its own, blocks this large are mapped on their own.
constexpr long LargeBlocksFrom = 32L << 20;
constexpr const char *UntitledSaveName = "untitled";

/// The name the save prompt proposes for an untitled document: "untitled." and the
/// first extension of the default-extension setting ("*.htm;*.html" gives
/// "untitled.htm"). A pattern is never proposed as a name: the dialog would
/// write a file called "untitled.*.htm;*.html".
QString proposedSaveName(const QString &defaultExtension)
{
    // Only the first pattern counts: " *.htm ;*.html" is trimmed to "*.htm", which becomes "htm".
    QString extension = defaultExtension.section(u';', 0, 0).trimmed();
    if (extension.startsWith(QLatin1String("*.")))
        extension = extension.mid(2);
    else if (extension.startsWith(u'.'))
        extension = extension.mid(1);
    const QString name = QString::fromLatin1(UntitledSaveName);
    // Accepts a non-empty extension with no wildcard, bracket, slash or semicolon. "*.*" reduces
    // to "*" and an empty setting stays empty, so both give plain "untitled".
    static const QRegularExpression plain(QStringLiteral("^[^*?\\[\\]/\\\\;]+$"));
    if (!plain.match(extension).hasMatch())
        return name;
    return name + u'.' + extension;
}

constexpr const char *BackupFailed = "The document was saved, but its backup copy could not be written: ";
}  // namespace

DocumentFiles::DocumentFiles(ActionEnv &env, QObject *parent) : QObject(parent), m_env(env) {}

QString DocumentFiles::filterText(const QString &ext)
{
    // The default extension comes first, as both description and pattern: "*.htm" gives "Default
    // (*.htm)|*.htm|All Web Documents (*.htm,*.html)|..." and so on.
    QString text = QStringLiteral("Default (") + ext + ")|" + ext;
    for (const FilterEntry &f : FixedFilters)
        text += u'|' + QString::fromLatin1(f.description) + u'|' + QString::fromLatin1(f.pattern);
    return text;
}

// filefilters::nameFilters turns the '|'-joined pairs into the list that setNameFilters takes.
QStringList DocumentFiles::dialogFilters(const QString &ext) { return filefilters::nameFilters(filterText(ext)); }

QString DocumentFiles::runFileDialog(bool save, const QString &proposed)
{
    AppState &state = m_env.state;
    paths::ensureFolder(state.settings.artHome, m_env.state.programFolder);
    paths::ensureFolder(state.settings.htmlHome, m_env.state.programFolder);
    paths::ensureFolder(state.documentFolder, m_env.state.programFolder);
    // This changes the process-wide current folder, which relative paths resolve against from then
    // on.
    QDir::setCurrent(state.documentFolder);

    QFileDialog dialog(m_env.documents.dialogParent(), QString::fromLatin1(save ? SaveTitle : OpenTitle), state.documentFolder);
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    // Batch runs use Qt's own dialog instead of the platform's.
    dialog.setOption(QFileDialog::DontUseNativeDialog, m_env.dialogs.isBatch());
    // The dialog never asks before replacing an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);  // the descriptions name their patterns
    dialog.setNameFilters(dialogFilters(state.settings.defaultExtension));
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    // A cancel or an empty selection gives an empty string, which every caller takes as "do
    // nothing".
    if (m_env.dialogs.run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The path comes back with the platform's separators, such as backslashes on Windows.
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

void DocumentFiles::updateDocumentFolder(const QString &path)
{
    const QString folder = paths::folderPart(path);
    // Empty paths and an unchanged folder are skipped, so a cancelled dialog leaves the document
    // folder as it was.
    if (path.isEmpty() || folder.isEmpty() || folder == m_env.state.documentFolder)
        return;
    m_env.state.documentFolder = folder;
    paths::ensureFolder(m_env.state.documentFolder, m_env.state.programFolder);
}

void DocumentFiles::openWithDialog()
{
    const QString path = runFileDialog(false, QString());
    if (path.isEmpty())
        return;
    // A missing file has size 0 here; it goes on to openDocumentFile, which reports it.
    if (QFileInfo(path).size() <= documentfile::MaxOpenBytes) {
        // Only a successful open is added to the recent list.
        if (openDocumentFile(path))
            rememberRecentFile(path);
    } else {
        m_env.messages.showFailure(QString::fromLatin1(TooLarge));
    }
    // Runs even when the open fails, so the next dialog starts in this file's folder.
    updateDocumentFolder(path);
}

DocumentWindow *DocumentFiles::openDocumentFile(const QString &requestedPath)
{
    // A relative name would be saved later against whatever the current folder is then.
    const QString path = requestedPath.isEmpty() ? requestedPath
                                                 : QDir::toNativeSeparators(QFileInfo(requestedPath).absoluteFilePath());
    // The comparison uses the absolute path, so "a.htm" and its full path count as the same file.
    for (DocumentWindow *doc : m_env.documents.openDocuments()) {
        if (!doc->isUntitled() && paths::samePath(doc->filePath(), path)) {
            m_env.messages.show(QStringLiteral("Document `") + path + "` already Loaded");
            m_env.documents.activateDocument(doc);
            // Returns null, so openWithDialog does not add the file to the recent list again.
            return nullptr;
        }
    }
    BusyPointer busy(m_env.documents);
    pageload::Page page = loadPage(path);
    switch (page.error) {
    case documentfile::ReadError::CannotOpen:
        m_env.messages.showFailure(QString::fromLatin1(CannotOpen) + path);
        return nullptr;
    case documentfile::ReadError::TooLarge:
        m_env.messages.showFailure(QString::fromLatin1(TooLarge));
        return nullptr;
    case documentfile::ReadError::NotText:
        m_env.messages.showFailure(QString::fromLatin1(NotText) + path);
        return nullptr;
    case documentfile::ReadError::None:
        break;
    }
    if (!page.document) {  // cancelled: nothing opened
        // The same size threshold as after a successful open below.
        if (page.bytes >= pageload::LargePageBytes)
            releaseFreedMemory();
        return nullptr;
    }
    DocumentWindow *doc = m_env.documents.createDocument();
    doc->setFilePath(path);
    // Both stamps start out equal, so diskcheck and writeDocumentFile see no change until the file
    // on disk differs from this one.
    doc->diskState().read = doc->diskState().noticed = stampFile(path);
    doc->setFormat(page.format);
    doc->lineEnds() = std::move(page.lineEnds);
    // Shown first, so the text is laid out once, at the width it is shown at.
    m_env.documents.showDocument(doc);  // refreshes the document bar
    // Flushing the pending layout requests gives the pane its final width before it adopts the
    // document.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    {
        // ScopedFlag holds colouringBusy while the pane takes the document, as diskcheck's reload
        // does around setText.
        ScopedFlag quiet(m_env.state.colouringBusy);
        // page.document gives up ownership here; adoptDocument receives the raw pointer together
        // with the chunk breaks found while loading.
        doc->currentPane()->adoptDocument(page.document.release(), page.chunkBreaks);
        if (page.bytes >= pageload::LargePageBytes)
            releaseFreedMemory();
    }
    // The new window's text counts as unchanged.
    doc->clearModified();
    return doc;
}

pageload::Page DocumentFiles::loadPage(const QString &path)
{
    EditorPane::DocumentSetup setup;
    {
        // A pane as the new window's will be: the document is made to suit it.
        EditorPane probe;
        // A temporary pane with the word-wrap setting yields the setup a new window's pane will
        // have; the pane is destroyed at the end of the block.
        probe.setWrapping(m_env.state.settings.wordWrap);
        setup = probe.documentSetup();
    }
    pageload::Progress progress;
    QThread *here = QThread::currentThread();
    // Created on this thread and filled by pageload::load.
    std::unique_ptr<QTextDocument> document(PaneLayout::newDocument());
    // Batch runs and files below BackgroundOpenBytes load here, synchronously, with the calling
    // thread passed just as the worker passes it below.
    if (m_env.documents.isBatch() || QFileInfo(path).size() < BackgroundOpenBytes)
        return pageload::load(path, setup, std::move(document), here, progress);

    // A large page is read in a thread of its own while this one paints, shows
    // how far it is and hears Esc; commands that arrive meanwhile wait.
    pageload::Page page;
    // The page's growing buffers are remapped as they double, not copied.
    LargeBlocksMapped mapped(LargeBlocksFrom);
    document->moveToThread(nullptr);  // the worker takes it
    // From here the worker's call to load owns the document through its own unique_ptr.
    QTextDocument *handed = document.release();
    // The lambda captures this function's locals by reference, which holds only because the
    // function waits for the thread before returning.
    std::unique_ptr<QThread> worker(QThread::create([&page, &path, &setup, here, &progress, handed] {
        page = pageload::load(path, setup, std::unique_ptr<QTextDocument>(handed), here, progress);
    }));
    QEventLoop loop;
    // The nested loop runs until the worker finishes, so this thread keeps painting and handling
    // input meanwhile.
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    OpeningProgress shown(m_env.documents.statusBar(), QFileInfo(path).fileName(), progress);
    // The callback given to InputHold sets progress.cancel, the flag the worker shares through
    // progress.
    InputHold hold([&progress] { progress.cancel = true; });
    hold.allow(shown.cancelButton());
    Dispatcher::Hold waiting(m_env.dispatcher);
    worker->start();
    loop.exec();
    if (!worker->isFinished())
        progress.cancel = true;  // the application is quitting
    // wait must come before the return: page, path, setup and progress live in this frame, and the
    // worker writes page.
    worker->wait();
    // Held input is dropped only when the load was cancelled.
    if (page.cancelled)
        hold.dropHeldInput();
    return page;
}

void DocumentFiles::openRecent(const QString &path, bool fromMainWindow)
{
    // Opens without calling rememberRecentFile, so the list order stays as it is; the menus are
    // rebuilt either way.
    openDocumentFile(path);
    refreshRecentMenus();
    // From the main window, a TOOLBAR command with the saved toolbar state runs afterwards.
    if (fromMainWindow)
        m_env.run(QStringLiteral("TOOLBAR}") + m_env.state.savedToolbarState);
}

QString DocumentFiles::chooseSaveName(const QString &proposed)
{
    const QString path = runFileDialog(true, proposed);
    updateDocumentFolder(path);
    return path;
}

QString DocumentFiles::applyFilenameCase(const QString &path, int filenameCase)
{
    // 1 upper-cases, 2 lower-cases, and any other value keeps the path. With 2, "Docs/Page.htm"
    // gives "Docs/page.htm" on a case-sensitive system and "docs/page.htm" on a case-insensitive
    // one.
    if (filenameCase != 1 && filenameCase != 2)
        return path;
    // Where names are case-sensitive only the file name changes case: the
    // folders must keep naming the folders that exist.
    const QString folder = paths::caseInsensitiveFileSystem() ? QString() : paths::folderPart(path);
    const QString rest = path.mid(folder.size());
    return folder + (filenameCase == 1 ? rest.toUpper() : rest.toLower());
}

bool DocumentFiles::writeDocumentFile(DocumentWindow *window, const QString &requestedPath)
{
    if (!window)
        return false;
    const QString path = applyFilenameCase(requestedPath, m_env.state.settings.filenameCase);
    lineends::Record written;
    // fileText also fills written with the line-end record, which becomes the window's after a
    // successful save.
    const QString text = window->fileText(&written);
    // An empty text, or one of only spaces, is refused with a failure message and nothing is
    // written.
    bool onlySpaces = true;
    for (const QChar c : text)
        if (c != u' ') {
            onlySpaces = false;
            break;
        }
    if (onlySpaces) {
        m_env.messages.showFailure(QString::fromLatin1(EmptyFileLine1) + "\r\n" + QString::fromLatin1(EmptyFileLine2)
                                   + QString::fromLatin1(productinfo::SupportEmail) + " with error code 12");
        return false;
    }
    // A file changed by another program since it was read is not overwritten unasked;
    // a headless run reports it and leaves the file alone.
    const DiskState &disk = window->diskState();
    // The checks apply only when saving back to the file the window was read from and that file
    // has a stamp; Save As to another path skips them.
    if (!window->isUntitled() && disk.read.known && paths::samePath(path, window->filePath())) {
        const FileStamp now = stampFile(path);
        // Nor is a file another program deleted written again by a headless run.
        if (!now.exists && m_env.documents.isBatch()) {
            m_env.messages.showFailure(QString::fromLatin1(diskcheck::DeletedText) + path
                                           + QString::fromLatin1(NotWrittenAgain),
                                       QMessageBox::Warning);
            return false;
        }
        // In an interactive run, a file another program deleted is simply written again.
        if (now.exists && now != disk.read) {
            const QString question = QString::fromLatin1(ChangedOnDisk) + path;
            if (m_env.documents.isBatch()) {
                m_env.messages.show(question + QString::fromLatin1(NotOverwritten), QMessageBox::Ok,
                                      QMessageBox::Warning);
                return false;
            }
            // Return keeps the other program's version: replacing it must be chosen.
            if (m_env.messages.show(question + QString::fromLatin1(OverwriteQuestion),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning, QString(),
                                    QMessageBox::No)
                != QMessageBox::Yes)
                return false;
        }
    }
    BusyPointer busy(m_env.documents);
    // A copy: encode may change it to UTF-8, and the window takes it only after a successful save.
    DocumentFormat format = window->format();
    const QByteArray bytes = documentfile::encode(text, format);
    // The backup setting is passed along, and saveDocument reports the main save and the backup
    // separately.
    const documentfile::SaveResult saved = documentfile::saveDocument(path, bytes, m_env.state.settings.backupOnSave);
    // The busy pointer ends before any message box appears.
    busy.end();
    if (!saved.saved) {
        m_env.messages.show(saved.errorText, QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    // The document itself is saved: only its backup copy is missing.
    if (!saved.backupErrorText.isEmpty())
        m_env.messages.show(QString::fromLatin1(BackupFailed) + path + QString::fromLatin1(documentfile::BackupSuffix)
                                + "\r\n" + saved.backupErrorText,
                            QMessageBox::Ok, QMessageBox::Warning);
    // Window state changes only once the file is on disk, so a failed save leaves the format, line
    // ends, path and stamps as they were.
    window->setFormat(format);
    window->lineEnds() = std::move(written);
    window->setFilePath(path);
    // Fresh stamps make the file just written the baseline for later disk checks.
    window->diskState().read = window->diskState().noticed = stampFile(path);
    window->clearModified();
    emit documentSaved(window);
    return true;
}

bool DocumentFiles::saveOnClose(DocumentWindow &window)
{
    QString name = window.filePath();
    if (window.isUntitled()) {
        // An untitled window with no proposed name is offered "untitled." plus the default
        // extension; a cancel returns false and the window is not saved.
        name = chooseSaveName(window.proposedName().isEmpty()
                                  ? proposedSaveName(m_env.state.settings.defaultExtension)
                                  : window.proposedName());
        if (name.isEmpty())
            return false;
    }
    return writeDocumentFile(&window, name);
}

void DocumentFiles::saveActive()
{
    DocumentWindow *doc = m_env.documents.activeDocument();
    if (!doc)
        return;
    // Untitled windows ask for a name, proposing proposedName even when it is empty; the others
    // save in place.
    const QString name = doc->isUntitled() ? chooseSaveName(doc->proposedName()) : doc->filePath();
    if (!name.isEmpty())
        writeDocumentFile(doc, name);
}

void DocumentFiles::saveActiveAs()
{
    DocumentWindow *doc = m_env.documents.activeDocument();
    if (!doc)
        return;
    // Unlike saveActive, an untitled window with no proposed name is offered "Untitled.htm", and a
    // titled one is offered its current path.
    const QString proposed = doc->proposedName().isEmpty() ? QStringLiteral("Untitled.htm") : doc->proposedName();
    const QString name = chooseSaveName(doc->isUntitled() ? proposed : doc->filePath());
    if (name.isEmpty())
        return;
    // filePath is read after the save, so the recent list gets the name with the file-name case
    // already applied.
    if (writeDocumentFile(doc, name))
        rememberRecentFile(doc->filePath());
}

void DocumentFiles::saveAll()
{
    // Each document is activated, and events are let run, before saving, because saveActive works
    // on the active document.
    for (DocumentWindow *doc : m_env.documents.openDocuments()) {
        m_env.documents.activateDocument(doc);
        m_env.documents.letEventsRun();
        saveActive();
    }
}

QStringList DocumentFiles::recentFiles() const
{
    QStringList files;
    for (const QString &v : m_env.userStore.sectionValues(QString::fromLatin1(RecentSection)))
        if (!v.isEmpty())
            files << v;
    // Empty values are dropped before the RecentLimit cap, so gaps do not use up places.
    return files.mid(0, RecentLimit);
}

void DocumentFiles::rememberRecentFile(const QString &path)
{
    // A path among the first five shown in the main menu is not moved to the top.
    if (m_shownInMainMenu.mid(0, 5).contains(path))
        return;
    UserStore &store = m_env.userStore;
    const QString section = QString::fromLatin1(RecentSection);
    const QString key = QString::fromLatin1(RecentKey);
    // Each stored entry moves up one key, and then the new path takes key 1; with a limit of 4,
    // key 3 goes to key 4, key 2 to key 3 and key 1 to key 2.
    for (int i = RecentLimit - 1; i >= 1; --i) {
        const QString value = store.value(section, key + QString::number(i));
        if (!value.isEmpty())
            store.setValue(section, key + QString::number(i + 1), value);
    }
    store.setValue(section, key + "1", path);
    refreshRecentMenus();
}

void DocumentFiles::refreshRecentMenus()
{
    // Nothing is emitted while key 1 is empty, so an empty list never replaces the menus.
    if (m_env.userStore.value(QString::fromLatin1(RecentSection), QString::fromLatin1(RecentKey) + "1").isEmpty())
        return;
    const QStringList files = recentFiles();
    // Kept so that rememberRecentFile can tell which paths the main menu already shows.
    m_shownInMainMenu = files;
    emit recentFilesChanged(files);
}

void registerFileActions(ActionEnv &env, DocumentFiles &files)
{
    Dispatcher &d = env.dispatcher;
    d.setAction(QString::fromLatin1(kw::OpenAsk), [&files](CommandContext &) { files.openWithDialog(); });
    // An Open command with an empty second field does nothing.
    d.setAction(QString::fromLatin1(kw::Open), [&files](CommandContext &c) {
        if (!c.fields.f2().isEmpty())
            files.openDocumentFile(c.fields.f2());
    });
    d.setAction(QString::fromLatin1(kw::Savecurrentpad), [&files](CommandContext &) { files.saveActive(); });
    d.setAction(QString::fromLatin1(kw::Savecurrentpadas), [&files](CommandContext &) { files.saveActiveAs(); });
    d.setAction(QString::fromLatin1(kw::Saveall), [&files](CommandContext &) { files.saveAll(); });
}
