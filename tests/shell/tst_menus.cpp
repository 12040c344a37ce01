// Every menu item of the document window, its pop-up menu and the main
// window's own File menu sends its command.
#include "../testsupport.h"

#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QtTest>

namespace {

/// The action at "Menu/Submenu/Item" among \a menus (titles and texts as shown, with "&").
QAction *findItem(const QList<QMenu *> &menus, const QString &path)
{
    const QStringList parts = path.split(u'|');
    QMenu *menu = nullptr;
    for (QMenu *m : menus)
        if (m->title() == parts.first())
            menu = m;
    for (int i = 1; menu && i < parts.size(); ++i) {
        QAction *found = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == parts[i])
                found = a;
        if (!found)
            return nullptr;
        if (i == parts.size() - 1)
            return found;
        menu = found->menu();
    }
    return nullptr;
}

}  // namespace

class TestMenus : public QObject
{
    Q_OBJECT
private slots:
    void documentMenu_data();
    void documentMenu();
    void popupMenu_data();
    void popupMenu();
    void mainWindowMenu_data();
    void mainWindowMenu();
    void menuBarFollowsDocuments();
    void windowListActivates();
    void toolbarCheckFollowsToolbar();
    void colourTextHonoursSmartColour_data();
    void colourTextHonoursSmartColour();
    void quickViewShowsTheQuickViewTab();
    void redoStepsForward();
    void repeatLastTagKeepsSelectionBeforeAnyTag();
    void exitFromOpenMenu();
    void shortcutsReachDispatcher_data();
    void shortcutsReachDispatcher();
};

