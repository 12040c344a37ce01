// The dispatcher actions of the document, window, panel and help commands.
#include "command/keywords.h"
#include "document/documentwindow.h"
#include "shell/aboutdialog.h"
#include "shell/application.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "shell/modules.h"
#include "shell/windowrules.h"

#include <QMdiSubWindow>

namespace {

// Compares a command field with a keyword regardless of case, so "on", "On" and "ON" all match
// "ON".
bool is(const QString &field, const char *word) { return field.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }

// Returns the widget to resize for a document: its parent (the sub-window frame around it) when it
// has one, else the document itself. A null document gives null, and each caller then does
// nothing.
QWidget *frameOf(DocumentWindow *doc)
{
    if (!doc)
        return nullptr;
    return doc->parentWidget() ? doc->parentWidget() : doc;
}

void setToolbar(Application &app, const QString &sub)
{
    MainWindow *main = app.mainWindow();
    // "NEXT" flips the current visibility. Any other word shows the toolbar only when it is "ON",
    // so an unknown or empty word hides it.
    main->setToolbarVisible(is(sub, "NEXT") ? !main->isToolbarVisible() : is(sub, "ON"));
}

void showInfo(Application &app, AboutDialog::Kind kind)
{
    // The dialog is a local object that ends when this function returns, so run() must be finished
    // with it by then.
    AboutDialog dialog(kind, app.mainWindow());
    app.dialogs().run(dialog);
}

}  // namespace

// Binds each window keyword on the dispatcher to a lambda. The lambdas hold app and state by
// reference and main as a pointer, so these must outlive every dispatch of these keywords.
void registerWindowActions(Application &app)
{
    Dispatcher &d = app.dispatcher();
    AppState &state = app.state();
    MainWindow *main = app.mainWindow();

    // Documents and the application.
    d.setAction(kw::Closeall, [&app, &state](CommandContext &) {
        // Cleared first so that a stop left over from an earlier run cannot end this run at once.
        // Anything that sets the flag while a document closes ends the loop after that document.
        state.closeAllStop = false;
        while (app.openDocumentCount() > 0) {
            // Prefers the active document and falls back to the first open one when none is
            // active.
            DocumentWindow *doc = app.activeDocument();
            if (!doc)
                doc = app.openDocuments().first();
            const bool closed = app.closeDocument(doc);
            // A window that stays open (a failed save) ends the loop too, so it cannot spin.
            if (state.closeAllStop || !closed)
                break;
        }
        // The busy state is cleared however the loop ends: all closed, stopped, or a close that
        // failed.
        app.setBusy(false);
    });
    d.setAction(kw::Quit, [main](CommandContext &) { main->close(); });

    // The main window and the document windows.
    d.setAction(kw::Vornmax, [main](CommandContext &) { main->showMaximized(); });
    d.setAction(kw::Vornmin, [main](CommandContext &) { main->showMinimized(); });
    d.setAction(kw::Vornnorm, [main](CommandContext &) { main->showNormal(); });
    // The three window-size actions act on the active document's frame and do nothing when no
    // document is active.
    d.setAction(kw::Windowmax, [&app](CommandContext &) {
        if (QWidget *frame = frameOf(app.activeDocument()))
            frame->showMaximized();
    });
    d.setAction(kw::Windowmin, [&app](CommandContext &) {
        if (QWidget *frame = frameOf(app.activeDocument()))
            frame->showMinimized();
    });
    d.setAction(kw::Windownormal, [&app](CommandContext &) {
        if (QWidget *frame = frameOf(app.activeDocument()))
            frame->showNormal();
    });
    d.setAction(kw::Windowcascade,
                [main](CommandContext &) { main->arrangeDocuments(MainWindow::Arrangement::Cascade); });
    d.setAction(kw::Windowtile, [main](CommandContext &c) {
        // Only "HORIZONTAL" gives stacked rows. Any other word, including an empty one, tiles the
        // documents in columns.
        main->arrangeDocuments(is(c.fields.f2(), "HORIZONTAL") ? MainWindow::Arrangement::TileHorizontal
                                                               : MainWindow::Arrangement::TileVertical);
    });
    d.setAction(kw::Windowarrangeicons,
                [main](CommandContext &) { main->arrangeDocuments(MainWindow::Arrangement::ArrangeIcons); });

    // Panels.
    d.setAction(kw::Toolbar, [&app](CommandContext &c) { setToolbar(app, c.fields.f2()); });
    d.setAction(kw::Toolbars, [&app, main](CommandContext &c) {
        // Level 0 comes from "NONE" or any unknown word and hides the toolbar. Otherwise the
        // toolbar is shown first and then given its rows; for example, "ALL" gives 3, so three
        // rows are shown.
        const int level = windowrules::toolbarLevelFor(c.fields.f2());
        if (level == 0) {
            setToolbar(app, QStringLiteral("OFF"));
            return;
        }
        setToolbar(app, QStringLiteral("ON"));
        main->setToolbarLevel(level);
    });
    d.setAction(kw::Toolbox, [main](CommandContext &c) {
        // Only "ON" shows the toolbox; every other word hides it.
        if (is(c.fields.f2(), "ON"))
            main->showFloatingToolbox();
        else
            main->floatingToolbox()->hide();
    });
    d.setAction(kw::Sidebar, [main](CommandContext &c) {
        main->setPanelVisible(MainWindow::Panel::SideBar, is(c.fields.f2(), "ON"));
        // The refresh signal is sent after the side bar is hidden as well as after it is shown.
        emit main->sideBarRefreshRequested();
    });
    d.setAction(kw::Docbar, [main](CommandContext &c) {
        main->setPanelVisible(MainWindow::Panel::DocumentBar, is(c.fields.f2(), "ON"));
    });
    d.setAction(kw::Commandline, [main](CommandContext &c) {
        main->setPanelVisible(MainWindow::Panel::CommandLine, is(c.fields.f2(), "ON"));
    });

    // Dialogs and help.
    d.setAction(kw::AboutAsk, [&app](CommandContext &) { showInfo(app, AboutDialog::Kind::About); });
    d.setAction(kw::Credits, [&app](CommandContext &) { showInfo(app, AboutDialog::Kind::Credits); });
    d.setAction(kw::Help, [&app](CommandContext &) {
        // Each help action clears the busy state once the help view has been asked for.
        help::showContents(app);
        app.setBusy(false);
    });
    d.setAction(kw::Htmlhelp, [&app](CommandContext &) {
        help::showContext(app, helptopics::HtmlReferenceContext);
        app.setBusy(false);
    });
    d.setAction(kw::UseHelpAsk, [&app](CommandContext &) {
        help::showUsingHelp(app);
        app.setBusy(false);
    });
    d.setAction(kw::Helpsearch, [&app](CommandContext &) {
        help::showSearch(app);
        app.setBusy(false);
    });
}
