// The menus of the document window and the main window: every command that
// a menu item, toolbar button, palette entry or custom button sends is one the
// command chain recognises, and the items that do more than send a command.
#include "../testsupport.h"

#include "command/commandfields.h"
#include "command/dispatcher.h"
#include "palettes/palettetables.h"
#include "shell/toolbarbuttons.h"

#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

/// The action at "Menu/Submenu/Item" among \a menus (titles and texts as shown, with "&").
QAction *findItem(const QList<QMenu *> &menus, const QString &path)
{
    // Parts are split on |, as every caller writes them; if several menus share a title, the last
    // one wins because the loop does not stop at a match.
    const QStringList parts = path.split(u'|');
    QMenu *menu = nullptr;
    for (QMenu *m : menus)
        if (m->title() == parts.first())
            menu = m;
    // Walks down one submenu per part; a missing item, or an item without a submenu before the
    // last part, gives nullptr, and so does a path that names only a menu.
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
    void everySentCommandIsRecognised();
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

void TestMenus::everySentCommandIsRecognised()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = app->newDocument();
    QList<std::pair<QString, QString>> sent;  // where, command
    // A std::function rather than a plain lambda, so the walk can call itself for submenus; items
    // are recorded by their data string, and items without one are skipped.
    std::function<void(QMenu *, const QString &)> walk = [&](QMenu *menu, const QString &where) {
        for (QAction *a : menu->actions()) {
            const QString path = where + u'|' + a->text();
            if (a->menu())
                walk(a->menu(), path);
            else if (const QString command = a->data().toString(); !command.isEmpty())
                sent.append({path, command});
        }
    };
    for (QMenu *menu : doc->menus())
        walk(menu, menu->title());
    // The context menu's items are recorded under the prefix pop-up.
    walk(doc->contextMenu(), QStringLiteral("pop-up"));
    // Toolbar buttons without a command are skipped; the button's index names it in a failure.
    for (const ToolbarButtonEntry &button : toolbarlayout::buttons())
        if (!button.command.isEmpty())
            sent.append({QStringLiteral("toolbar button %1").arg(button.index), button.command});
    // Every entry of palettes 1 to Count is taken, whatever its command holds.
    for (int number = 1; number <= palettes::Count; ++number)
        for (const PaletteEntry &entry : palettes::table(number).entries)
            sent.append({QStringLiteral("palette %1, ").arg(number) + entry.caption, entry.command});
    // Only custom buttons whose action is 1 are checked.
    for (const CustomButton &button : app->state().settings.customButtons)
        if (button.action == 1)
            sent.append({QStringLiteral("custom button"), button.command});
    // Each of them sends something: the walk reached them all.
    for (const char *source : {"&File|", "&Tools|", "&Help|", "pop-up|", "toolbar button", "palette 11,"})
        QVERIFY2(std::any_of(sent.cbegin(), sent.cend(),
                             [source](const auto &s) { return s.first.startsWith(QLatin1String(source)); }),
                 source);

    QStringList unrecognised;
    // matchRow returns a negative row when no command row matches the split fields.
    for (const auto &[where, command] : sent)
        if (Dispatcher::matchRow(CommandFields::split(command)) < 0)
            unrecognised << where + QStringLiteral(": ") + command;
    // Every unrecognised command goes into one failure message, together with where it was sent
    // from.
    QVERIFY2(unrecognised.isEmpty(), qPrintable(unrecognised.join(u'\n')));
}

void TestMenus::mainWindowMenu_data()
{
    // commands must equal the first entries of the command history, in order, once the item has
    // been triggered.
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
    // Saved toolbar state OFF, matching the TOOLBAR}OFF that the rows expect.
    app->state().savedToolbarState = QStringLiteral("OFF");
    // With no document open, the bar holds the main window's File menu alone.
    QCOMPARE(app->mainWindow()->menuBar()->actions().size(), 1);
    QAction *action = findItem({app->mainWindow()->fileMenu()}, QStringLiteral("&File|") + item);
    QVERIFY2(action, qPrintable(item));
    action->trigger();
    // Delivers posted events so that a command the trigger queued has run before the history is
    // read.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(app->state().commandHistory.mid(0, commands.size()), commands);
}

void TestMenus::menuBarFollowsDocuments()
{
    auto app = testsupport::makeApp();
    QMenuBar *bar = app->mainWindow()->menuBar();
    QCOMPARE(bar->actions().first()->menu(), app->mainWindow()->fileMenu());
    // Opening a document replaces the bar's menus with the document's eight, in this order;
    // closing the last document brings back File alone.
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
    // The Window menu is reached through the parent of its Cascade item; qobject_cast gives null
    // if that parent is not a QMenu.
    auto *windows = qobject_cast<QMenu *>(findItem(third->menus(), QStringLiteral("&Window|&Cascade"))->parent());
    QVERIFY(windows);
    // The window list is filled when the menu is about to show, so the test emits the signal
    // itself.
    emit windows->aboutToShow();
    // Entries are numbered by position, with &1 for the first untitled document.
    QAction *entry = findItem(third->menus(), QStringLiteral("&Window|&1 Untitled:1"));
    QVERIFY(entry);
    // The active document, the third, carries the check.
    QVERIFY(findItem(third->menus(), QStringLiteral("&Window|&3 Untitled:3"))->isChecked());
    entry->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(app->activeDocument(), first);
    // The list is rebuilt, not appended to.
    emit windows->aboutToShow();
    // Three entries are expected after a second show; a list that was appended to would hold six.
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
    // Checked at first, since the toolbar starts visible.
    QVERIFY(item->isChecked());
    item->trigger();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!app->mainWindow()->isToolbarVisible());
    QVERIFY(!item->isChecked());
    // The check follows the toolbar however it is shown, including through a command.
    app->runCommand(QStringLiteral("TOOLBAR}ON"));
    QVERIFY(item->isChecked());
    // Triggered again after the command, the item hides the toolbar once more.
    item->trigger();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!app->mainWindow()->isToolbarVisible());
}