void TestMenus::documentMenu_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("command");
    const char *rows[][3] = {
        {"&File|&New", "Ctrl+N", "NEWSETUP"},
        {"&File|&Open...", "Ctrl+O", "OPEN?"},
        {"&File|&Close", "", "CLOSECURRENTPAD"},
        {"&File|&Save", "Ctrl+S", "SAVECURRENTPAD"},
        {"&File|Save &As...", "", "SAVECURRENTPADAS"},
        {"&File|&Save All", "", "SAVEALL"},
        {"&File|&Import|&Text > HTML", "", "IMPORT}TEXT"},
        {"&File|&Import|&Rich text > HTML", "", "IMPORT}RICHTEXT"},
        {"&File|&Printer Setup", "", "PRINTERSETUP"},
        {"&File|&Print", "Ctrl+P", "PRINT"},
        {"&File|E&xit", "", "QUIT"},
        {"&Edit|&Undo", "Ctrl+Z", "UNDO"},
        {"&Edit|Cu&t", "Ctrl+X", "Cut"},
        {"&Edit|&Copy", "Ctrl+C", "Copy"},
        {"&Edit|&Append", "", "APPEND"},
        {"&Edit|&Paste", "", "Paste"},
        {"&Edit|De&lete", "Del", "Delete"},
        {"&Edit|Select &All", "Ctrl+A", "SELECTALL"},
        {"&Edit|&Search|&Find", "Ctrl+F", "FIND}!!ASK!!"},
        {"&Edit|&Search|Find &Next", "F3", "FINDNEXT"},
        {"&Edit|&Repeat Last Tag", "F8", "HTML}<b>}</b>"},
        {"&Edit|&Match Tag", "F9", "MATCH}TAG"},
        {"&Edit|&Uppercase Selected Text", "", "UCASETEXT"},
        {"&Edit|&Lower Case Selected Text", "", "LCASETEXT"},
        {"&Edit|&Goto Line", "Ctrl+G", "GOTOLINE}!!ASK!!"},
        {"&View|&Quick View", "Ctrl+Q", "QUICKVIEW"},
        {"&Edit|&Search|&Replace", "Ctrl+D", "REPLACE}!!ASK!!"},
        {"&Tools|&Macro Scripts", "", "MACROS?"},
        {"&Tools|&Selected Text|&Edit Selected Colour", "", "EDITCOLOUR"},
        {"&View|Toolbar Level 2", "", "TOOLBARS}2"},
        {"&View|&Plain Colour Text", "F11", "PLAINTEXT"},
        {"&View|&Preview in Browser", "F4", "BROWSER}VIEW"},
        {"&View|&Update Last Browser", "F5", "BROWSER}UPDATE"},
        {"&View|&Toolbar On/Off", "F6", "TOOLBAR}NEXT"},
        {"&View|&Floating Toolbox", "F7", "TOOLBOX}ON"},
        {"&View|Toolbar Level 1", "", "TOOLBARS}1"},
        {"&View|Toolbar Level 2", "", "TOOLBARS}2"},
        {"&View|Toolbar Level 3", "", "TOOLBARS}3"},
        {"&View|&Document Bar ON", "", "DOCBAR}ON"},
        {"&View|Document Bar OFF", "", "DOCBAR}OFF"},
        {"&View|&Side Bar ON", "", "SIDEBAR}ON"},
        {"&View|Side Bar OFF", "", "SIDEBAR}OFF"},
        {"&View|&Command Line ON", "", "COMMANDLINE}ON"},
        {"&View|Command Line OFF", "", "COMMANDLINE}OFF"},
        {"&View|P&roperties", "Ctrl+J", "STATS"},
        {"&Insert|&Special|Time/&Date", "Ctrl+T", "TIMEDATE"},
        {"&Insert|&Special|&E-Mail Link", "", "EMAIL?"},
        {"&Insert|&Special|&Version", "", "VERSION"},
        {"&Insert|&Special|&User Name", "", "INSERT}USER"},
        {"&Insert|&Special|&Company Name", "", "INSERT}COMPANY"},
        {"&Insert|&Text File", "", "IMPORT}TEXT"},
        {"&Insert|&Embedded Document", "", "EMBED"},
        {"&Insert|&Hyper text Anchor", "Ctrl+L", "ANCHOR?"},
        {"&Insert|&Colour Code", "Ctrl+E", "COLOURCODE"},
        {"&Wizards|&URL Wizard", "Ctrl+F2", "WIZARD}URL"},
        {"&Wizards|&Link Wizard", "Ctrl+F3", "WIZARD}LINK"},
        {"&Wizards|&Font Wizard", "Ctrl+F4", "WIZARD}FONT"},
        {"&Wizards|&List Wizard", "Ctrl+F5", "WIZARD}LIST"},
        {"&Wizards|&Image Wizard", "Ctrl+F6", "WIZARD}IMAGE"},
        {"&Wizards|&Document Wizard", "Ctrl+F7", "WIZARD}DOCUMENT"},
        {"&Wizards|&Table Wizard", "Ctrl+F8", "WIZARD}TABLE"},
        {"&Wizards|&Form Wizard", "Ctrl+F9", "WIZARD}FORM"},
        {"&Wizards|&Home Page Wizard", "Ctrl+F11", "WIZARD}HOME"},
        {"&Wizards|&Advanced|&Background Sound", "", "WIZARD}BGSOUND"},
        {"&Wizards|&Advanced|&Marquee Wizard", "Shift+F2", "WIZARD}MARQUEE"},
        {"&Wizards|&Advanced|&Frame Wizard", "Shift+F3", "WIZARD}FRAME"},
        {"&Wizards|&Horizontal Rule Wizard", "Ctrl+H", "WIZARD}RULE"},
        {"&Tools|&URL Manager", "", "URLMANAGER"},
        {"&Tools|&Run Macro Command", "", "COMMAND?"},
        {"&Tools|&Custom Tags", "", "CUSTOMTAGS"},
        {"&Tools|&Custom Buttons", "", "CUSTOM}EDIT"},
        {"&Tools|&Browsers", "", "BROWSER}LIST"},
        {"&Tools|Check &Page", "Ctrl+K", "CHECKPAGE"},
        {"&Tools|&Selected Text|&Big Letter First", "", "BIG}FIRST"},
        {"&Tools|&Selected Text|&All Big First Letter", "", "BIG}ALL"},
        {"&Tools|&Selected Text|&Wave", "", "WAVETEXT"},
        {"&Tools|&Selected Text|&Bold", "Ctrl+B", "HTML}<B>}</B>"},
        {"&Tools|&Selected Text|&Italics", "Ctrl+I", "HTML}<I>}</I>"},
        {"&Tools|&Selected Text|&Remove HTML", "Ctrl+R", "REMOVEHTML"},
        {"&Tools|&Selected Text|&Sort Selected Text", "", "SORT"},
        {"&Tools|&Selected Text|&Convert \\ to /", "", "CONVERT}SLASH"},
        {"&Tools|&Selected Text|&Indent", "", "INDENT"},
        {"&Tools|&All of Document|&Uppercase All HTML", "Shift+F12", "ALL}UPPER"},
        {"&Tools|&All of Document|&Lowercase All HTML", "Ctrl+Shift+F12", "ALL}LOWER"},
        {"&Tools|&All of Document|&Convert All \\ to /", "", "ALL}SLASH"},
        {"&Tools|&Current Line|&Delete Current Line", "Ctrl+Y", "DELETELINE"},
        {"&Tools|&Options", "", "OPTIONS"},
        {"&Window|&Cascade", "", "WINDOWCASCADE"},
        {"&Window|&Tile Horizontal", "", "WINDOWTILE}HORIZONTAL"},
        {"&Window|&Tile Vertical", "", "WINDOWTILE}VERTICAL"},
        {"&Window|&Arrange Icons", "", "WINDOWARRANGEICONS"},
        {"&Window|&Close All", "", "CLOSEALL"},
        {"&Window|&Maximize", "", "WINDOWMAX"},
        {"&Window|&Minimize", "", "WINDOWMIN"},
        {"&Help|&Contents", "Shift+F1", "HELP"},
        {"&Help|&HTML Reference Library", "Ctrl+F1", "HTMLHELP"},
        {"&Help|&Search For Help On...", "", "HELPSEARCH"},
        {"&Help|How to &Use Help", "", "USEHELP?"},
        {"&Help|&Tool Tips", "", "TIPS"},
        {"&Help|&Credits", "", "Credits"},
        {"&Help|&About Vornic HTML Pro", "", "ABOUT?"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]) << QString::fromLatin1(r[2]);
}

