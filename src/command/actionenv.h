#pragma once

#include <QList>
#include <QString>

struct AppState;
class Messages;
class DialogRunner;
class UserStore;
class Dispatcher;
class DocumentWindow;
class EditorPane;
class QStatusBar;
class QWidget;

/// What an action may ask of the document list and the main window. The
/// application object implements it; everything below the shell reaches the
/// documents only through this.
class DocumentAccess
{
public:
    virtual ~DocumentAccess() = default;

    /// The active document window (nullptr without one).
    virtual DocumentWindow *activeDocument() const = 0;
    /// The pane that has the focus in the active document (nullptr without one).
    virtual EditorPane *focusedPane() const = 0;
    /// The pane the WordWrap setting selects in the active document.
    virtual EditorPane *currentPane() const = 0;
    /// NEWPAD: a new, shown, active document window.
    virtual DocumentWindow *newDocument() = 0;
    /// A new document window in the first free slot, not yet shown (to be filled first).
    virtual DocumentWindow *createDocument() = 0;
    /// Shows a window from createDocument() and makes it the active one.
    virtual void showDocument(DocumentWindow *window) = 0;
    virtual QList<DocumentWindow *> openDocuments() const = 0;
    virtual void activateDocument(DocumentWindow *window) = 0;
    /// Writes a status bar panel (1 to 3).
    virtual void setStatusText(int panel, const QString &text) = 0;
    /// Hourglass pointer on or off.
    virtual void setBusy(bool busy) = 0;
    /// Lets pending window events run.
    virtual void letEventsRun() = 0;
    /// The window that dialogs are centred on and owned by (may be nullptr).
    virtual QWidget *dialogParent() const = 0;
    /// The main window's status bar, where a long step shows its progress
    /// (nullptr without a window).
    virtual QStatusBar *statusBar() const { return nullptr; }
    /// A headless run: nothing may wait for a user.
    virtual bool isBatch() const = 0;
    /// Opens the help topic of a dialog's context number (the contents for an
    /// unknown one); false when there is no help to show.
    virtual bool showHelpTopic(int context) = 0;
    /// LOADSETUP has read the settings record anew: the windows show what it
    /// holds now (the toolbar its level and custom button pictures).
    virtual void showLoadedSettings() {}
    /// A custom button's record changed: the toolbar shows its pictures anew.
    virtual void showCustomButtons() {}
};

/// The small environment every action, dialog and tool below the shell works
/// in: the shared state, the message and dialog seams, the per-user store, the
/// dispatcher and the document access.
struct ActionEnv {
    AppState &state;
    Messages &messages;
    DialogRunner &dialogs;
    UserStore &userStore;
    Dispatcher &dispatcher;
    DocumentAccess &documents;

    /// RunCommand; true when its action says it finished its work.
    bool run(const QString &command) const;
};
