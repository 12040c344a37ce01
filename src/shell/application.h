#pragma once

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/dispatcher.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/productinfo.h"
#include "platform/userstore.h"

#include <QObject>
#include <QPointer>
#include <QVector>
#include <memory>

class ColourRunner;
class DocumentFiles;
class DocumentWindow;
class EditorPane;
class MainWindow;

/// One entry of the document list: free, or held by an open document window.
struct DocumentSlot {
    bool free = true;
};

/// The application object: owns the shared state, the services and the main
/// window, and offers the document list to every part of the program.
class Application : public QObject, public DocumentAccess
{
    Q_OBJECT
public:
    enum class Mode { Interactive, Batch, Test };

    static constexpr const char *Title = productinfo::ProductName;
    static constexpr const char *SupportEmail = productinfo::SupportEmail;

    explicit Application(Mode mode = Mode::Interactive, QObject *parent = nullptr);
    ~Application() override;

    AppState &state() { return m_state; }
    Messages &messages() { return m_messages; }
    DialogRunner &dialogs() { return m_dialogs; }
    UserStore &userStore() { return m_userStore; }
    Dispatcher &dispatcher() { return m_dispatcher; }
    DocumentFiles &files() { return *m_files; }
    /// Colour text, smart colour and plain colour text of the active document.
    ColourRunner &colourRunner() { return *m_colourRunner; }
    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    Mode mode() const { return m_mode; }
    bool isBatch() const override { return m_mode == Mode::Batch; }
    /// The environment that actions, dialogs and tools below the shell work in.
    ActionEnv &env() { return m_env; }

    /// RunCommand: executes one command string.
    void runCommand(const QString &command);
    /// "OPEN}" + \a path for a name from outside the command language (the
    /// command line, the hand-over, a drop, the side bar): the whole name is
    /// field 2, so a "}" in it cannot make it open another file.
    void openFile(const QString &path);

    /// SAVESETUP's work: writes the settings file; false (after the message) when it cannot.
    bool saveSettings();
    /// EnsureFolder: appends the separator and enters the folder; falls back to
    /// the program folder when it cannot be entered.
    void ensureFolder(QString &folder);

    // The document list, indexed from 1.
    int documentSlotCount() const { return int(m_slots.size()); }
    bool isSlotFree(int index) const;
    DocumentWindow *document(int index) const;
    QList<DocumentWindow *> openDocuments() const override;
    int openDocumentCount() const;
    /// Takes the first free slot (or a new one) and creates its window, not yet shown.
    DocumentWindow *createDocument() override;
    /// Shows a new window, maximised when "Maximize Pad On New Page" is on.
    void showDocument(DocumentWindow *window) override;
    /// NEWPAD.
    DocumentWindow *newDocument() override;
    DocumentWindow *activeDocument() const override;
    void activateDocument(DocumentWindow *window) override;
    /// The focused pane of the active document (nullptr without one).
    EditorPane *focusedPane() const override;
    /// The current editor pane of the active document.
    EditorPane *currentPane() const override;
    QWidget *dialogParent() const override;
    QStatusBar *statusBar() const override;
    bool showHelpTopic(int context) override;
    /// Emits settingsLoaded().
    void showLoadedSettings() override;
    /// Emits the main window's customButtonsChanged().
    void showCustomButtons() override;
    /// Closes a document window (it may ask to save); false when cancelled.
    bool closeDocument(DocumentWindow *window);

    /// After WordWrap changed, every open document's pane wraps its lines (or
    /// stops wrapping them) as the setting now says.
    void applyWordWrap();

    /// The Modified flag of document \a index (owned by its window).
    bool isModified(int index) const;

    /// Writes a status bar panel (1 to 3).
    void setStatusText(int panel, const QString &text) override;
    /// Lets pending window events run.
    void letEventsRun() override;
    /// Hourglass pointer on or off.
    void setBusy(bool busy) override;

    /// Asks every view of the Modified flags to show them again.
    void showModifiedState() { emit modifiedStateChanged(); }
    /// Asks every view of the document list to show it again.
    void showDocumentList() { emit documentListChanged(); }

signals:
    void documentListChanged();
    void modifiedStateChanged();
    void recentFilesChanged();
    void settingsLoaded();

private:
    void registerCoreActions();
    /// The unload step of a closing document window.
    void documentUnloaded(DocumentWindow *window);
    void refreshRecentMenusOf(DocumentWindow *window);

    Mode m_mode;
    AppState m_state;
    Messages m_messages;
    DialogRunner m_dialogs;
    UserStore m_userStore;
    Dispatcher m_dispatcher;
    ActionEnv m_env;
    std::unique_ptr<DocumentFiles> m_files;
    std::unique_ptr<ColourRunner> m_colourRunner;
    std::unique_ptr<MainWindow> m_mainWindow;
    QVector<DocumentSlot> m_slots;
    QVector<QPointer<DocumentWindow>> m_windows;
    bool m_busy = false;
};