void TestMenus::documentMenu()
{
    QFETCH(QString, path);
    QFETCH(QString, shortcut);
    QFETCH(QString, command);
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("text"));
    app->state().lastOpenTag = QStringLiteral("<b>");
    app->state().lastCloseTag = QStringLiteral("</b>");
    QAction *item = findItem(doc->menus(), path);
    QVERIFY2(item, qPrintable(path));
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    app->state().commandHistory.clear();
    item->trigger();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!app->state().commandHistory.isEmpty());
    QCOMPARE(app->state().commandHistory.first(), command);
}

void TestMenus::popupMenu_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("command");
    const char *rows[][2] = {
        {"&Undo", "UNDO"},
        {"&Selected Text|&Edit Colour", "EDITCOLOUR"},
        {"&Match Tag", "MATCH}TAG"},
        {"&Cut", "Cut"},
        {"&Copy", "Copy"},
        {"&Paste", "paste"},
        {"&Selected Text|&Remove HTML", "REMOVEHTML"},
        {"&Selected Text|&Sort", "SORT"},
        {"&Selected Text|&Convert \\ to /", "CONVERT}SLASH"},
        {"&Selected Text|&Indent", "INDENT"},
        {"&All Text|&Uppercase HTML", "ALL}UPPER"},
        {"&All Text|&Lowercase HTML", "ALL}LOWER"},
        {"&All Text|&Select All", "SELECTALL"},
        {"P&roperties", "STATS"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
}

void TestMenus::popupMenu()
{
    QFETCH(QString, path);
    QFETCH(QString, command);
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("text"));
    QAction *item = findItem({doc->contextMenu()}, doc->contextMenu()->title() + u'|' + path);
    QVERIFY2(item, qPrintable(path));
    app->state().commandHistory.clear();
    item->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(app->state().commandHistory.value(0), command);
}

