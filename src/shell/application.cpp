#include "shell/application.h"

#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "document/settings.h"
#include "platform/paths.h"
#include "platform/programfolder.h"
#include "shell/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSaveFile>

Application::Application(Mode mode, QObject *parent)
    : QObject(parent),
      m_mode(mode),
      m_dispatcher(m_state, m_messages),
      m_env{m_state, m_messages, m_dialogs, m_userStore, m_dispatcher, *this}
{
    m_messages.setMode(mode == Mode::Batch  ? Messages::Mode::Batch
                       : mode == Mode::Test ? Messages::Mode::Scripted
                                            : Messages::Mode::Interactive);
    m_dialogs.setBatch(mode != Mode::Interactive);

    m_state.programFolder = programfolder::resolve();
    programfolder::seed(m_state.programFolder);
    m_state.settings = Settings::defaults(m_state.programFolder);
    m_state.documentFolder = m_state.programFolder;

    m_files = std::make_unique<DocumentFiles>(*this);
    m_mainWindow = std::make_unique<MainWindow>(*this);
    m_messages.setParentWindow(m_mainWindow.get());

    m_dispatcher.setFocusHook([this] {
        if (DocumentWindow *doc = activeDocument())
            doc->showCurrentPane(doc->tabStrip()->currentIndex() == 0);
    });
    registerCoreActions();
}

Application::~Application()
{
    // Document windows close without prompts when the application object goes.
    for (DocumentWindow *doc : openDocuments())
        m_slots[doc->index() - 1].modified = false;
    m_mainWindow.reset();
}

QWidget *Application::dialogParent() const { return m_mainWindow.get(); }

void Application::runCommand(const QString &command) { m_dispatcher.runCommand(command); }

void Application::ensureFolder(QString &folder)
{
    folder = paths::withTrailingSeparator(folder);
    if (folder.isEmpty() || !QDir::setCurrent(folder))
        folder = m_state.programFolder;
}

void Application::loadSettings()
{
    Settings &s = m_state.settings;
    QFile file(m_state.programFolder + QString::fromLatin1(settingsfile::FileName));
    bool complete = false;
    // Only a regular file: opening a FIFO would block start-up.
    if (QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        file.close();
        // The file is ours and plain ASCII in practice; read it as UTF-8 when it is valid.
        QString text = QString::fromUtf8(bytes);
        if (text.contains(QChar::ReplacementCharacter))
            text = QString::fromLatin1(bytes);
        complete = settingsfile::read(text, s);
    }
    ensureFolder(s.artHome);
    ensureFolder(s.htmlHome);
    m_state.keepSelectedTextWorking = s.keepSelectedText;
    if (!complete)
        saveSettings();
    emit settingsLoaded();
}

bool Application::saveSettings()
{
    ensureFolder(m_state.settings.artHome);
    ensureFolder(m_state.settings.htmlHome);
    QSaveFile file(m_state.programFolder + QString::fromLatin1(settingsfile::FileName));
    const QByteArray bytes = settingsfile::write(m_state.settings).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_messages.show(QString::fromLatin1(SettingsWriteError));
        return false;
    }
    return true;
}

bool Application::isSlotFree(int index) const
{
    return index < 1 || index > m_slots.size() || m_slots[index - 1].free;
}

DocumentWindow *Application::document(int index) const
{
    if (isSlotFree(index))
        return nullptr;
    return m_windows[index - 1].data();
}

QList<DocumentWindow *> Application::openDocuments() const
{
    QList<DocumentWindow *> docs;
    for (int i = 1; i <= m_slots.size(); ++i)
        if (DocumentWindow *d = document(i))
            docs << d;
    return docs;
}

int Application::openDocumentCount() const { return int(openDocuments().size()); }

