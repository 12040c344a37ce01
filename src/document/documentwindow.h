#pragma once

#include "document/documentformat.h"
#include "document/filestamp.h"

#include <QPointer>
#include <QWidget>

class Application;
class EditorPane;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;

/// A document window (frmNotePad): a tab strip with the editor tab (two
/// panes and four buttons) and the quick-view tab.
class DocumentWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *UntitledPrefix = "Untitled:";
    static constexpr int DesignWidthTwips = 5895;
    static constexpr int DesignHeightTwips = 3705;

    DocumentWindow(Application &app, int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    /// True for a new document never given a file name (setCaption names it).
    bool isUntitled() const;
    /// The document's file as read or saved, and as last noticed changed on disk.
    DiskState &diskState() { return m_diskState; }

    EditorPane *text1() const { return m_text1; }
    EditorPane *text2() const { return m_text2; }
    /// The pane that the WordWrap setting selects.
    EditorPane *currentPane() const;
    /// The control with the focus inside this window when it is an editor pane,
    /// otherwise the current pane.
    EditorPane *focusedPane() const;

    QTabWidget *tabStrip() const { return m_tabs; }
    QMenu *contextMenu() const { return m_contextMenu; }
    /// The window's menu bar menus (shown in the main window while it is active).
    QList<QMenu *> menus() const { return m_menus; }
    void setMenus(const QList<QMenu *> &menus) { m_menus = menus; }
    /// Fills the "&Recent Files" items: a separator, then one item per file.
    void refreshRecentMenu(const QStringList &files);

    DocumentFormat format() const { return m_format; }
    void setFormat(const DocumentFormat &format) { m_format = format; }

    /// Shows the current pane, hides the other and optionally focuses it.
    void showCurrentPane(bool focus = true);
    /// Moves text, caret and selection into the pane the WordWrap setting now selects.
    void switchEditorPanes();

    bool isModified() const;
    void markModified();
    void clearModified();
    /// Status panel 2 and the save buttons show the Modified flag.
    void showModifiedState();

    /// The VGA button: normal state, 9720 by 7890 twips.
    void vgaSize();

    /// Inserts the drag slots' tag pair around the selection (the drop rule).
    void dropTagPair();

signals:
    void captionChanged(const QString &caption);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void connectPane(EditorPane *pane);
    void buildContextMenu();
    void buildMenus();
    void onPaneDoubleClicked();
    void onTabChanged(int tab);
    /// The query step: asks to save; false when the close is cancelled.
    bool queryClose();

    Application &m_app;
    int m_index;
    QString m_caption;
    // Its own flag: a file whose name begins with "Untitled" is still a file.
    bool m_untitled = true;
    DiskState m_diskState;
    DocumentFormat m_format;
    QTabWidget *m_tabs = nullptr;
    EditorPane *m_text1 = nullptr;
    EditorPane *m_text2 = nullptr;
    QWidget *m_quickView = nullptr;
    QLabel *m_label1 = nullptr;
    QMenu *m_contextMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
    QList<QAction *> m_recentActions;  // item 0 is the separator
    QList<QMenu *> m_menus;
    bool m_closing = false;
};
