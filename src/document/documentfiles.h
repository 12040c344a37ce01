#pragma once

#include "document/pageload.h"

#include <QObject>
#include <QString>
#include <QStringList>

struct ActionEnv;
class DocumentWindow;

/// Opening and saving documents and the recent-file list.
class DocumentFiles : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *RecentSection = "Recent Files";
    static constexpr const char *RecentKey = "RecentFile";
    static constexpr int RecentLimit = 9;
    static constexpr const char *OpenTitle = "Open Web Document";
    static constexpr const char *SaveTitle = "Save Web Document As ?";
    static constexpr const char *TooLarge = "The file is too large to open.";
    static constexpr const char *CannotOpen = "Can't open file: ";
    /// Save found the file changed by another program since it was read.
    static constexpr const char *ChangedOnDisk = "Another program has changed this file since it was read: ";
    static constexpr const char *OverwriteQuestion = "\r\nOverwrite it with this document (the other changes are lost)?";
    static constexpr const char *NotOverwritten = "\r\nThe file was not overwritten.";
    static constexpr const char *NotWrittenAgain = ".\r\nThe file was not written again.";
    static constexpr const char *NotText = "The file is not a text file and was not opened: ";
    static constexpr const char *EmptyFileLine1 = "Can not save an empty file!";
    static constexpr const char *EmptyFileLine2 = "If this is not an empty page then Please report this to ";

    /// Pages from this size on are read in a thread of their own, with progress
    /// shown and Esc to cancel, except in batch runs.
    static constexpr qint64 BackgroundOpenBytes = qint64(1) << 20;

    explicit DocumentFiles(ActionEnv &env, QObject *parent = nullptr);

    /// The filter of both file dialogs as "description|pattern|..." text.
    static QString filterText(const QString &defaultExtension);
    /// The same filter in the form the file dialog takes (shown with
    /// QFileDialog::HideNameFilterDetails, see filefilters::nameFilter).
    static QStringList dialogFilters(const QString &defaultExtension);

    /// OPEN?: the open dialog, then the file.
    void openWithDialog();
    /// OPEN}path: opens one file into a new document window.
    DocumentWindow *openDocumentFile(const QString &path);
    /// A recent-file item: opens it; the main window's item also restores the toolbar.
    void openRecent(const QString &path, bool fromMainWindow);
    /// The Save As dialog; empty when cancelled.
    QString chooseSaveName(const QString &proposed);
    /// Writes the window's current pane to \a path (safely, with the backup copy).
    bool writeDocumentFile(DocumentWindow *window, const QString &path);
    /// The close question answered Yes: saves \a window, asking for a name
    /// when it has none; false when it was not saved.
    bool saveOnClose(DocumentWindow &window);
    void saveActive();
    void saveActiveAs();
    void saveAll();

    void rememberRecentFile(const QString &path);
    QStringList recentFiles() const;
    /// Shows the recent-file list in every menu.
    void refreshRecentMenus();

    /// Moves the document folder to the folder of \a path (when not empty).
    void updateDocumentFolder(const QString &path);
    /// Applies the "Filenames saved as ?" setting to a path.
    static QString applyFilenameCase(const QString &path, int filenameCase);

signals:
    /// The recent-file list changed: every menu that lists it shows \a files.
    void recentFilesChanged(const QStringList &files);
    /// A document was written under its (possibly new) name.
    void documentSaved(DocumentWindow *window);

private:
    QString runFileDialog(bool save, const QString &proposed);
    /// Reads the page at \a path for a new window (in another thread when large).
    pageload::Page loadPage(const QString &path);

    ActionEnv &m_env;
    QStringList m_shownInMainMenu;  // the list as last shown in the main window's items
};

/// Registers OPEN?, OPEN, SAVECURRENTPAD, SAVECURRENTPADAS and SAVEALL on \a files.
void registerFileActions(ActionEnv &env, DocumentFiles &files);
