#include "shell/mainwindow.h"

#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "shell/application.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

MainWindow::MainWindow(Application &app) : m_app(app)
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QString::fromLatin1(Application::Title));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        m_panels[i]->setMinimumWidth(i == 2 ? 240 : 110);
        m_panels[i]->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        statusBar()->addWidget(m_panels[i], i == 2 ? 1 : 0);
    }

    m_fileMenu = new QMenu(tr("&File"), this);
    m_fileMenu->addAction(tr("&New"), this, [this] { m_app.runCommand(QStringLiteral("NEWPAD")); });
    m_fileMenu->addAction(tr("&Open..."), this, [this] { m_app.runCommand(QStringLiteral("OPEN?")); });
    m_fileMenu->addSeparator();
    for (int i = 0; i < 10; ++i) {
        QAction *a = m_fileMenu->addAction(QString());
        a->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, a] { m_app.files().openRecent(a->data().toString(), true); });
        m_recentActions << a;
    }
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(tr("E&xit"), this, [this] { m_app.runCommand(QStringLiteral("QUIT")); });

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
        dock->setTitleBarWidget(new QWidget(dock));
        dock->setWidget(new QWidget(dock));
        addDockWidget(panels[i].area, dock, i == 1 ? Qt::Horizontal : Qt::Vertical);
        dock->setVisible(panels[i].visible);
        m_docks[i] = dock;
    }
    resize(900, 650);
    updateMenuBar();
}

void MainWindow::setPanelContent(Panel panel, QWidget *content)
{
    QDockWidget *dock = m_docks[int(panel)];
    delete dock->widget();
    dock->setWidget(content);
}

QWidget *MainWindow::panelContent(Panel panel) const { return m_docks[int(panel)]->widget(); }

void MainWindow::setPanelVisible(Panel panel, bool visible) { m_docks[int(panel)]->setVisible(visible); }

bool MainWindow::isPanelVisible(Panel panel) const { return !m_docks[int(panel)]->isHidden(); }

MainWindow::~MainWindow()
{
    // The document windows go with the MDI area; nothing may react to that.
    disconnect(m_mdi, nullptr, this, nullptr);
}

QMdiSubWindow *MainWindow::addDocument(DocumentWindow *window)
{
    QMdiSubWindow *sub = m_mdi->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(window->caption());
    connect(window, &DocumentWindow::captionChanged, sub, &QMdiSubWindow::setWindowTitle);
    return sub;
}

DocumentWindow *MainWindow::activeDocument() const
{
    QMdiSubWindow *sub = m_mdi->currentSubWindow();
    return sub ? qobject_cast<DocumentWindow *>(sub->widget()) : nullptr;
}

void MainWindow::setStatusText(int panel, const QString &text)
{
    if (panel >= 1 && panel <= 3)
        m_panels[panel - 1]->setText(text);
}

QString MainWindow::statusText(int panel) const
{
    return (panel >= 1 && panel <= 3) ? m_panels[panel - 1]->text() : QString();
}

void MainWindow::updateMenuBar()
{
    QMenuBar *bar = menuBar();
    bar->clear();
    DocumentWindow *doc = activeDocument();
    if (doc && !doc->menus().isEmpty()) {
        for (QMenu *menu : doc->menus())
            bar->addMenu(menu);
    } else {
        bar->addMenu(m_fileMenu);
    }
}

void MainWindow::refreshRecentMenu(const QStringList &files)
{
    for (int i = 0; i < files.size() && i < m_recentActions.size(); ++i) {
        m_recentActions[i]->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]));
        m_recentActions[i]->setData(files[i]);
        m_recentActions[i]->setVisible(true);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every document window may ask to save and may cancel the shut-down.
    for (DocumentWindow *doc : m_app.openDocuments()) {
        if (!m_app.closeDocument(doc)) {
            event->ignore();
            return;
        }
    }
    m_app.state().shuttingDown = true;
    event->accept();
}