void TestMenus::mainWindowMenu_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("home page wizard") << "&Home Page Wizard" << QStringList{"WIZARD}HOME", "TOOLBAR}OFF"};
    QTest::newRow("new") << "&New" << QStringList{"NEWSETUP", "TOOLBAR}OFF"};
    QTest::newRow("open") << "&Open" << QStringList{"OPEN?", "TOOLBAR}OFF"};
    QTest::newRow("exit") << "E&xit" << QStringList{"QUIT"};
}

void TestMenus::mainWindowMenu()
{
    QFETCH(QString, item);
    QFETCH(QStringList, commands);
    auto app = testsupport::makeApp();
    app->state().savedToolbarState = QStringLiteral("OFF");
    QCOMPARE(app->mainWindow()->menuBar()->actions().size(), 1);
    QAction *action = findItem({app->mainWindow()->fileMenu()}, QStringLiteral("&File|") + item);
    QVERIFY2(action, qPrintable(item));
    action->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(app->state().commandHistory.mid(0, commands.size()), commands);
}

void TestMenus::menuBarFollowsDocuments()
{
    auto app = testsupport::makeApp();
    QMenuBar *bar = app->mainWindow()->menuBar();
    QCOMPARE(bar->actions().first()->menu(), app->mainWindow()->fileMenu());
    DocumentWindow *doc = app->newDocument();
    QStringList titles;
    for (QAction *a : bar->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Insert", "&Wizards", "&Tools", "&Window", "&Help"}));
    app->closeDocument(doc);
    QCOMPARE(bar->actions().size(), 1);
    QCOMPARE(bar->actions().first()->menu(), app->mainWindow()->fileMenu());
}

void TestMenus::windowListActivates()
{
    auto app = testsupport::makeApp();
    DocumentWindow *first = app->newDocument();
    app->newDocument();
    DocumentWindow *third = app->newDocument();
    auto *windows = qobject_cast<QMenu *>(findItem(third->menus(), QStringLiteral("&Window|&Cascade"))->parent());
    QVERIFY(windows);
    emit windows->aboutToShow();
    QAction *entry = findItem(third->menus(), QStringLiteral("&Window|&1 Untitled:1"));
    QVERIFY(entry);
    QVERIFY(findItem(third->menus(), QStringLiteral("&Window|&3 Untitled:3"))->isChecked());
    entry->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(app->activeDocument(), first);
    // The list is rebuilt, not appended to.
    emit windows->aboutToShow();
    int listed = 0;
    for (QAction *a : windows->actions())
        listed += a->text().contains(QLatin1String("Untitled:")) ? 1 : 0;
    QCOMPARE(listed, 3);
}

void TestMenus::toolbarCheckFollowsToolbar()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = app->newDocument();
    QAction *item = findItem(doc->menus(), QStringLiteral("&View|&Toolbar On/Off"));
    QVERIFY(item->isChecked());
    item->trigger();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!app->mainWindow()->isToolbarVisible());
    QVERIFY(!item->isChecked());
    app->runCommand(QStringLiteral("TOOLBAR}ON"));
    QVERIFY(item->isChecked());
    item->trigger();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!app->mainWindow()->isToolbarVisible());
}

void TestMenus::colourTextHonoursSmartColour_data()
{
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("smart");
    QTest::newRow("View menu, smart colour off") << false << false;
    QTest::newRow("View menu, smart colour on") << false << true;
    QTest::newRow("pop-up menu, smart colour off") << true << false;
    QTest::newRow("pop-up menu, smart colour on") << true << true;
}

