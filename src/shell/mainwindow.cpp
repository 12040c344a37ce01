/*
 * Hosts the document windows in an MDI area, with three status text panels and four fixed docks
 * whose contents the application installs later. The menu bar shows the active document's menus,
 * or this window's own File menu when there is none. Local files dropped on the window, on its MDI
 * background or on a document pane open as documents through the application. A floating toolbox
 * is made on first use, and closing it becomes a command that hides it. Closing the window asks
 * every document to close and sets the shut-down flag before quitting.
 */
#include "shell/mainwindow.h"

#include "command/keywords.h"
#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "platform/fixeddialog.h"
#include "platform/paths.h"
#include "shell/application.h"
#include "shell/documentbar.h"
#include "shell/documentmenus.h"
#include "shell/sidebar.h"
#include "shell/toolbar.h"
#include "shell/windowrules.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>
#include <memory>

namespace {
// Also used to place a new toolbox near the main window's bottom right corner.
constexpr int ToolboxWidth = 230;
constexpr int ToolboxHeight = 320;

/// The local files a drag from the desktop carries; empty for anything else
/// (tags dragged from a palette, text, web addresses).
QStringList droppedFiles(const QMimeData *mime)
{
    QStringList files;
    if (!mime || mime->hasFormat(QLatin1String(EditorPane::TagDragMimeType)) || !mime->hasUrls())
        return files;
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            return {};
        const QString path = url.toLocalFile();
        if (QFileInfo(path).isFile())
            files << QDir::toNativeSeparators(path);
    }
    return files;
}

/// Opening a dropped file only reads it: the drop is a copy (or a link), never the
/// move a source may propose, so a file manager never deletes the file afterwards.
void acceptAsCopy(QDropEvent *event)
{
    for (Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
        if (event->possibleActions() & action) {
            event->setDropAction(action);
            event->accept();
            return;
        }
    }
    event->ignore();
}
}  // namespace

MainWindow::MainWindow(Application &app) : m_app(app)
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QString::fromLatin1(Application::Title));
    setAcceptDrops(true);
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The filter on the viewport catches files dropped on the empty MDI background between
    // documents.
    m_mdi->viewport()->setMouseTracking(true);
    m_mdi->viewport()->installEventFilter(this);
    setCentralWidget(m_mdi);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        // Panels show text from documents and macros (MESSAGE}): never markup.
        m_panels[i]->setTextFormat(Qt::PlainText);
        // The third panel is wider and takes all extra width (stretch 1); the first two keep their
        // size.
        m_panels[i]->setMinimumWidth(i == 2 ? 240 : 110);
        m_panels[i]->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        statusBar()->addWidget(m_panels[i], i == 2 ? 1 : 0);
    }

    buildFileMenu();

    // A null sub-window means none is active; the menu bar is still updated, so it falls back to
    // the File menu.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        if (sub)
            if (auto *doc = qobject_cast<DocumentWindow *>(sub->widget()))
                m_app.activateDocument(doc);
        updateMenuBar();
    });
    // Panels: toolbar at the top, side bar at the left, document bar and
    // command line at the bottom. Fixed, without title bars, like the classic panels.
    const struct {
        const char *name;
        Qt::DockWidgetArea area;
        bool visible;
    } panels[4] = {{"picToolbar", Qt::TopDockWidgetArea, true},
                   {"Picture3", Qt::LeftDockWidgetArea, false},
                   {"Picture2", Qt::BottomDockWidgetArea, true},
                   {"Picture1", Qt::BottomDockWidgetArea, false}};
    for (int i = 0; i < 4; ++i) {
        auto *dock = new QDockWidget(this);
        dock->setObjectName(QString::fromLatin1(panels[i].name));
        dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        auto *noTitle = new QWidget(dock);
        // A zero-sized widget instead of no widget, because a null title bar widget would bring
        // back the default title.
        noTitle->setFixedSize(0, 0);  // a sized empty bar: no title, and no negative minimum size
        dock->setTitleBarWidget(noTitle);
        dock->setWidget(new QWidget(dock));
        // The side bar is laid out horizontally; the two bottom panels stack vertically.
        addDockWidget(panels[i].area, dock, i == 1 ? Qt::Horizontal : Qt::Vertical);
        dock->setVisible(panels[i].visible);
        m_docks[i] = dock;
    }
    resize(900, 650);
    updateMenuBar();
}

