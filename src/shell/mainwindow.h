#pragma once

#include <QMainWindow>
#include <QPointer>

class Application;
class DocumentBar;
class DocumentWindow;
class SideBar;
class Toolbar;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QDockWidget;

/// The main window (frmMDI): the document windows' parent, the panels and the status bar.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr const char *TerminateMessage = "Vornic HTML 97 was terminated - Please Report this NOW! to ";
    static constexpr const char *ToolboxCaption = "Floating Toolbox";

    explicit MainWindow(Application &app);
    ~MainWindow() override;

    QMdiArea *mdiArea() const { return m_mdi; }
    QMdiSubWindow *addDocument(DocumentWindow *window);
    DocumentWindow *activeDocument() const;

    /// Status bar panels 1 to 3.
    void setStatusText(int panel, const QString &text);
    QString statusText(int panel) const;

    /// The main window's own File menu, shown while no document is open.
    QMenu *fileMenu() const { return m_fileMenu; }
    /// Puts the active document's menus in the menu bar, or the main window's own.
    void updateMenuBar();
    /// Fills the recent-file items of the main window's own File menu.
    void refreshRecentMenu(const QStringList &files);

    /// The docked panels of the main window.
    enum class Panel { Toolbar, SideBar, DocumentBar, CommandLine };
    /// Puts \a content into a panel (the panel owns it afterwards).
    void setPanelContent(Panel panel, QWidget *content);
    QWidget *panelContent(Panel panel) const;
    /// The panels' own widgets, as installShellPanels put them in (nullptr before or after).
    void setShellPanels(Toolbar *toolbar, DocumentBar *documentBar, SideBar *sideBar);
    Toolbar *toolbar() const;
    DocumentBar *documentBar() const;
    SideBar *sideBar() const;
    void setPanelVisible(Panel panel, bool visible);
    bool isPanelVisible(Panel panel) const;

    bool isToolbarVisible() const { return isPanelVisible(Panel::Toolbar); }
    void setToolbarVisible(bool visible) { setPanelVisible(Panel::Toolbar, visible); }
    /// Records the toolbar level (1 to 3 rows) and tells the toolbar its height.
    void setToolbarLevel(int level);

    /// The floating toolbox window (a tool window owned by the main window).
    QWidget *floatingToolbox();
    /// Replaces the floating toolbox window by the palette's own.
    void setFloatingToolbox(QWidget *toolbox);
    /// TOOLBOX}ON: shows the toolbox, kept within the screen.
    void showFloatingToolbox();

    /// Arrangements of the document windows.
    enum class Arrangement { Cascade, TileHorizontal, TileVertical, ArrangeIcons };
    void arrangeDocuments(Arrangement arrangement);

    /// Opens files dropped from the desktop, as OPEN} does.
    void openDroppedFiles(const QStringList &paths);

signals:
    /// The toolbar level changed: \a heightTwips is 390, 790 or 1190.
    void toolbarLevelChanged(int level, int heightTwips);
    /// The side bar was switched on or off and should show its current list.
    void sideBarRefreshRequested();
    /// The toolbar's hover information may (or may not) be shown: off while
    /// starting and while the main window is inactive.
    void hoverInformationAllowed(bool allowed);
    /// A custom button record changed: the toolbar shows the icons anew.
    void customButtonsChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFileMenu();
    void syncToolbarItems();
    /// The main window's own items: run a command, then bring back the toolbar.
    void runAndRestoreToolbar(const QString &command, bool refreshIndicator);

    Application &m_app;
    QMdiArea *m_mdi = nullptr;
    QLabel *m_panels[3] = {};
    QMenu *m_fileMenu = nullptr;
    QList<QAction *> m_recentActions;
    QDockWidget *m_docks[4] = {};
    QPointer<QWidget> m_toolbox;
    QPointer<Toolbar> m_toolbar;
    QPointer<DocumentBar> m_documentBar;
    QPointer<SideBar> m_sideBar;
};