DocumentWindow *Application::createDocument()
{
    int index = 0;
    for (int i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].free) {
            index = i + 1;
            break;
        }
    if (index == 0) {
        m_slots.append(DocumentSlot{});
        m_windows.append(nullptr);
        index = int(m_slots.size());
    }
    m_slots[index - 1] = DocumentSlot{false, false};
    auto *doc = new DocumentWindow(*this, index);
    m_windows[index - 1] = doc;
    m_mainWindow->addDocument(doc);
    return doc;
}

void Application::showDocument(DocumentWindow *window)
{
    QWidget *frame = window->parentWidget() ? window->parentWidget() : window;
    if (m_state.settings.maximizePadOnNewPage) {
        frame->showMaximized();
    } else {
        frame->show();
        // Fit into the main window in steps of 200 twips.
        const int step = twips::toPixels(200, frame->logicalDpiX());
        const QSize area = m_mainWindow->mdiArea()->viewport()->size();
        QSize size = frame->size();
        while (size.width() > step && frame->x() + size.width() > area.width())
            size.rwidth() -= step;
        while (size.height() > step && frame->y() + size.height() > area.height())
            size.rheight() -= step;
        frame->resize(size);
    }
    activateDocument(window);
    refreshRecentMenusOf(window);
    emit documentListChanged();
}

void Application::refreshRecentMenusOf(DocumentWindow *window)
{
    window->refreshRecentMenu(m_files->recentFiles());
}

DocumentWindow *Application::newDocument()
{
    DocumentWindow *doc = createDocument();
    showDocument(doc);
    return doc;
}

DocumentWindow *Application::activeDocument() const
{
    if (DocumentWindow *doc = m_mainWindow->activeDocument(); doc && !isSlotFree(doc->index()))
        return doc;
    return document(m_state.activeDocumentIndex);
}

void Application::activateDocument(DocumentWindow *window)
{
    if (!window)
        return;
    m_state.activeDocumentIndex = window->index();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        if (m_mainWindow->mdiArea()->currentSubWindow() != sub)
            m_mainWindow->mdiArea()->setActiveSubWindow(sub);
    window->showCurrentPane(window->tabStrip()->currentIndex() == 0);
    window->showModifiedState();
    emit documentListChanged();
}

EditorPane *Application::focusedPane() const
{
    DocumentWindow *doc = activeDocument();
    return doc ? doc->focusedPane() : nullptr;
}

EditorPane *Application::currentPane() const
{
    DocumentWindow *doc = activeDocument();
    return doc ? doc->currentPane() : nullptr;
}

bool Application::closeDocument(DocumentWindow *window)
{
    if (!window)
        return true;
    const int index = window->index();
    QWidget *frame = window->parentWidget() ? window->parentWidget() : window;
    frame->close();
    return isSlotFree(index);
}

void Application::switchEditorPanes()
{
    for (DocumentWindow *doc : openDocuments())
        doc->switchEditorPanes();
}

bool Application::isModified(int index) const { return !isSlotFree(index) && m_slots[index - 1].modified; }

void Application::setModified(int index, bool modified)
{
    if (index >= 1 && index <= m_slots.size())
        m_slots[index - 1].modified = modified;
}

void Application::documentUnloaded(DocumentWindow *window)
{
    const int index = window->index();
    if (index >= 1 && index <= m_slots.size())
        m_slots[index - 1].free = true;
    if (openDocumentCount() == 0) {
        m_state.savedToolbarState = m_mainWindow->isToolbarVisible() ? QStringLiteral("ON") : QStringLiteral("OFF");
        runCommand(QStringLiteral("TOOLBAR}OFF"));
        setStatusText(1, QString());
        setStatusText(2, QString());
        runCommand(QStringLiteral("SIDEBAR}OFF"));
        runCommand(QStringLiteral("TOOLBOX}OFF"));
        m_files->refreshRecentMenus();
    }
    emit documentListChanged();
    emit modifiedStateChanged();
}

void Application::setStatusText(int panel, const QString &text)
{
    if (m_mainWindow)
        m_mainWindow->setStatusText(panel, text);
}

void Application::letEventsRun() { QCoreApplication::processEvents(); }

void Application::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}
