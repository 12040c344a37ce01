/*
 * Owns the shared state, the message and dialog services, the dispatcher and the main window, and
 * keeps the document list, numbered from 1, that actions reach through the DocumentAccess calls.
 * Each document has a slot in m_slots and its window in m_windows at the same position.
 * createDocument marks a slot taken, and documentUnloaded frees it again, so every lookup tests
 * isSlotFree first. Dispatcher runs and recent-file changes fan out from here to the main window
 * and to every open document window.
 */
#include "shell/application.h"

#include "command/keywords.h"
#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "output/quickview.h"
#include "storage/settings.h"
#include "options/setupstore.h"
#include "htmltools/colourrunner.h"
#include "htmltools/editingaids.h"
#include "platform/paths.h"
#include "platform/programfolder.h"
#include "shell/documentmenus.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

// The initialiser list depends on declaration order: m_state and m_messages come before
// m_dispatcher, and every service comes before m_env, which keeps references to them all.
Application::Application(Mode mode, QObject *parent)
    : QObject(parent),
      m_mode(mode),
      m_dispatcher(m_state, m_messages),
      m_env{m_state, m_messages, m_dialogs, m_userStore, m_dispatcher, *this}
{
    // Test mode gives scripted messages, and both Batch and Test run dialogs as batch; only
    // Interactive shows them to the user.
    m_messages.setMode(mode == Mode::Batch  ? Messages::Mode::Batch
                       : mode == Mode::Test ? Messages::Mode::Scripted
                                            : Messages::Mode::Interactive);
    m_dialogs.setBatch(mode != Mode::Interactive);

    // The default settings are built from the program folder, so it is resolved and seeded before
    // them; the document folder starts there too.
    m_state.programFolder = programfolder::resolve();
    programfolder::seed(m_state.programFolder);
    m_state.settings = Settings::defaults(m_state.programFolder);
    m_state.documentFolder = m_state.programFolder;

    m_files = std::make_unique<DocumentFiles>(m_env);
    // The check on m_mainWindow covers a change that arrives before the main window is made, or
    // after the destructor has reset it.
    connect(m_files.get(), &DocumentFiles::recentFilesChanged, this, [this](const QStringList &files) {
        if (m_mainWindow)
            m_mainWindow->refreshRecentMenu(files);
        for (DocumentWindow *doc : openDocuments())
            doc->refreshRecentMenu(files);
        emit recentFilesChanged();
    });
    connect(m_files.get(), &DocumentFiles::documentSaved, this, &Application::documentListChanged);
    m_colourRunner = std::make_unique<ColourRunner>(m_env);
    m_mainWindow = std::make_unique<MainWindow>(*this);
    // From here on, message boxes have the main window as their parent.
    m_messages.setParentWindow(m_mainWindow.get());

    // After every command the dispatcher runs, the active document shows the pane of its current
    // tab again; tab 0 is the editor.
    connect(&m_dispatcher, &Dispatcher::ran, this, [this] {
        if (DocumentWindow *doc = activeDocument())
            doc->showCurrentPane(doc->tabStrip()->currentIndex() == 0);
    });
    registerCoreActions();
}

Application::~Application()
{
    // Document windows close without prompts when the application object goes.
    for (DocumentWindow *doc : openDocuments())
        doc->discardChanges();
    // Resetting in the body closes the main window and its documents while every member of this
    // object is still alive.
    m_mainWindow.reset();
}

bool Application::showHelpTopic(int context) { return help::showContext(*this, context); }

QWidget *Application::dialogParent() const { return m_mainWindow.get(); }

QStatusBar *Application::statusBar() const { return m_mainWindow ? m_mainWindow->statusBar() : nullptr; }

void Application::runCommand(const QString &command) { m_dispatcher.runCommand(command); }

void Application::openFile(const QString &path)
{
    CommandFields fields;
    fields.field[0] = QString::fromLatin1(kw::Open);
    fields.field[1] = path;
    m_dispatcher.runFields(fields);
}

void Application::ensureFolder(QString &folder) { paths::ensureFolder(folder, m_state.programFolder); }

