#pragma once

#include "storage/documentformat.h"
#include "document/filestamp.h"
#include "storage/lineends.h"

#include <QPointer>
#include <QWidget>
#include <functional>

struct ActionEnv;
class EditorPane;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;

/// A document window (frmNotePad): a tab strip with the editor tab (the
/// editor pane and four buttons) and the quick-view tab.
class DocumentWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *UntitledPrefix = "Untitled:";
    static constexpr int DesignWidthTwips = 5895;
    static constexpr int DesignHeightTwips = 3705;

    /// Saves a window whose close was answered Yes (asking for a name when it
    /// has none); false when it was not saved, and the window stays open.
    using SaveStep = std::function<bool(DocumentWindow &window)>;

    DocumentWindow(ActionEnv &env, SaveStep save, int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    /// What the window shows as its name: the file's path, "Untitled:" and the
    /// slot number, or the name proposed for an untitled document.
    QString caption() const { return m_caption; }
    /// The document's file, read from and saved to; empty while it is untitled.
    QString filePath() const { return m_filePath; }
    /// Names the document's file; the caption shows \a path.
    void setFilePath(const QString &path);
    /// True for a new document never given a file name (setFilePath names it).
    bool isUntitled() const { return m_filePath.isEmpty(); }
    /// Captions a new document with \a name without naming its file: it stays
    /// untitled, and saving it asks for a name, proposing \a name.
    void setProposedName(const QString &name);
    /// The name proposed when an untitled document is saved (empty: none of its own).
    QString proposedName() const { return m_proposedName; }
    /// The document's file as read or saved, and as last noticed changed on disk.
    DiskState &diskState() { return m_diskState; }

    /// The editor pane (object name "Text1"): the document's one copy of the
    /// text, wrapping its lines as the WordWrap setting says.
    EditorPane *currentPane() const { return m_pane; }
    /// The pane the commands act on: the window has one, whether or not it has the focus.
    EditorPane *focusedPane() const { return m_pane; }

    QTabWidget *tabStrip() const { return m_tabs; }
    /// Where the quick-view tab's viewer goes (the viewer is the quick view's:
    /// output/quickview.h).
    QWidget *quickViewHolder() const { return m_quickView; }
    /// The quick-view tab's status label (Label1).
    QLabel *quickViewLabel() const { return m_label1; }
    /// The preview copy the quick-view tab shows (removed when the window closes).
    QString quickViewCopy() const { return m_quickViewCopy; }
    void setQuickViewCopy(const QString &path) { m_quickViewCopy = path; }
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

    /// Gives the pane the wrapping the WordWrap setting asks for and optionally focuses it.
    void showCurrentPane(bool focus = true);
    /// Wraps the pane's lines or stops wrapping them, as the WordWrap setting
    /// now says: the text, its undo history, colours, caret and selection stay.
    void applyWordWrap();

    /// The Modified flag: the pane's document changed since it was opened or
    /// saved (undoing back to that state clears it again). Colours are no change.
    bool isModified() const;
    void markModified();
    void clearModified();
    /// Drops the Modified flag without showing it: the window closes without a prompt.
    void discardChanges();
    /// Status panel 2, the save buttons and the window's modified mark show the Modified flag.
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
    bool event(QEvent *event) override;

private:
    void showCaption(const QString &caption);
    void connectPane();
    void onPaneDoubleClicked();
    void onTabChanged(int tab);
    /// The query step: asks to save; false when the close is cancelled.
    bool queryClose();

    ActionEnv &m_env;
    SaveStep m_save;
    int m_index;
    bool m_modifiedQuiet = false;  // the flag changes without being shown
    QString m_caption;
    QString m_filePath;  // empty: untitled (a file whose name begins with "Untitled" is still a file)
    QString m_proposedName;
    DiskState m_diskState;
    DocumentFormat m_format;
    lineends::Record m_lineEnds;
    QTabWidget *m_tabs = nullptr;
    EditorPane *m_pane = nullptr;
    QWidget *m_quickView = nullptr;  // holds the viewer once it exists
    QLabel *m_label1 = nullptr;
    QString m_quickViewCopy;
    QMenu *m_contextMenu = nullptr;
    QList<QAction *> m_recentActions;  // item 0 is the separator
    QList<QMenu *> m_menus;
    bool m_closing = false;
};