void TestMenus::colourTextHonoursSmartColour()
{
    // F12 and the pop-up menu are one entry: with Smart Colour on, neither sends
    // plain COLTEXT (smart colour also bolds the text between <B> and </B>).
    QFETCH(bool, popup);
    QFETCH(bool, smart);
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("<B>bold</B>"));
    app->state().settings.smartColour = smart;
    QAction *item = popup ? findItem({doc->contextMenu()}, doc->contextMenu()->title() + QStringLiteral("|&Colour text"))
                          : findItem(doc->menus(), QStringLiteral("&View|&Colour Text"));
    QVERIFY(item);
    if (!popup)
        QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("F12")));
    app->state().commandHistory.clear();
    item->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(app->state().commandHistory, smart ? QStringList() : QStringList{QStringLiteral("COLTEXT")});
    QVERIFY(!doc->isModified());
}

void TestMenus::quickViewShowsTheQuickViewTab()
{
    // View > Quick View sends QUICKVIEW, which opens the Quick View window on the page.
    auto app = testsupport::makeApp();
    testsupport::newDocumentWithText(*app, QStringLiteral("text"));
    QString opened;
    app->dialogs().setScript([&](QDialog &d) {
        opened = d.windowTitle();
        return int(QDialog::Rejected);
    });
    app->runCommand(QStringLiteral("QUICKVIEW"));
    app->dialogs().clearScript();
    QCOMPARE(opened, QStringLiteral("Browser"));
}

void TestMenus::redoStepsForward()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QString());
    doc->currentPane()->setFocus();
    app->runCommand(QStringLiteral("TYPE}abc"));
    app->runCommand(QStringLiteral("UNDO"));
    QCOMPARE(doc->currentPane()->text(), QString());
    QAction *redo = findItem(doc->menus(), QStringLiteral("&Edit|&Redo"));
    QCOMPARE(redo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    redo->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("abc"));
}

void TestMenus::repeatLastTagKeepsSelectionBeforeAnyTag()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("word"));
    doc->currentPane()->setFocus();
    app->runCommand(QStringLiteral("SELECTALL"));
    QAction *repeat = findItem(doc->menus(), QStringLiteral("&Edit|&Repeat Last Tag"));
    repeat->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("word"));
    QVERIFY(!doc->isModified());

    // Once a tag has been used, the item wraps the selection in it again.
    app->runCommand(QStringLiteral("HTML}<B>}</B>"));
    app->runCommand(QStringLiteral("SELECTALL"));
    repeat->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("<b><b>word</b></b>"));
}

void TestMenus::exitFromOpenMenu()
{
    // Closing the document deletes the menu whose key press chose Exit: the
    // command must run only after the menu has finished with that key.
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("text"));
    doc->markModified();
    QMenu *file = doc->menus().first();
    file->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    app->messages().queueAnswer(QMessageBox::No);
    QTest::keyClick(file, Qt::Key_X);
    QTRY_COMPARE(app->openDocumentCount(), 0);
    QVERIFY(app->state().shuttingDown);
}

void TestMenus::shortcutsReachDispatcher_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("command");
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Qt::ControlModifier) << "HTML}<B>}</B>";
    QTest::newRow("F8") << int(Qt::Key_F8) << 0 << "HTML}<i>}</i>";
    QTest::newRow("Ctrl+T") << int(Qt::Key_T) << int(Qt::ControlModifier) << "TIMEDATE";
    QTest::newRow("Shift+F12") << int(Qt::Key_F12) << int(Qt::ShiftModifier) << "ALL}UPPER";
    QTest::newRow("F6") << int(Qt::Key_F6) << 0 << "TOOLBAR}NEXT";
}

void TestMenus::shortcutsReachDispatcher()
{
    // A key pressed while typing in the pane goes through the menu bar to the dispatcher.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, command);
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("text"));
    app->state().lastOpenTag = QStringLiteral("<i>");
    app->state().lastCloseTag = QStringLiteral("</i>");
    app->mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app->mainWindow()));
    doc->currentPane()->setFocus();
    app->state().commandHistory.clear();
    QTest::keyClick(doc->currentPane(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(app->state().commandHistory.value(0), command);
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
