#pragma once

#include "storage/documentformat.h"
#include "document/filestamp.h"
#include "storage/lineends.h"

#include <QPointer>
#include <QWidget>

struct ActionEnv;
class DocumentFiles;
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

    DocumentWindow(ActionEnv &env, DocumentFiles &files, int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    /// True for a new document never given a file name (setCaption names it).
    bool isUntitled() const;
    /// Captions a new document with \a name without naming its file: it stays
    /// untitled, and saving it asks for a name, proposing \a name.
    void setProposedName(const QString &name);
    /// The name proposed when an untitled document is saved (empty: none of its own).
    QString proposedName() const { return m_proposedName; }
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
    /// Where the quick-view tab's viewer goes (the viewer is the quick view's:
    /// output/quickview.h).
    QWidget *quickViewHolder() const { return m_quickView; }
    /// The quick-view tab's status label (Label1).
    QLabel *quickViewLabel() const { return m_label1; }
    /// The pane's pop-up menu (built by the shell, owned by this window).
    QMenu *contextMenu() const { return m_contextMenu; }
    void setContextMenu(QMenu *menu) { m_contextMenu = menu; }
    /// The window's menu bar menus (shown in the main window while it is active).
    QList<QMenu *> menus() const { return m_menus; }
    /// Takes the menu bar menus (owned by this window) and the "&Recent Files"
    /// items: a separator, then one item per entry.
    void setMenus(const QList<QMenu *> &menus, const QList<QAction *> &recentActions);
    /// Fills the "&Recent Files" items: a separator, then one item per file.
    void refreshRecentMenu(const QStringList &files);

    DocumentFormat format() const { return m_format; }
    void setFormat(const DocumentFormat &format) { m_format = format; }
    /// The file's own line ends where they differ from the format's, written
    /// back at save (the pane keeps lines only).
    lineends::Record &lineEnds() { return m_lineEnds; }
    const lineends::Record &lineEnds() const { return m_lineEnds; }
    /// The text the file gets: the pane's lines with the file's own line ends;
    /// \a written receives the record that describes it (for after a save).
    QString fileText(lineends::Record *written = nullptr) const;

    /// Shows the current pane, hides the other and optionally focuses it.
    void showCurrentPane(bool focus = true);
    /// Moves text, caret and selection into the pane the WordWrap setting now selects.
    void switchEditorPanes();

    /// The Modified flag: the text changed since it was opened or saved.
    bool isModified() const { return m_modified; }
    void markModified();
    void clearModified();
    /// Drops the Modified flag without showing it: the window closes without a prompt.
    void discardChanges() { m_modified = false; }
    /// Status panel 2 and the save buttons show the Modified flag.
    void showModifiedState();

    /// The VGA button: normal state, 9720 by 7890 twips.
    void vgaSize();

    /// Inserts the drag slots' tag pair around the selection (the drop rule).
    void dropTagPair();

signals:
    void captionChanged(const QString &caption);
    /// The Modified flag was shown (it may or may not have changed).
    void modifiedStateChanged();
    /// The window accepted its close: its slot in the document list is free.
    void unloaded(DocumentWindow *window);
    /// The quick-view tab was chosen: the quick view fills it.
    void quickViewShown();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void connectPane(EditorPane *pane);
    void onPaneDoubleClicked();
    void onTabChanged(int tab);
    /// The query step: asks to save; false when the close is cancelled.
    bool queryClose();

    ActionEnv &m_env;
    DocumentFiles &m_files;
    int m_index;
    bool m_modified = false;
    QString m_caption;
    // Its own flag: a file whose name begins with "Untitled" is still a file.
    bool m_untitled = true;
    QString m_proposedName;
    DiskState m_diskState;
    DocumentFormat m_format;
    lineends::Record m_lineEnds;
    QTabWidget *m_tabs = nullptr;
    EditorPane *m_text1 = nullptr;
    EditorPane *m_text2 = nullptr;
    QWidget *m_quickView = nullptr;  // holds the viewer once it exists
    QLabel *m_label1 = nullptr;
    QMenu *m_contextMenu = nullptr;
    QList<QAction *> m_recentActions;  // item 0 is the separator
    QList<QMenu *> m_menus;
    bool m_closing = false;
};
