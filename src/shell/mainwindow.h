#pragma once

#include <QMainWindow>

class Application;
class DocumentWindow;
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
    void setPanelVisible(Panel panel, bool visible);
    bool isPanelVisible(Panel panel) const;

    bool isToolbarVisible() const { return isPanelVisible(Panel::Toolbar); }
    void setToolbarVisible(bool visible) { setPanelVisible(Panel::Toolbar, visible); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Application &m_app;
    QMdiArea *m_mdi = nullptr;
    QLabel *m_panels[3] = {};
    QMenu *m_fileMenu = nullptr;
    QList<QAction *> m_recentActions;
    QDockWidget *m_docks[4] = {};
};