// Reaching here without the shut-down flag in interactive mode shows the termination message. Its
// parent is cleared first so the box does not hang on this dying window.
MainWindow::~MainWindow()
{
    // The document windows go with the MDI area; nothing may react to that.
    disconnect(m_mdi, nullptr, this, nullptr);
    if (!m_app.state().shuttingDown && m_app.mode() == Application::Mode::Interactive) {
        m_app.messages().setParentWindow(nullptr);
        m_app.messages().show(QString::fromLatin1(TerminateMessage) + QString::fromLatin1(Application::SupportEmail));
    }
}

// This menu is on the bar only while no document with menus is active. `RecentLimit` hidden
// actions wait for `refreshRecentMenu` to give them text and a path.
void MainWindow::buildFileMenu()
{
    m_fileMenu = new QMenu(tr("&File"), this);
    // Queued, as the document menus: the work starts once the menu is done with the click.
    auto item = [this](const QString &caption, auto handler) {
        connect(m_fileMenu->addAction(caption), &QAction::triggered, this, handler, Qt::QueuedConnection);
    };
    // The two creating commands refresh the modified indicator afterwards; Open does not.
    item(tr("&Home Page Wizard"), [this] { runAndRestoreToolbar(kw::command(kw::Wizard, "HOME"), true); });
    item(tr("&New"), [this] { runAndRestoreToolbar(kw::command(kw::Newsetup), true); });
    item(tr("&Open"), [this] { runAndRestoreToolbar(kw::command(kw::OpenAsk), false); });
    m_fileMenu->addSeparator();
    for (int i = 0; i < DocumentFiles::RecentLimit; ++i) {
        QAction *a = m_fileMenu->addAction(QString());
        a->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, a] { m_app.files().openRecent(a->data().toString(), true); },
                Qt::QueuedConnection);
        m_recentActions << a;
    }
    m_fileMenu->addSeparator();
    item(tr("E&xit"), [this] { m_app.runCommand(kw::command(kw::Quit)); });
}

// The saved toolbar state is re-applied after the command, because the command may change the
// toolbar.
void MainWindow::runAndRestoreToolbar(const QString &command, bool refreshIndicator)
{
    m_app.runCommand(command);
    m_app.runCommand(kw::command(kw::Toolbar, m_app.state().savedToolbarState));
    if (refreshIndicator)
        m_app.showModifiedState();
}

// The unique pointer deletes the old content when this function returns, after the new content is
// in place.
void MainWindow::setPanelContent(Panel panel, QWidget *content)
{
    QDockWidget *dock = m_docks[int(panel)];
    // The dock does not own what it held before: the old content goes with this.
    const std::unique_ptr<QWidget> old(dock->widget());
    dock->setWidget(content);
}

QWidget *MainWindow::panelContent(Panel panel) const { return m_docks[int(panel)]->widget(); }

void MainWindow::setShellPanels(Toolbar *toolbar, DocumentBar *documentBar, SideBar *sideBar)
{
    setPanelContent(Panel::Toolbar, toolbar);
    setPanelContent(Panel::DocumentBar, documentBar);
    setPanelContent(Panel::SideBar, sideBar);
    m_toolbar = toolbar;
    m_documentBar = documentBar;
    m_sideBar = sideBar;
}

Toolbar *MainWindow::toolbar() const { return m_toolbar; }
DocumentBar *MainWindow::documentBar() const { return m_documentBar; }
SideBar *MainWindow::sideBar() const { return m_sideBar; }

// Showing or hiding the toolbar also updates the toolbar check item in every open document's
// menus.
void MainWindow::setPanelVisible(Panel panel, bool visible)
{
    m_docks[int(panel)]->setVisible(visible);
    if (panel == Panel::Toolbar)
        syncToolbarItems();
}

// `isHidden` rather than `isVisible`, so the answer does not depend on the main window being shown
// yet.
bool MainWindow::isPanelVisible(Panel panel) const { return !m_docks[int(panel)]->isHidden(); }

// Stores the level in the shared state, then emits it with its height in twips.
void MainWindow::setToolbarLevel(int level)
{
    m_app.state().toolbarLevel = level;
    emit toolbarLevelChanged(level, windowrules::toolbarHeightTwips(level));
}

void MainWindow::syncToolbarItems()
{
    const bool visible = isToolbarVisible();
    for (DocumentWindow *doc : m_app.openDocuments())
        if (QAction *item = documentmenus::toolbarItem(doc->menus()))
            item->setChecked(visible);
}

