#include "shell/documentmenus.h"

#include "command/insertion.h"
#include "document/documentfiles.h"
#include "document/documentwindow.h"
#include "document/editorpane.h"
#include "document/quickview.h"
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

constexpr int RecentEntries = 9;

// Items run their work queued, after the menu has finished with the key or
// click: closing a document deletes the menus it owns, and a command that lets
// events run must not delete the menu whose handler is still on the stack.

/// Adds an item that sends \a command (kept in the action's data).
QAction *commandItem(Application &app, QMenu *menu, const QString &caption, const QString &command,
                     const QKeySequence &shortcut = {})
{
    QAction *a = menu->addAction(caption);
    a->setData(command);
    a->setShortcut(shortcut);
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
    QObject::connect(a, &QAction::triggered, menu, handler, Qt::QueuedConnection);
    return a;
}

QKeySequence key(const char *text) { return QKeySequence(QString::fromLatin1(text)); }

void fillWindowList(Application &app, QMenu *menu, QList<QAction *> &listed)
{
    qDeleteAll(listed);
    listed.clear();
    const DocumentWindow *active = app.activeDocument();
    int number = 0;
    for (DocumentWindow *doc : app.openDocuments()) {
        ++number;
        QAction *a = menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(doc->caption()));
        a->setCheckable(true);
        a->setChecked(doc == active);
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
    auto run = [](const char *command) { return QString::fromLatin1(command); };
    commandItem(app, popup, QObject::tr("&Undo"), run("UNDO"));
    handlerItem(popup, QObject::tr("&Colour text"), [&app] { menuentries::colourText(app); });
    commandItem(app, popup, QObject::tr("&Match Tag"), run("MATCH}TAG"));
    popup->addSeparator();
    commandItem(app, popup, QObject::tr("&Cut"), run("Cut"));
    commandItem(app, popup, QObject::tr("&Copy"), run("Copy"));
    commandItem(app, popup, QObject::tr("&Paste"), run("paste"));
    popup->addSeparator();
    QMenu *selected = popup->addMenu(QObject::tr("&Selected Text"));
    commandItem(app, selected, QObject::tr("&Remove HTML"), run("REMOVEHTML"));
    commandItem(app, selected, QObject::tr("&Sort"), run("SORT"));
    commandItem(app, selected, QObject::tr("&Convert \\ to /"), run("CONVERT}SLASH"));
    commandItem(app, selected, QObject::tr("&Indent"), run("INDENT"));
    commandItem(app, selected, QObject::tr("&Edit Colour"), run(menuentries::EditColourCommand))
        ->setObjectName(QStringLiteral("mnuEditColour"));
    QMenu *all = popup->addMenu(QObject::tr("&All Text"));
    commandItem(app, all, QObject::tr("&Uppercase HTML"), run("ALL}UPPER"));
    commandItem(app, all, QObject::tr("&Lowercase HTML"), run("ALL}LOWER"));
    commandItem(app, all, QObject::tr("&Select All"), run("SELECTALL"));
    popup->addSeparator();
    commandItem(app, popup, QObject::tr("P&roperties"), run("STATS"));
    return popup;
}

}  // namespace