void Application::showLoadedSettings() { emit settingsLoaded(); }

void Application::showCustomButtons()
{
    if (m_mainWindow)
        emit m_mainWindow->customButtonsChanged();
}

bool Application::saveSettings() { return setupstore::save(m_env); }

bool Application::isSlotFree(int index) const
{
    // Any index outside 1..size counts as free, so document() gives nullptr for 0, for negatives
    // and past the end; with 3 slots, index 4 is free.
    return index < 1 || index > m_slots.size() || m_slots[index - 1].free;
}

DocumentWindow *Application::document(int index) const
{
    if (isSlotFree(index))
        return nullptr;
    // m_windows holds QPointers, so a window already deleted reads as nullptr here even while its
    // slot is still taken.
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

// Reuses the lowest free slot: with slot 2 free among 3, the new window gets index 2. With none
// free, a slot and an empty window entry are appended, and the index is the new size.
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
    // The slot is marked taken before the window and its menus are built, so the index cannot be
    // handed out twice.
    m_slots[index - 1] = DocumentSlot{false};
    auto *doc = new DocumentWindow(m_env, [this](DocumentWindow &window) { return m_files->saveOnClose(window); }, index);
    const documentmenus::Menus menus = documentmenus::build(*doc, *this);
    doc->setMenus(menus.menus, menus.recentActions);
    doc->setContextMenu(menus.contextMenu);
    connect(doc, &DocumentWindow::modifiedStateChanged, this, &Application::modifiedStateChanged);
    connect(doc, &DocumentWindow::unloaded, this, &Application::documentUnloaded);
    connect(doc, &DocumentWindow::quickViewShown, this, [this, doc] { quickview::showQuickViewTab(m_env, *doc); });
    m_windows[index - 1] = doc;
    m_mainWindow->addDocument(doc);
    editingaids::attach(m_env, *doc);
    return doc;
}

void Application::showDocument(DocumentWindow *window)
{
    // Inside the MDI area, the document's parent is its sub-window frame; that frame is what gets
    // shown and resized.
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
    // Prefers the main window's active sub-window while its slot is still taken; otherwise falls
    // back to the remembered index, which gives nullptr once that slot is free.
    if (DocumentWindow *doc = m_mainWindow->activeDocument(); doc && !isSlotFree(doc->index()))
        return doc;
    return document(m_state.activeDocumentIndex);
}

void Application::activateDocument(DocumentWindow *window)
{
    if (!window)
        return;
    m_state.activeDocumentIndex = window->index();
    // The sub-window is only activated when it is not already current, so calling this for the
    // current document changes nothing in the MDI area.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        if (m_mainWindow->mdiArea()->currentSubWindow() != sub)
            m_mainWindow->mdiArea()->setActiveSubWindow(sub);
    const bool editorTab = window->tabStrip()->currentIndex() == 0;
    window->showCurrentPane(editorTab);
    // On the quick-view tab the window takes the focus itself (its tab strip);
    // without it the focus, and with it the front, goes back to the window that had it.
    if (!editorTab)
        window->tabStrip()->setFocus();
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
    // The index is read before the close, because the window may be gone afterwards. The result is
    // the slot's state after the close: free means the window really closed, and taken means the
    // close was refused.
    const int index = window->index();
    QWidget *frame = window->parentWidget() ? window->parentWidget() : window;
    frame->close();
    return isSlotFree(index);
}

void Application::applyWordWrap()
{
    for (DocumentWindow *doc : openDocuments())
        doc->applyWordWrap();
}

bool Application::isModified(int index) const
{
    const DocumentWindow *doc = document(index);
    return doc && doc->isModified();
}

void Application::documentUnloaded(DocumentWindow *window)
{
    // Frees the slot of the closing window. When this was the last document, it saves the
    // toolbar's visibility before TOOLBAR}OFF hides it. It then clears status panels 1 and 2,
    // turns the side bar and toolbox off and refreshes the recent menus.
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
    // The guard keeps set and restore paired: Qt stacks override cursors, so setting twice would
    // need two restores.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}