// The sub-window deletes itself when closed, and its title follows the document's caption. Only
// the pane that is current when the document is added gets the drop filter.
QMdiSubWindow *MainWindow::addDocument(DocumentWindow *window)
{
    QMdiSubWindow *sub = m_mdi->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(window->caption());
    connect(window, &DocumentWindow::captionChanged, sub, &QMdiSubWindow::setWindowTitle);
    // Files dropped on a pane open as documents; tags and text keep the pane's own handling.
    window->currentPane()->viewport()->installEventFilter(this);
    if (QAction *item = documentmenus::toolbarItem(window->menus()))
        item->setChecked(isToolbarVisible());
    return sub;
}

DocumentWindow *MainWindow::activeDocument() const
{
    QMdiSubWindow *sub = m_mdi->currentSubWindow();
    return sub ? qobject_cast<DocumentWindow *>(sub->widget()) : nullptr;
}

// Panels are numbered 1 to 3. Other numbers are ignored here and give an empty text in
// `statusText`.
void MainWindow::setStatusText(int panel, const QString &text)
{
    if (panel >= 1 && panel <= 3)
        m_panels[panel - 1]->setText(text);
}

QString MainWindow::statusText(int panel) const
{
    return (panel >= 1 && panel <= 3) ? m_panels[panel - 1]->text() : QString();
}

// Menus stay owned by their documents or by this window; clearing only takes them off the bar. A
// document without menus falls back to the File menu.
void MainWindow::updateMenuBar()
{
    QMenuBar *bar = menuBar();
    bar->clear();
    DocumentWindow *doc = activeDocument();
    if (doc && !doc->menus().isEmpty()) {
        for (QMenu *menu : doc->menus())
            bar->addMenu(menu);
        if (QAction *item = documentmenus::toolbarItem(doc->menus()))
            item->setChecked(isToolbarVisible());
    } else {
        bar->addMenu(m_fileMenu);
    }
}

// Entry i gets mnemonic i+1; for example, "a.htm" first gives "&1 a.htm". Paths beyond the number
// of actions are left out.
void MainWindow::refreshRecentMenu(const QStringList &files)
{
    for (int i = 0; i < files.size() && i < m_recentActions.size(); ++i) {
        m_recentActions[i]->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]));
        m_recentActions[i]->setData(files[i]);
        m_recentActions[i]->setVisible(true);
    }
}

// Made on first request. For example, with a main window right edge of 899 and width 230, the box
// goes to x = 899 - 230 - 40 = 629.
QWidget *MainWindow::floatingToolbox()
{
    if (!m_toolbox) {
        auto *box = new QWidget(this, Qt::Tool);
        makeFixedDialog(box);
        box->setObjectName(QStringLiteral("FloatingToolbox"));
        box->setWindowTitle(QString::fromLatin1(ToolboxCaption));
        box->resize(ToolboxWidth, ToolboxHeight);
        const QRect g = geometry();
        box->move(g.right() - ToolboxWidth - 40, g.bottom() - ToolboxHeight - 80);
        setFloatingToolbox(box);
    }
    return m_toolbox;
}

// A different previous toolbox is deleted later; the new one is filtered so its Close can be
// intercepted.
void MainWindow::setFloatingToolbox(QWidget *toolbox)
{
    if (m_toolbox && m_toolbox != toolbox)
        m_toolbox->deleteLater();
    m_toolbox = toolbox;
    if (toolbox)
        toolbox->installEventFilter(this);
}

// Shown first so that its frame geometry is known. It is then moved into the screen by working in
// coordinates relative to the screen's origin.
void MainWindow::showFloatingToolbox()
{
    QWidget *box = floatingToolbox();
    box->show();
    box->raise();
    QScreen *screen = box->screen() ? box->screen() : this->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QRect frame = box->frameGeometry().translated(-area.topLeft());
    box->move(windowrules::keepOnScreen(frame, area.size()) + area.topLeft());
}