Menus build(DocumentWindow &window, Application &app)
{
    Menus result;
    QWidget *owner = &window;
    auto menu = [&](const QString &title) {
        auto *m = new QMenu(title, owner);
        result.menus << m;
        return m;
    };
    auto run = [](const char *command) { return QString::fromLatin1(command); };

    QMenu *file = menu(QObject::tr("&File"));
    commandItem(app, file, QObject::tr("&New"), run("NEWSETUP"), key("Ctrl+N"));
    commandItem(app, file, QObject::tr("&Open..."), run("OPEN?"), key("Ctrl+O"));
    commandItem(app, file, QObject::tr("&Close"), run("CLOSECURRENTPAD"));
    file->addSeparator();
    commandItem(app, file, QObject::tr("&Save"), run("SAVECURRENTPAD"), key("Ctrl+S"));
    commandItem(app, file, QObject::tr("Save &As..."), run("SAVECURRENTPADAS"));
    commandItem(app, file, QObject::tr("&Save All"), run("SAVEALL"));
    file->addSeparator();
    result.recentMenu = file->addMenu(QObject::tr("&Recent Files"));
    result.recentActions << result.recentMenu->addSeparator();
    result.recentActions.first()->setVisible(false);
    for (int i = 1; i <= RecentEntries; ++i) {
        QAction *a = result.recentMenu->addAction(QString());
        a->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i));
        a->setVisible(false);
        QObject::connect(a, &QAction::triggered, owner,
                         [&app, a] { app.files().openRecent(a->data().toString(), false); }, Qt::QueuedConnection);
        result.recentActions << a;
    }
    QMenu *import = file->addMenu(QObject::tr("&Import"));
    commandItem(app, import, QObject::tr("&Text > HTML"), run("IMPORT}TEXT"));
    commandItem(app, import, QObject::tr("&Rich text > HTML"), run("IMPORT}RICHTEXT"));
    file->addSeparator();
    commandItem(app, file, QObject::tr("&Printer Setup"), run("PRINTERSETUP"));
    commandItem(app, file, QObject::tr("&Print"), run("PRINT"), key("Ctrl+P"));
    file->addSeparator();
    commandItem(app, file, QObject::tr("E&xit"), run("QUIT"));

    QMenu *edit = menu(QObject::tr("&Edit"));
    commandItem(app, edit, QObject::tr("&Undo"), run("UNDO"), key("Ctrl+Z"));
    // Redo has no command of its own: it steps the focused pane's history forward.
    handlerItem(edit, QObject::tr("&Redo"), [&app] { menuentries::redo(app); }, key("Ctrl+Shift+Z"))
        ->setObjectName(QStringLiteral("mnuRedo"));
    edit->addSeparator();
    commandItem(app, edit, QObject::tr("Cu&t"), run("Cut"), key("Ctrl+X"));
    commandItem(app, edit, QObject::tr("&Copy"), run("Copy"), key("Ctrl+C"));
    commandItem(app, edit, QObject::tr("&Append"), run("APPEND"));
    commandItem(app, edit, QObject::tr("&Paste"), run("Paste"));
    commandItem(app, edit, QObject::tr("De&lete"), run("Delete"), key("Del"));
    commandItem(app, edit, QObject::tr("Select &All"), run("SELECTALL"), key("Ctrl+A"));
    edit->addSeparator();
    QMenu *search = edit->addMenu(QObject::tr("&Search"));
    commandItem(app, search, QObject::tr("&Find"), run("FIND}!!ASK!!"), key("Ctrl+F"));
    commandItem(app, search, QObject::tr("Find &Next"), run("FINDNEXT"), key("F3"));
    commandItem(app, search, QObject::tr("&Replace"), run(menuentries::ReplaceCommand), key("Ctrl+D"));
    edit->addSeparator();
    handlerItem(edit, QObject::tr("&Repeat Last Tag"), [&app] {
        if (const QString command = insertion::repeatLastTagCommand(app.state()); !command.isEmpty())
            app.runCommand(command);
    }, key("F8"));
    commandItem(app, edit, QObject::tr("&Match Tag"), run("MATCH}TAG"), key("F9"));
    commandItem(app, edit, QObject::tr("&Uppercase Selected Text"), run("UCASETEXT"));
    commandItem(app, edit, QObject::tr("&Lower Case Selected Text"), run("LCASETEXT"));
    commandItem(app, edit, QObject::tr("&Goto Line"), run("GOTOLINE}!!ASK!!"), key("Ctrl+G"));

    QMenu *view = menu(QObject::tr("&View"));
    commandItem(app, view, QObject::tr("&Quick View"), run(menuentries::QuickViewCommand), key("Ctrl+Q"));
    handlerItem(view, QObject::tr("&Colour Text"), [&app] { menuentries::colourText(app); }, key("F12"));
    commandItem(app, view, QObject::tr("&Plain Colour Text"), run("PLAINTEXT"), key("F11"));
    view->addSeparator();
    commandItem(app, view, QObject::tr("&Preview in Browser"), run("BROWSER}VIEW"), key("F4"));
    commandItem(app, view, QObject::tr("&Update Last Browser"), run("BROWSER}UPDATE"), key("F5"));
    view->addSeparator();
    QAction *toolbar = commandItem(app, view, QObject::tr("&Toolbar On/Off"), run("TOOLBAR}NEXT"), key("F6"));
    toolbar->setObjectName(QString::fromLatin1(ToolbarItemName));
    toolbar->setCheckable(true);
    // The dispatcher decides the visibility; the check mark only shows it.
    QObject::connect(toolbar, &QAction::triggered, toolbar,
                     [&app, toolbar] { toolbar->setChecked(app.mainWindow()->isToolbarVisible()); });
    commandItem(app, view, QObject::tr("&Floating Toolbox"), run("TOOLBOX}ON"), key("F7"));
    for (int level = 1; level <= 3; ++level)
        handlerItem(view, QObject::tr("Toolbar Level %1").arg(level),
                    [&app, level] { menuentries::toolbarLevel(app, level); });
    view->addSeparator();
    commandItem(app, view, QObject::tr("&Document Bar ON"), run("DOCBAR}ON"));
    commandItem(app, view, QObject::tr("Document Bar OFF"), run("DOCBAR}OFF"));
    commandItem(app, view, QObject::tr("&Side Bar ON"), run("SIDEBAR}ON"));
    commandItem(app, view, QObject::tr("Side Bar OFF"), run("SIDEBAR}OFF"));
    commandItem(app, view, QObject::tr("&Command Line ON"), run("COMMANDLINE}ON"));
    commandItem(app, view, QObject::tr("Command Line OFF"), run("COMMANDLINE}OFF"));
    view->addSeparator();
    commandItem(app, view, QObject::tr("P&roperties"), run("STATS"), key("Ctrl+J"));

    QMenu *insert = menu(QObject::tr("&Insert"));
    QMenu *special = insert->addMenu(QObject::tr("&Special"));
    commandItem(app, special, QObject::tr("Time/&Date"), run("TIMEDATE"), key("Ctrl+T"));
    commandItem(app, special, QObject::tr("&E-Mail Link"), run("EMAIL?"));
    commandItem(app, special, QObject::tr("&Version"), run("VERSION"));
    commandItem(app, special, QObject::tr("&User Name"), run("INSERT}USER"));
    commandItem(app, special, QObject::tr("&Company Name"), run("INSERT}COMPANY"));
    commandItem(app, insert, QObject::tr("&Text File"), run("IMPORT}TEXT"));
    commandItem(app, insert, QObject::tr("&Embedded Document"), run("EMBED"));
    commandItem(app, insert, QObject::tr("&Hyper text Anchor"), run("ANCHOR?"), key("Ctrl+L"));
    commandItem(app, insert, QObject::tr("&Colour Code"), run("COLOURCODE"), key("Ctrl+E"));

    QMenu *wizards = menu(QObject::tr("&Wizards"));
    commandItem(app, wizards, QObject::tr("&URL Wizard"), run("WIZARD}URL"), key("Ctrl+F2"));
    commandItem(app, wizards, QObject::tr("&Link Wizard"), run("WIZARD}LINK"), key("Ctrl+F3"));
    commandItem(app, wizards, QObject::tr("&Font Wizard"), run("WIZARD}FONT"), key("Ctrl+F4"));
    commandItem(app, wizards, QObject::tr("&List Wizard"), run("WIZARD}LIST"), key("Ctrl+F5"));
    commandItem(app, wizards, QObject::tr("&Image Wizard"), run("WIZARD}IMAGE"), key("Ctrl+F6"));
    commandItem(app, wizards, QObject::tr("&Document Wizard"), run("WIZARD}DOCUMENT"), key("Ctrl+F7"));
    commandItem(app, wizards, QObject::tr("&Table Wizard"), run("WIZARD}TABLE"), key("Ctrl+F8"));
    commandItem(app, wizards, QObject::tr("&Form Wizard"), run("WIZARD}FORM"), key("Ctrl+F9"));
    commandItem(app, wizards, QObject::tr("&Home Page Wizard"), run("WIZARD}HOME"), key("Ctrl+F11"));
    QMenu *advanced = wizards->addMenu(QObject::tr("&Advanced"));
    commandItem(app, advanced, QObject::tr("&Background Sound"), run("WIZARD}BGSOUND"));
    commandItem(app, advanced, QObject::tr("&Marquee Wizard"), run("WIZARD}MARQUEE"), key("Shift+F2"));
    commandItem(app, advanced, QObject::tr("&Frame Wizard"), run("WIZARD}FRAME"), key("Shift+F3"));
    commandItem(app, wizards, QObject::tr("&Horizontal Rule Wizard"), run("WIZARD}RULE"), key("Ctrl+H"));

    QMenu *tools = menu(QObject::tr("&Tools"));
    commandItem(app, tools, QObject::tr("&URL Manager"), run("URLMANAGER"));
    commandItem(app, tools, QObject::tr("&Run Macro Command"), run("COMMAND?"));
    commandItem(app, tools, QObject::tr("&Macro Scripts"), run(menuentries::MacroDialogCommand));
    commandItem(app, tools, QObject::tr("&Custom Tags"), run("CUSTOMTAGS"));
    commandItem(app, tools, QObject::tr("&Custom Buttons"), run("CUSTOM}EDIT"));
    commandItem(app, tools, QObject::tr("&Browsers"), run("BROWSER}LIST"));
    commandItem(app, tools, QObject::tr("Check &Page"), run("CHECKPAGE"), key("Ctrl+K"));
    tools->addSeparator();
    QMenu *selected = tools->addMenu(QObject::tr("&Selected Text"));
    commandItem(app, selected, QObject::tr("&Big Letter First"), run("BIG}FIRST"));
    commandItem(app, selected, QObject::tr("&All Big First Letter"), run("BIG}ALL"));
    commandItem(app, selected, QObject::tr("&Wave"), run("WAVETEXT"));
    commandItem(app, selected, QObject::tr("&Bold"), run("HTML}<B>}</B>"), key("Ctrl+B"));
    commandItem(app, selected, QObject::tr("&Italics"), run("HTML}<I>}</I>"), key("Ctrl+I"));
    commandItem(app, selected, QObject::tr("&Remove HTML"), run("REMOVEHTML"), key("Ctrl+R"));
    commandItem(app, selected, QObject::tr("&Sort Selected Text"), run("SORT"));
    commandItem(app, selected, QObject::tr("&Convert \\ to /"), run("CONVERT}SLASH"));
    commandItem(app, selected, QObject::tr("&Indent"), run("INDENT"));
    commandItem(app, selected, QObject::tr("&Edit Selected Colour"), run(menuentries::EditColourCommand));
    QMenu *whole = tools->addMenu(QObject::tr("&All of Document"));
    commandItem(app, whole, QObject::tr("&Uppercase All HTML"), run("ALL}UPPER"), key("Shift+F12"));
    commandItem(app, whole, QObject::tr("&Lowercase All HTML"), run("ALL}LOWER"), key("Ctrl+Shift+F12"));
    commandItem(app, whole, QObject::tr("&Convert All \\ to /"), run("ALL}SLASH"));
    QMenu *line = tools->addMenu(QObject::tr("&Current Line"));
    commandItem(app, line, QObject::tr("&Delete Current Line"), run("DELETELINE"), key("Ctrl+Y"));
    tools->addSeparator();
    commandItem(app, tools, QObject::tr("&Options"), run("OPTIONS"));

    QMenu *windows = menu(QObject::tr("&Window"));
    commandItem(app, windows, QObject::tr("&Cascade"), run("WINDOWCASCADE"));
    commandItem(app, windows, QObject::tr("&Tile Horizontal"), run("WINDOWTILE}HORIZONTAL"));
    commandItem(app, windows, QObject::tr("&Tile Vertical"), run("WINDOWTILE}VERTICAL"));
    commandItem(app, windows, QObject::tr("&Arrange Icons"), run("WINDOWARRANGEICONS"));
    commandItem(app, windows, QObject::tr("&Close All"), run("CLOSEALL"));
    commandItem(app, windows, QObject::tr("&Maximize"), run("WINDOWMAX"));
    commandItem(app, windows, QObject::tr("&Minimize"), run("WINDOWMIN"));
    windows->addSeparator();
    auto listed = std::make_shared<QList<QAction *>>();
    QObject::connect(windows, &QMenu::aboutToShow, windows, [&app, windows, listed] { fillWindowList(app, windows, *listed); });

    QMenu *helpMenu = menu(QObject::tr("&Help"));
    commandItem(app, helpMenu, QObject::tr("&Contents"), run("HELP"), key("Shift+F1"));
    commandItem(app, helpMenu, QObject::tr("&HTML Reference Library"), run("HTMLHELP"), key("Ctrl+F1"));
    commandItem(app, helpMenu, QObject::tr("&Search For Help On..."), run("HELPSEARCH"));
    commandItem(app, helpMenu, QObject::tr("How to &Use Help"), run("USEHELP?"));
    helpMenu->addSeparator();
    handlerItem(helpMenu, QObject::tr("&Release Notes"), [&app] { help::showReleaseNotes(app); });
    commandItem(app, helpMenu, QObject::tr("&Tool Tips"), run("TIPS"));
    QMenu *support = helpMenu->addMenu(QObject::tr("&Support And Updates"));
    handlerItem(support, QObject::tr("&Contacting Us!"), [&app] {
        AboutDialog contact(AboutDialog::Kind::Contact, app.mainWindow());
        app.dialogs().run(contact);
    });
    handlerItem(support, QObject::tr("Vornic HTML &Home"), [&app] {
        const QUrl home(QString::fromLatin1(productinfo::HomePageAddress));
        quickview::openUrlWindow(app.env(), home, home);
    });
    helpMenu->addSeparator();
    commandItem(app, helpMenu, QObject::tr("&Credits"), run("Credits"));
    commandItem(app, helpMenu, QObject::tr("&About Vornic HTML Pro"), run("ABOUT?"));

    result.contextMenu = buildContextMenu(window, app);
    return result;
}

QAction *toolbarItem(const QList<QMenu *> &menus)
{
    for (QMenu *m : menus)
        if (auto *a = m->findChild<QAction *>(QString::fromLatin1(ToolbarItemName)))
            return a;
    return nullptr;
}

}  // namespace documentmenus
