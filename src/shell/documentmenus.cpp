/*
 * Builds a document window's full menu bar and its pane pop-up menu. Most items come from
 * commandItem, which stores a dispatcher command string in the action's data and runs it through
 * Application::runCommand when triggered. The other items use handlerItem with a lambda. Every
 * trigger is a queued connection, so work begins only after the menu has returned from its event.
 * Menus are parented to the window and collected in a Menus value, along with pre-made recent-file
 * slots and the context menu. The window list and the editing-aid check marks are rebuilt or
 * reread each time their menu is about to show.
 */
#include "shell/documentmenus.h"

#include "command/keywords.h"
#include "document/insertion.h"
#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "options/editingaidsettings.h"
#include "output/quickview.h"
#include "htmltools/colourrunner.h"
#include "platform/productinfo.h"
#include "shell/aboutdialog.h"
#include "shell/application.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "shell/menuentries.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QUrl>

namespace documentmenus {

namespace {

// Number of recent-file slots made in advance; each starts hidden with empty text and data.
constexpr int RecentEntries = 9;

// Items run their work queued, after the menu has finished with the key or
// click: closing a document deletes the menus it owns, and a command that lets
// events run must not delete the menu whose handler is still on the stack.

/// Adds an item that sends \a command (kept in the action's data).
QAction *commandItem(Application &app, QMenu *menu, const QString &caption, const QString &command,
                     const QKeySequence &shortcut = {})
{
    // The command is read back from the action's data at trigger time rather than captured, so
    // changing the data later changes what the item sends.
    QAction *a = menu->addAction(caption);
    a->setData(command);
    a->setShortcut(shortcut);
    // The menu is the connection's context, so a pending queued trigger is dropped once the menu
    // is deleted. app is captured by reference and must outlive the menu.
    QObject::connect(a, &QAction::triggered, menu, [&app, a] { app.runCommand(a->data().toString()); },
                     Qt::QueuedConnection);
    return a;
}

/// Adds an item that runs \a handler instead of a fixed command.
template <typename Handler>
QAction *handlerItem(QMenu *menu, const QString &caption, Handler handler, const QKeySequence &shortcut = {})
{
    QAction *a = menu->addAction(caption);
    a->setShortcut(shortcut);
    // Same queued delivery and menu-bound lifetime as commandItem; the handler takes no arguments.
    QObject::connect(a, &QAction::triggered, menu, handler, Qt::QueuedConnection);
    return a;
}

// Shortcut text is parsed in portable form, for example "Ctrl+Shift+F".
QKeySequence key(const char *text) { return QKeySequence(QString::fromLatin1(text)); }

/// View > Editing Aids: each aid an item that turns it on or off for every
/// document, checked while on.
void addEditingAids(Application &app, QMenu *view)
{
    QMenu *aids = view->addMenu(QObject::tr("Editing &Aids"));
    const struct {
        const char *caption;
        // Pointer to a bool member of EditingAidSettings, so one loop can read and flip any aid.
        bool EditingAidSettings::*on;
    } items[] = {
        {QT_TR_NOOP("Colour As You &Type"), &EditingAidSettings::colourAsYouType},
        {QT_TR_NOOP("Line &Numbers"), &EditingAidSettings::lineNumbers},
        {QT_TR_NOOP("Show &Matching Tag"), &EditingAidSettings::showMatchingTag},
        {QT_TR_NOOP("&Complete Tags"), &EditingAidSettings::completeTags},
    };
    for (const auto &item : items) {
        QAction *a = aids->addAction(QObject::tr(item.caption));
        a->setCheckable(true);
        // Copied out so the lambdas capture the member pointer by value rather than referring to
        // the loop's array element.
        const auto on = item.on;
        // The check mark is reread from the settings each time the submenu opens, so changes made
        // elsewhere show without extra wiring.
        QObject::connect(aids, &QMenu::aboutToShow, a,
                         [&app, a, on] { a->setChecked(app.state().part<EditingAidSettings>().*on); });
        QObject::connect(a, &QAction::triggered, aids, [&app, on] {
            EditingAidSettings &settings = app.state().part<EditingAidSettings>();
            // Flips the chosen aid in the shared settings, then passes the user store to change.
            // The item's check mark is not set here; it is set again the next time the submenu
            // opens.
            settings.*on = !(settings.*on);
            settings.change(app.userStore());
        }, Qt::QueuedConnection);
    }
}

void fillWindowList(Application &app, QMenu *menu, QList<QAction *> &listed)
{
    // Deletes the actions added on the previous opening before adding new ones, so the list never
    // accumulates. listed must hold only actions this function made.
    qDeleteAll(listed);
    listed.clear();
    const DocumentWindow *active = app.activeDocument();
    int number = 0;
    for (DocumentWindow *doc : app.openDocuments()) {
        ++number;
        // Items are numbered from 1 in openDocuments order with a mnemonic; for example, the
        // second document becomes "&2 " plus its caption.
        QAction *a = menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(doc->caption()));
        a->setCheckable(true);
        a->setChecked(doc == active);
        // Guarded pointer, so choosing the item of a document closed since the menu opened does
        // nothing.
        QPointer<DocumentWindow> target(doc);
        QObject::connect(a, &QAction::triggered, menu, [&app, target] {
            if (target)
                app.activateDocument(target);
        }, Qt::QueuedConnection);
        listed << a;
    }
}

QMenu *buildContextMenu(DocumentWindow &window, Application &app)
{
    auto *popup = new QMenu(&window);
    popup->setObjectName(QStringLiteral("mnupopupm"));
    // Reuses the menu bar's command strings but sets no shortcuts.
    commandItem(app, popup, QObject::tr("&Undo"), kw::command(kw::Undo));
    handlerItem(popup, QObject::tr("&Colour text"), [&app] { menuentries::colourText(app); });
    commandItem(app, popup, QObject::tr("&Match Tag"), kw::command(kw::Match, "TAG"));
    popup->addSeparator();
    commandItem(app, popup, QObject::tr("&Cut"), kw::command(kw::sent::Cut));
    commandItem(app, popup, QObject::tr("&Copy"), kw::command(kw::sent::Copy));
    // The pop-up sends PasteLower, not the Paste command the Edit menu sends.
    commandItem(app, popup, QObject::tr("&Paste"), kw::command(kw::sent::PasteLower));
    popup->addSeparator();
    QMenu *selected = popup->addMenu(QObject::tr("&Selected Text"));
    commandItem(app, selected, QObject::tr("&Remove HTML"), kw::command(kw::Removehtml));
    commandItem(app, selected, QObject::tr("&Sort"), kw::command(kw::Sort));
    commandItem(app, selected, QObject::tr("&Convert \\ to /"), kw::command(kw::Convert, "SLASH"));
    commandItem(app, selected, QObject::tr("&Indent"), kw::command(kw::Indent));
    commandItem(app, selected, QObject::tr("&Edit Colour"), kw::command(kw::Editcolour))
        ->setObjectName(QStringLiteral("mnuEditColour"));
    QMenu *all = popup->addMenu(QObject::tr("&All Text"));
    commandItem(app, all, QObject::tr("&Uppercase HTML"), kw::command(kw::All, "UPPER"));
    commandItem(app, all, QObject::tr("&Lowercase HTML"), kw::command(kw::All, "LOWER"));
    commandItem(app, all, QObject::tr("&Select All"), kw::command(kw::Selectall));
    popup->addSeparator();
    commandItem(app, popup, QObject::tr("P&roperties"), kw::command(kw::Stats));
    return popup;
}

}  // namespace