// Minimised windows are gathered as icons, and visible normal ones as windows, topmost first.
// Hidden sub-windows are left alone.
void MainWindow::arrangeDocuments(Arrangement arrangement)
{
    if (arrangement == Arrangement::Cascade) {
        m_mdi->cascadeSubWindows();
        return;
    }
    QList<QMdiSubWindow *> windows;
    QList<QMdiSubWindow *> icons;
    const QList<QMdiSubWindow *> stacked = m_mdi->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {  // topmost first
        QMdiSubWindow *sub = *it;
        if (sub->isHidden())
            continue;
        (sub->isMinimized() ? icons : windows) << sub;
    }
    const QRect area = m_mdi->viewport()->rect();
    if (arrangement == Arrangement::ArrangeIcons) {
        if (icons.isEmpty())
            return;
        // All icons are laid out with the size of the topmost one.
        const QList<QRect> rects = windowrules::iconRects(area, icons.first()->size(), int(icons.size()));
        for (int i = 0; i < icons.size(); ++i)
            icons[i]->move(rects[i].topLeft());
        return;
    }
    // Tiled windows leave room for the icons of minimised ones along the bottom.
    QRect tileArea = area;
    // For example, with an 800x600 area and icons 30 high, tiles get the top 570 rows.
    if (!icons.isEmpty())
        tileArea.setBottom(area.bottom() - icons.first()->height());
    const QList<QRect> rects =
        windowrules::tileRects(tileArea, int(windows.size()), arrangement == Arrangement::TileHorizontal);
    for (int i = 0; i < windows.size(); ++i) {
        // A maximised window is restored first so it can take its tile.
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
    }
}

// The document count is taken before opening, so only a drop that brings the first document
// restores the toolbar.
void MainWindow::openDroppedFiles(const QStringList &paths)
{
    const bool hadDocument = m_app.openDocumentCount() > 0;
    for (const QString &path : paths)
        m_app.openFile(path);
    // As the main window's own Open item: the toolbar comes back with the first document.
    if (!hadDocument && !paths.isEmpty())
        m_app.runCommand(kw::command(kw::Toolbar, m_app.state().savedToolbarState));
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        acceptAsCopy(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    acceptAsCopy(event);
    openDroppedFiles(files);
}

// Watches the MDI viewport, document pane viewports and the toolbox. Consuming file drags here
// keeps a pane from inserting the dropped paths as text. Drags over the toolbox pass through
// untouched.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (watched != m_toolbox) {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (!droppedFiles(drag->mimeData()).isEmpty()) {
                acceptAsCopy(drag);
                return true;
            }
        }
        break;
    case QEvent::Drop:
        if (watched != m_toolbox) {
            auto *drop = static_cast<QDropEvent *>(event);
            const QStringList files = droppedFiles(drop->mimeData());
            if (!files.isEmpty()) {
                acceptAsCopy(drop);
                openDroppedFiles(files);
                return true;
            }
        }
        break;
    case QEvent::Close:
        // The toolbox only hides until the program shuts down.
        if (watched == m_toolbox && !m_app.state().shuttingDown) {
            event->ignore();
            m_app.runCommand(kw::command(kw::Toolbox, "OFF"));
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The command history list follows the main window's width. A maximum,
    // not a fixed width: the panel's buttons need more than the margin, and a
    // fixed width would keep the window from ever getting narrower.
    if (auto *list = findChild<QWidget *>(QStringLiteral("List1"))) {
        // The width goes through twips and back to pixels at the screen's DPI; a negative result
        // is clamped to 0.
        const double dpi = logicalDpiX();
        list->setMaximumWidth(std::max(
            0, twips::toPixels(windowrules::historyListWidthTwips(twips::fromPixels(width(), dpi)), dpi)));
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Hover information is allowed only while this window is active. On reactivation, the current
    // pane is shown again, and the flag is whether the first tab is selected.
    emit hoverInformationAllowed(isActiveWindow());
    if (isActiveWindow() && m_app.openDocumentCount() > 0)
        if (DocumentWindow *doc = m_app.activeDocument())
            doc->showCurrentPane(doc->tabStrip()->currentIndex() == 0);
}

// The first document that refuses to close stops the shut-down. Documents still open after the
// loop also stop it. The flag is set before the toolbox closes, so the toolbox filter lets it go.
// Queued events run before quitting, and quitting happens only in interactive mode.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every document window may ask to save and may cancel the shut-down.
    for (DocumentWindow *doc : m_app.openDocuments()) {
        if (!m_app.closeDocument(doc)) {
            event->ignore();
            return;
        }
    }
    if (m_app.openDocumentCount() > 0) {
        event->ignore();
        return;
    }
    m_app.state().shuttingDown = true;
    if (m_toolbox)
        m_toolbox->close();
    m_app.letEventsRun();
    event->accept();
    if (m_app.mode() == Application::Mode::Interactive)
        QCoreApplication::quit();
}
