#include "document/documentfiles.h"

#include "document/backupwrite.h"
#include "document/documentfile.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "platform/paths.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {
struct FilterEntry {
    const char *description;
    const char *pattern;
};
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
constexpr const char *BackupFailed = "The document was saved, but its backup copy could not be written: ";
}  // namespace

DocumentFiles::DocumentFiles(Application &app) : m_app(app) {}

QString DocumentFiles::filterText(const QString &ext)
{
    QString text = QStringLiteral("Default (") + ext + ")|" + ext;
    for (const FilterEntry &f : FixedFilters)
        text += u'|' + QString::fromLatin1(f.description) + u'|' + QString::fromLatin1(f.pattern);
    return text;
}

QStringList DocumentFiles::dialogFilters(const QString &ext)
{
    const QStringList parts = filterText(ext).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(u';', u' ');
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        filters << parts[i] + " (" + pattern + ")";
    }
    return filters;
}

QString DocumentFiles::runFileDialog(bool save, const QString &proposed)
{
    AppState &state = m_app.state();
    m_app.ensureFolder(state.settings.artHome);
    m_app.ensureFolder(state.settings.htmlHome);
    m_app.ensureFolder(state.documentFolder);
    QDir::setCurrent(state.documentFolder);

    QFileDialog dialog(m_app.mainWindow(), QString::fromLatin1(save ? SaveTitle : OpenTitle), state.documentFolder);
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, m_app.mode() != Application::Mode::Interactive);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(dialogFilters(state.settings.defaultExtension));
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (m_app.dialogs().run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

void DocumentFiles::updateDocumentFolder(const QString &path)
{
    const QString folder = paths::folderPart(path);
    if (path.isEmpty() || folder.isEmpty() || folder == m_app.state().documentFolder)
        return;
    m_app.state().documentFolder = folder;
    m_app.ensureFolder(m_app.state().documentFolder);
}

void DocumentFiles::openWithDialog()
{
    const QString path = runFileDialog(false, QString());
    if (path.isEmpty())
        return;
    if (QFileInfo(path).size() <= documentfile::MaxOpenBytes) {
        if (openDocumentFile(path))
            rememberRecentFile(path);
    } else {
        m_app.messages().show(QString::fromLatin1(TooLarge));
    }
    updateDocumentFolder(path);
}

DocumentWindow *DocumentFiles::openDocumentFile(const QString &requestedPath)
{
    // A relative name would be saved later against whatever the current folder is then.
    const QString path = requestedPath.isEmpty() ? requestedPath
                                                 : QDir::toNativeSeparators(QFileInfo(requestedPath).absoluteFilePath());
    for (DocumentWindow *doc : m_app.openDocuments()) {
        if (paths::samePath(doc->caption(), path)) {
            m_app.messages().show(QStringLiteral("Document `") + path + "` already Loaded");
            m_app.activateDocument(doc);
            return nullptr;
        }
    }
    m_app.setBusy(true);
    const documentfile::ReadResult read = documentfile::readFile(path);
    m_app.setBusy(false);
    switch (read.error) {
    case documentfile::ReadError::CannotOpen:
        m_app.messages().show(QString::fromLatin1(CannotOpen) + path);
        return nullptr;
    case documentfile::ReadError::TooLarge:
        m_app.messages().show(QString::fromLatin1(TooLarge));
        return nullptr;
    case documentfile::ReadError::NotText:
        m_app.messages().show(QString::fromLatin1(NotText) + path);
        return nullptr;
    case documentfile::ReadError::None:
        break;
    }
    m_app.setBusy(true);
    DocumentWindow *doc = m_app.createDocument();
    doc->setCaption(path);
    doc->diskState().read = doc->diskState().noticed = stampFile(path);
    doc->setFormat(read.format);
    AppState &state = m_app.state();
    const bool wasBusy = state.colouringBusy;
    state.colouringBusy = true;
    doc->currentPane()->setText(read.text);
    doc->currentPane()->document()->clearUndoRedoStacks();
    state.colouringBusy = wasBusy;
    doc->clearModified();
    m_app.showDocument(doc);  // refreshes the document bar
    m_app.setBusy(false);
    return doc;
}

void DocumentFiles::openRecent(const QString &path, bool fromMainWindow)
{
    openDocumentFile(path);
    refreshRecentMenus();
    if (fromMainWindow)
        m_app.runCommand(QStringLiteral("TOOLBAR}") + m_app.state().savedToolbarState);
}

QString DocumentFiles::chooseSaveName(const QString &proposed)
{
    const QString path = runFileDialog(true, proposed);
    updateDocumentFolder(path);
    return path;
}

QString DocumentFiles::applyFilenameCase(const QString &path, int filenameCase)
{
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
    const QString path = applyFilenameCase(requestedPath, m_app.state().settings.filenameCase);
    const QString text = window->currentPane()->text();
    bool onlySpaces = true;
    for (const QChar c : text)
        if (c != u' ') {
            onlySpaces = false;
            break;
        }
    if (onlySpaces) {
        m_app.messages().show(QString::fromLatin1(EmptyFileLine1) + "\r\n" + QString::fromLatin1(EmptyFileLine2)
                              + QString::fromLatin1(Application::SupportEmail) + " with error code 12");
        return false;
    }
    // A file changed by another program since it was read is not overwritten unasked;
    // a headless run reports it and leaves the file alone.
    const DiskState &disk = window->diskState();
    if (!window->isUntitled() && disk.read.known && paths::samePath(path, window->caption())) {
        const FileStamp now = stampFile(path);
        if (now.exists && now != disk.read) {
            const QString question = QString::fromLatin1(ChangedOnDisk) + path;
            if (m_app.mode() == Application::Mode::Batch) {
                m_app.messages().show(question + QString::fromLatin1(NotOverwritten), QMessageBox::Ok,
                                      QMessageBox::Warning);
                return false;
            }
            if (m_app.messages().show(question + QString::fromLatin1(OverwriteQuestion),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning)
                != QMessageBox::Yes)
                return false;
        }
    }
    m_app.setBusy(true);
    DocumentFormat format = window->format();
    const QByteArray bytes = documentfile::encode(text, format);
    QString error;
    const bool ok = documentfile::writeAtomically(path, bytes, &error);
    // The backup copy is written like the document (atomically, with its permissions),
    // replacing a link planted in its place instead of writing through it.
    QString backupError;
    const bool backupOk = !ok || !m_app.state().settings.backupOnSave
                       || backupwrite::writeReplacing(path + ".bak", bytes, QFileInfo(path).permissions(), &backupError);
    m_app.setBusy(false);
    if (!ok) {
        m_app.messages().show(error, QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    // The document itself is saved: only its backup copy is missing.
    if (!backupOk)
        m_app.messages().show(QString::fromLatin1(BackupFailed) + path + ".bak\r\n" + backupError, QMessageBox::Ok,
                              QMessageBox::Warning);
    window->setFormat(format);
    window->setCaption(path);
    window->diskState().read = window->diskState().noticed = stampFile(path);
    window->clearModified();
    emit m_app.documentListChanged();
    return true;
}

void DocumentFiles::saveActive()
{
    DocumentWindow *doc = m_app.activeDocument();
    if (!doc)
        return;
    const QString name = doc->isUntitled() ? chooseSaveName(QString()) : doc->caption();
    if (!name.isEmpty())
        writeDocumentFile(doc, name);
}

void DocumentFiles::saveActiveAs()
{
    DocumentWindow *doc = m_app.activeDocument();
    if (!doc)
        return;
    const QString name = chooseSaveName(doc->isUntitled() ? QStringLiteral("Untitled.htm") : doc->caption());
    if (name.isEmpty())
        return;
    if (writeDocumentFile(doc, name))
        rememberRecentFile(doc->caption());
}

void DocumentFiles::saveAll()
{
    for (int i = 1; i <= m_app.documentSlotCount(); ++i) {
        DocumentWindow *doc = m_app.document(i);
        if (!doc)
            continue;
        m_app.activateDocument(doc);
        m_app.letEventsRun();
        saveActive();
    }
    emit m_app.modifiedStateChanged();
}

QStringList DocumentFiles::recentFiles() const
{
    QStringList files;
    for (const QString &v : m_app.userStore().sectionValues(QString::fromLatin1(RecentSection)))
        if (!v.isEmpty())
            files << v;
    return files.mid(0, RecentLimit);
}

void DocumentFiles::rememberRecentFile(const QString &path)
{
    if (m_shownInMainMenu.mid(0, 5).contains(path))
        return;
    UserStore &store = m_app.userStore();
    const QString section = QString::fromLatin1(RecentSection);
    const QString key = QString::fromLatin1(RecentKey);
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
    if (m_app.userStore().value(QString::fromLatin1(RecentSection), QString::fromLatin1(RecentKey) + "1").isEmpty())
        return;
    const QStringList files = recentFiles();
    m_shownInMainMenu = files;
    if (m_app.mainWindow())
        m_app.mainWindow()->refreshRecentMenu(files);
    for (DocumentWindow *doc : m_app.openDocuments())
        doc->refreshRecentMenu(files);
    emit m_app.recentFilesChanged();
}