void TestMenus::colourTextHonoursSmartColour_data()
{
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("smart");
    // Four rows: both menu paths, each with smart colour off and on.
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
    // The pop-up entry is spelled &Colour text and the View item &Colour Text; the pop-up path
    // starts with the context menu's own title.
    QAction *item = popup ? findItem({doc->contextMenu()}, doc->contextMenu()->title() + QStringLiteral("|&Colour text"))
                          : findItem(doc->menus(), QStringLiteral("&View|&Colour Text"));
    QVERIFY(item);
    if (!popup)
        QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("F12")));
    // Cleared so that only what this trigger sends is compared.
    app->state().commandHistory.clear();
    item->trigger();
    QCoreApplication::sendPostedEvents();
    // With smart colour on, nothing at all is recorded in the history; with it off, exactly
    // COLTEXT is.
    QCOMPARE(app->state().commandHistory, smart ? QStringList() : QStringList{QStringLiteral("COLTEXT")});
    // Colouring leaves the document unmodified in every row.
    QVERIFY(!doc->isModified());
}

void TestMenus::quickViewShowsTheQuickViewTab()
{
    // View > Quick View sends QUICKVIEW, which opens the Quick View window on the page.
    auto app = testsupport::makeApp();
    testsupport::newDocumentWithText(*app, QStringLiteral("text"));
    QString opened;
    // Each dialog shown records its title and is rejected at once, so runCommand returns without
    // waiting for a user.
    app->dialogs().setScript([&](QDialog &d) {
        opened = d.windowTitle();
        return int(QDialog::Rejected);
    });
    app->runCommand(QStringLiteral("QUICKVIEW"));
    // Cleared so that later dialogs of this app are not answered by the script.
    app->dialogs().clearScript();
    // The Quick View window is titled Browser.
    QCOMPARE(opened, QStringLiteral("Browser"));
}

void TestMenus::redoStepsForward()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QString());
    doc->currentPane()->setFocus();
    // Types abc through the command chain; the UNDO that follows takes all three characters back,
    // as the empty text below shows.
    app->runCommand(QStringLiteral("TYPE}abc"));
    app->runCommand(QStringLiteral("UNDO"));
    QCOMPARE(doc->currentPane()->text(), QString());
    QAction *redo = findItem(doc->menus(), QStringLiteral("&Edit|&Redo"));
    // Ctrl+Shift+Z is checked as the Redo item's shortcut.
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
    // Before any tag has been used, repeating leaves the selected word unchanged and the document
    // unmodified.
    repeat->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("word"));
    QVERIFY(!doc->isModified());

    // Once a tag has been used, the item wraps the selection in it again.
    app->runCommand(QStringLiteral("HTML}<B>}</B>"));
    app->runCommand(QStringLiteral("SELECTALL"));
    repeat->trigger();
    QCoreApplication::sendPostedEvents();
    // Select all takes <b>word</b> and the repeat wraps it again; the tags come out lower case
    // although the command gave <B>.
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("<b><b>word</b></b>"));
}

void TestMenus::exitFromOpenMenu()
{
    // Closing the document deletes the menu whose key press chose Exit: the
    // command must run only after the menu has finished with that key.
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QStringLiteral("text"));
    doc->markModified();
    // The first menu is File.
    QMenu *file = doc->menus().first();
    file->popup(QPoint(10, 10));
    // The key must reach a menu that is shown, so the test waits for it to be exposed.
    QVERIFY(QTest::qWaitForWindowExposed(file));
    // Answers No to the save question, so the modified document closes without being saved.
    app->messages().queueAnswer(QMessageBox::No);
    // X is the mnemonic of E&xit.
    QTest::keyClick(file, Qt::Key_X);
    // Polled, because the command runs only after the menu has handled the key.
    QTRY_COMPARE(app->openDocumentCount(), 0);
    // Exit sets shuttingDown as well as closing the documents.
    QVERIFY(app->state().shuttingDown);
}

void TestMenus::shortcutsReachDispatcher_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("command");
    // The F8 row expects the last tag that the test function sets, <i> and </i>.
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
    // The test waits until the main window is active before pressing any key.
    app->mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app->mainWindow()));
    doc->currentPane()->setFocus();
    app->state().commandHistory.clear();
    // The key goes to the pane that has focus, yet the shortcut must still reach the dispatcher.
    QTest::keyClick(doc->currentPane(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // value(0) gives an empty string while the history is empty, so the poll keeps waiting rather
    // than failing on a bad index.
    QTRY_COMPARE(app->state().commandHistory.value(0), command);
}

// Generates main, which builds the application and runs every slot.
QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