Menus build(DocumentWindow &window, Application &app)
{
    Menus result;
    // Each menu made through the helper is parented to the window and appended to result.menus in
    // creation order, which is the menu bar order.
    QWidget *owner = &window;
    auto menu = [&](const QString &title) {
        auto *m = new QMenu(title, owner);
        result.menus << m;
        return m;
    };

    QMenu *file = menu(QObject::tr("&File"));
    commandItem(app, file, QObject::tr("&New"), kw::command(kw::Newsetup), key("Ctrl+N"));
    commandItem(app, file, QObject::tr("&Open..."), kw::command(kw::OpenAsk), key("Ctrl+O"));
    // Like the other items, Close only sends its keyword; what happens is decided by the
    // dispatcher's action for it.
    commandItem(app, file, QObject::tr("&Close"), kw::command(kw::Closecurrentpad));
    file->addSeparator();
    commandItem(app, file, QObject::tr("&Save"), kw::command(kw::Savecurrentpad), key("Ctrl+S"));
    commandItem(app, file, QObject::tr("Save &As..."), kw::command(kw::Savecurrentpadas));
    commandItem(app, file, QObject::tr("&Save All"), kw::command(kw::Saveall));
    file->addSeparator();
    result.recentMenu = file->addMenu(QObject::tr("&Recent Files"));
    // A hidden separator kept at index 0 of recentActions, so the slots sit at positions 1 to 9.
    result.recentActions << result.recentMenu->addSeparator();
    result.recentActions.first()->setVisible(false);
    for (int i = 1; i <= RecentEntries; ++i) {
        QAction *a = result.recentMenu->addAction(QString());
        // Slots are named mnuRecentFile1 to mnuRecentFile9, matching their positions in
        // recentActions.
        a->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i));
        a->setVisible(false);
        // The path is read from the slot's data when triggered, so refilling a slot needs no new
        // connection. The context here is the window, not the menu.
        QObject::connect(a, &QAction::triggered, owner,
                         [&app, a] { app.files().openRecent(a->data().toString(), false); }, Qt::QueuedConnection);
        result.recentActions << a;
    }
    QMenu *import = file->addMenu(QObject::tr("&Import"));
    commandItem(app, import, QObject::tr("&Text > HTML"), kw::command(kw::Import, "TEXT"));
    commandItem(app, import, QObject::tr("&Rich text > HTML"), kw::command(kw::Import, "RICHTEXT"));
    file->addSeparator();
    commandItem(app, file, QObject::tr("&Printer Setup"), kw::command(kw::Printersetup));
    commandItem(app, file, QObject::tr("&Print"), kw::command(kw::Print), key("Ctrl+P"));
    file->addSeparator();
    // Exit sends the Quit command like any other item, so it too runs queued after the menu has
    // closed.
    commandItem(app, file, QObject::tr("E&xit"), kw::command(kw::Quit));

    QMenu *edit = menu(QObject::tr("&Edit"));
    commandItem(app, edit, QObject::tr("&Undo"), kw::command(kw::Undo), key("Ctrl+Z"));
    // Redo has no command of its own: it steps the focused pane's history forward.
    handlerItem(edit, QObject::tr("&Redo"), [&app] { menuentries::redo(app); }, key("Ctrl+Shift+Z"))
        ->setObjectName(QStringLiteral("mnuRedo"));
    edit->addSeparator();
    commandItem(app, edit, QObject::tr("Cu&t"), kw::command(kw::sent::Cut), key("Ctrl+X"));
    commandItem(app, edit, QObject::tr("&Copy"), kw::command(kw::sent::Copy), key("Ctrl+C"));
    commandItem(app, edit, QObject::tr("&Append"), kw::command(kw::Append));
    commandItem(app, edit, QObject::tr("&Paste"), kw::command(kw::sent::Paste));
    commandItem(app, edit, QObject::tr("De&lete"), kw::command(kw::sent::Delete), key("Del"));
    commandItem(app, edit, QObject::tr("Select &All"), kw::command(kw::Selectall), key("Ctrl+A"));
    edit->addSeparator();
    QMenu *search = edit->addMenu(QObject::tr("&Search"));
    // Passes the !!ASK!! placeholder in the text field instead of fixed search text; Replace below
    // does the same.
    commandItem(app, search, QObject::tr("&Find"), kw::command(kw::Find, "!!ASK!!"), key("Ctrl+F"));
    commandItem(app, search, QObject::tr("Find &Next"), kw::command(kw::Findnext), key("F3"));
    commandItem(app, search, QObject::tr("&Replace"), kw::command(kw::Replace, "!!ASK!!"), key("Ctrl+D"));
    commandItem(app, search, QObject::tr("Find &in Files..."), kw::command(kw::Findinfiles), key("Ctrl+Shift+F"));
    edit->addSeparator();
    handlerItem(edit, QObject::tr("&Repeat Last Tag"), [&app] {
        // Runs nothing when there is no last-tag command, that is, when the string is empty.
        if (const QString command = insertion::repeatLastTagCommand(app.state()); !command.isEmpty())
            app.runCommand(command);
    }, key("F8"));
    commandItem(app, edit, QObject::tr("&Match Tag"), kw::command(kw::Match, "TAG"), key("F9"));
    commandItem(app, edit, QObject::tr("&Uppercase Selected Text"), kw::command(kw::Ucasetext));
    commandItem(app, edit, QObject::tr("&Lower Case Selected Text"), kw::command(kw::Lcasetext));
    commandItem(app, edit, QObject::tr("&Goto Line"), kw::command(kw::Gotoline, "!!ASK!!"), key("Ctrl+G"));

    QMenu *view = menu(QObject::tr("&View"));
    commandItem(app, view, QObject::tr("&Quick View"), kw::command(kw::Quickview), key("Ctrl+Q"));
    handlerItem(view, QObject::tr("&Colour Text"), [&app] { menuentries::colourText(app); }, key("F12"));
    commandItem(app, view, QObject::tr("&Plain Colour Text"), kw::command(kw::Plaintext), key("F11"));
    addEditingAids(app, view);
    view->addSeparator();
    commandItem(app, view, QObject::tr("&Preview in Browser"), kw::command(kw::Browser, "VIEW"), key("F4"));
    commandItem(app, view, QObject::tr("&Update Last Browser"), kw::command(kw::Browser, "UPDATE"), key("F5"));
    view->addSeparator();
    QAction *toolbar = commandItem(app, view, QObject::tr("&Toolbar On/Off"), kw::command(kw::Toolbar, "NEXT"), key("F6"));
    // Named so that toolbarItem can find it later, and checkable so it can show the toolbar's
    // state.
    toolbar->setObjectName(QString::fromLatin1(ToolbarItemName));
    toolbar->setCheckable(true);
    // The dispatcher decides the visibility; the check mark only shows it.
    QObject::connect(toolbar, &QAction::triggered, toolbar,
                     [&app, toolbar] { toolbar->setChecked(app.mainWindow()->isToolbarVisible()); });
    commandItem(app, view, QObject::tr("&Floating Toolbox"), kw::command(kw::Toolbox, "ON"), key("F7"));
    // level is captured by value, so each of the three items keeps its own number.
    for (int level = 1; level <= 3; ++level)
        handlerItem(view, QObject::tr("Toolbar Level %1").arg(level),
                    [&app, level] { menuentries::toolbarLevel(app, level); });
    view->addSeparator();
    // ON and OFF are separate items rather than one checkable toggle; each sends its fixed
    // argument.
    commandItem(app, view, QObject::tr("&Document Bar ON"), kw::command(kw::Docbar, "ON"));
    commandItem(app, view, QObject::tr("Document Bar OFF"), kw::command(kw::Docbar, "OFF"));
    commandItem(app, view, QObject::tr("&Side Bar ON"), kw::command(kw::Sidebar, "ON"));
    commandItem(app, view, QObject::tr("Side Bar OFF"), kw::command(kw::Sidebar, "OFF"));
    commandItem(app, view, QObject::tr("&Command Line ON"), kw::command(kw::Commandline, "ON"));
    commandItem(app, view, QObject::tr("Command Line OFF"), kw::command(kw::Commandline, "OFF"));
    view->addSeparator();
    commandItem(app, view, QObject::tr("P&roperties"), kw::command(kw::Stats), key("Ctrl+J"));

    QMenu *insert = menu(QObject::tr("&Insert"));
    QMenu *special = insert->addMenu(QObject::tr("&Special"));
    commandItem(app, special, QObject::tr("Time/&Date"), kw::command(kw::Timedate), key("Ctrl+T"));
    commandItem(app, special, QObject::tr("&E-Mail Link"), kw::command(kw::EmailAsk));
    commandItem(app, special, QObject::tr("&Version"), kw::command(kw::Version));
    commandItem(app, special, QObject::tr("&User Name"), kw::command(kw::Insert, "USER"));
    commandItem(app, special, QObject::tr("&Company Name"), kw::command(kw::Insert, "COMPANY"));
    commandItem(app, insert, QObject::tr("&Text File"), kw::command(kw::Import, "TEXT"));
    commandItem(app, insert, QObject::tr("&Embedded Document"), kw::command(kw::Embed));
    commandItem(app, insert, QObject::tr("&Hyper text Anchor"), kw::command(kw::AnchorAsk), key("Ctrl+L"));
    commandItem(app, insert, QObject::tr("&Colour Code"), kw::command(kw::Colourcode), key("Ctrl+E"));

    QMenu *wizards = menu(QObject::tr("&Wizards"));
    // Every wizard item sends the Wizard command with the wizard's name as an upper-case second
    // field.
    commandItem(app, wizards, QObject::tr("&URL Wizard"), kw::command(kw::Wizard, "URL"), key("Ctrl+F2"));
    commandItem(app, wizards, QObject::tr("&Link Wizard"), kw::command(kw::Wizard, "LINK"), key("Ctrl+F3"));
    commandItem(app, wizards, QObject::tr("&Font Wizard"), kw::command(kw::Wizard, "FONT"), key("Ctrl+F4"));
    commandItem(app, wizards, QObject::tr("&List Wizard"), kw::command(kw::Wizard, "LIST"), key("Ctrl+F5"));
    commandItem(app, wizards, QObject::tr("&Image Wizard"), kw::command(kw::Wizard, "IMAGE"), key("Ctrl+F6"));
    commandItem(app, wizards, QObject::tr("&Document Wizard"), kw::command(kw::Wizard, "DOCUMENT"), key("Ctrl+F7"));
    commandItem(app, wizards, QObject::tr("&Table Wizard"), kw::command(kw::Wizard, "TABLE"), key("Ctrl+F8"));
    commandItem(app, wizards, QObject::tr("&Form Wizard"), kw::command(kw::Wizard, "FORM"), key("Ctrl+F9"));
    commandItem(app, wizards, QObject::tr("&Home Page Wizard"), kw::command(kw::Wizard, "HOME"), key("Ctrl+F11"));
    QMenu *advanced = wizards->addMenu(QObject::tr("&Advanced"));
    commandItem(app, advanced, QObject::tr("&Background Sound"), kw::command(kw::Wizard, "BGSOUND"));
    commandItem(app, advanced, QObject::tr("&Marquee Wizard"), kw::command(kw::Wizard, "MARQUEE"), key("Shift+F2"));
    commandItem(app, advanced, QObject::tr("&Frame Wizard"), kw::command(kw::Wizard, "FRAME"), key("Shift+F3"));
    commandItem(app, wizards, QObject::tr("&Horizontal Rule Wizard"), kw::command(kw::Wizard, "RULE"), key("Ctrl+H"));

    QMenu *tools = menu(QObject::tr("&Tools"));
    commandItem(app, tools, QObject::tr("&URL Manager"), kw::command(kw::Urlmanager));
    commandItem(app, tools, QObject::tr("&Run Macro Command"), kw::command(kw::CommandAsk));
    commandItem(app, tools, QObject::tr("&Macro Scripts"), kw::command(kw::MacrosAsk));
    commandItem(app, tools, QObject::tr("&Custom Tags"), kw::command(kw::Customtags));
    // The button editor is reached through the Custom command with EDIT as its argument.
    commandItem(app, tools, QObject::tr("&Custom Buttons"), kw::command(kw::Custom, "EDIT"));
    commandItem(app, tools, QObject::tr("&Browsers"), kw::command(kw::Browser, "LIST"));
    commandItem(app, tools, QObject::tr("Check &Page"), kw::command(kw::Checkpage), key("Ctrl+K"));
    tools->addSeparator();
    QMenu *selected = tools->addMenu(QObject::tr("&Selected Text"));
    commandItem(app, selected, QObject::tr("&Big Letter First"), kw::command(kw::Big, "FIRST"));
    commandItem(app, selected, QObject::tr("&All Big First Letter"), kw::command(kw::Big, "ALL"));
    commandItem(app, selected, QObject::tr("&Wave"), kw::command(kw::Wavetext));
    // Bold and Italics send the Html command with the opening and closing tags as separate fields.
    commandItem(app, selected, QObject::tr("&Bold"), kw::command(kw::Html, "<B>", "</B>"), key("Ctrl+B"));
    commandItem(app, selected, QObject::tr("&Italics"), kw::command(kw::Html, "<I>", "</I>"), key("Ctrl+I"));
    commandItem(app, selected, QObject::tr("&Remove HTML"), kw::command(kw::Removehtml), key("Ctrl+R"));
    commandItem(app, selected, QObject::tr("&Sort Selected Text"), kw::command(kw::Sort));
    commandItem(app, selected, QObject::tr("&Convert \\ to /"), kw::command(kw::Convert, "SLASH"));
    commandItem(app, selected, QObject::tr("&Indent"), kw::command(kw::Indent));
    commandItem(app, selected, QObject::tr("&Edit Selected Colour"), kw::command(kw::Editcolour));
    QMenu *whole = tools->addMenu(QObject::tr("&All of Document"));
    commandItem(app, whole, QObject::tr("&Uppercase All HTML"), kw::command(kw::All, "UPPER"), key("Shift+F12"));
    commandItem(app, whole, QObject::tr("&Lowercase All HTML"), kw::command(kw::All, "LOWER"), key("Ctrl+Shift+F12"));
    commandItem(app, whole, QObject::tr("&Convert All \\ to /"), kw::command(kw::All, "SLASH"));
    QMenu *line = tools->addMenu(QObject::tr("&Current Line"));
    commandItem(app, line, QObject::tr("&Delete Current Line"), kw::command(kw::Deleteline), key("Ctrl+Y"));
    tools->addSeparator();
    commandItem(app, tools, QObject::tr("&Options"), kw::command(kw::Options));

    QMenu *windows = menu(QObject::tr("&Window"));
    commandItem(app, windows, QObject::tr("&Cascade"), kw::command(kw::Windowcascade));
    commandItem(app, windows, QObject::tr("&Tile Horizontal"), kw::command(kw::Windowtile, "HORIZONTAL"));
    commandItem(app, windows, QObject::tr("&Tile Vertical"), kw::command(kw::Windowtile, "VERTICAL"));
    commandItem(app, windows, QObject::tr("&Arrange Icons"), kw::command(kw::Windowarrangeicons));
    commandItem(app, windows, QObject::tr("&Close All"), kw::command(kw::Closeall));
    commandItem(app, windows, QObject::tr("&Maximize"), kw::command(kw::Windowmax));
    commandItem(app, windows, QObject::tr("&Minimize"), kw::command(kw::Windowmin));
    windows->addSeparator();
    // Shared so the list lives on inside the lambda and persists between openings; it holds only
    // the per-document items, not the fixed items above the separator.
    auto listed = std::make_shared<QList<QAction *>>();
    // Rebuilt each time the Window menu is about to show, so it reflects documents opened or
    // closed since.
    QObject::connect(windows, &QMenu::aboutToShow, windows, [&app, windows, listed] { fillWindowList(app, windows, *listed); });

    QMenu *helpMenu = menu(QObject::tr("&Help"));
    commandItem(app, helpMenu, QObject::tr("&Contents"), kw::command(kw::Help), key("Shift+F1"));
    commandItem(app, helpMenu, QObject::tr("&HTML Reference Library"), kw::command(kw::Htmlhelp), key("Ctrl+F1"));
    commandItem(app, helpMenu, QObject::tr("&Search For Help On..."), kw::command(kw::Helpsearch));
    commandItem(app, helpMenu, QObject::tr("How to &Use Help"), kw::command(kw::UseHelpAsk));
    helpMenu->addSeparator();
    handlerItem(helpMenu, QObject::tr("&Release Notes"), [&app] { help::showReleaseNotes(app); });
    commandItem(app, helpMenu, QObject::tr("&Tool Tips"), kw::command(kw::Tips));
    QMenu *support = helpMenu->addMenu(QObject::tr("&Support And Updates"));
    handlerItem(support, QObject::tr("&Contacting Us!"), [&app] {
        // A local dialog run through app.dialogs(), so it is destroyed when the handler returns.
        AboutDialog contact(AboutDialog::Kind::Contact, app.mainWindow());
        app.dialogs().run(contact);
    });
    handlerItem(support, QObject::tr("Vornic HTML &Home"), [&app] {
        // The same home page URL is passed as both arguments.
        const QUrl home(QString::fromLatin1(productinfo::HomePageAddress));
        quickview::openUrlWindow(app.env(), home, home);
    });
    helpMenu->addSeparator();
    commandItem(app, helpMenu, QObject::tr("&Credits"), kw::command(kw::sent::Credits));
    commandItem(app, helpMenu, QObject::tr("&About Vornic HTML Pro"), kw::command(kw::AboutAsk));

    // Built last and returned separately; it is not part of result.menus.
    result.contextMenu = buildContextMenu(window, app);
    return result;
}

QAction *toolbarItem(const QList<QMenu *> &menus)
{
    // findChild searches recursively, so actions in submenus are found too; the first match wins.
    for (QMenu *m : menus)
        if (auto *a = m->findChild<QAction *>(QString::fromLatin1(ToolbarItemName)))
            return a;
    // nullptr when no menu in the list holds the item, including when the list is empty.
    return nullptr;
}

}  // namespace documentmenus
