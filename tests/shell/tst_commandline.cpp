// The command line panel: the history it shows, Run, OFF, a double click
// running an entry again through the Command dialog, and "Save as Macro...",
// whose macro gives the same result when run again (also in a batch run).
#include "../batchrun.h"
#include "../dialogscript.h"
#include "../testsupport.h"

#include "shell/commandlinepanel.h"

#include <QComboBox>
#include <QListWidget>
#include <QtTest>

using testsupport::click;
using testsupport::DialogScript;

// Each test gets a fresh application from init, held in m_app.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void panelShowsTheHistory();
    void runOffAndDoubleClick();
    void savedEntries_data();
    void savedEntries();
    void savedHistoryRunsAgainWithTheSameResult();
    void commandDialogSavesTheWholeHistory();

private:
    // The result is null when the command line panel's content is not a CommandLinePanel, which
    // the first test checks.
    CommandLinePanel *panel() const
    {
        return qobject_cast<CommandLinePanel *>(
            m_app->mainWindow()->panelContent(MainWindow::Panel::CommandLine));
    }
    // The result holds the rows' texts from top to bottom, in the same form as
    // state().commandHistory, so the two can be compared directly.
    QStringList listed() const
    {
        QStringList texts;
        for (int i = 0; i < panel()->historyList()->count(); ++i)
            texts << panel()->historyList()->item(i)->text();
        return texts;
    }
    std::unique_ptr<Application> m_app;
};

void TestCommandLine::init()
{
    m_app = testsupport::makeApp();
    // Every *.qms file in the program folder is removed, so a macro saved by an earlier test
    // cannot satisfy a later check. The folder name is joined to the file name with no separator
    // added, so it must already end with one.
    for (const QString &name : QDir(m_app->state().programFolder).entryList({"*.qms"}, QDir::Files))
        QFile::remove(m_app->state().programFolder + name);
}

void TestCommandLine::panelShowsTheHistory()
{
    QVERIFY(panel());
    QVERIFY(!m_app->mainWindow()->isPanelVisible(MainWindow::Panel::CommandLine));
    m_app->runCommand("COMMANDLINE}ON");
    QVERIFY(m_app->mainWindow()->isPanelVisible(MainWindow::Panel::CommandLine));
    QListWidget *list = panel()->historyList();
    // The history list is drawn with white text on black.
    QCOMPARE(list->palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(list->palette().color(QPalette::Text), QColor(Qt::white));
    // The list follows the main window's width, which can still get narrower.
    for (int width : {1000, 700}) {
        m_app->mainWindow()->resize(width, 600);
        QCoreApplication::processEvents();
        QCOMPARE(m_app->mainWindow()->width(), width);
        // The list must be narrower than the window but wider than half of it, at both widths.
        QVERIFY(list->width() < width && list->width() > width / 2);
    }

    // The loop runs 104 commands, alternating SAVEALL (even i) with MESSAGE}same, and two more
    // SAVEALL follow, 106 in all. The list and commandHistory both end at 100 entries, and the two
    // identical SAVEALL lines stay as separate rows.
    for (int i = 0; i < 104; ++i)
        m_app->runCommand(i % 2 ? "MESSAGE}same" : QStringLiteral("SAVEALL"));
    m_app->runCommand("SAVEALL");
    m_app->runCommand("SAVEALL");  // repeated commands each get their line
    QCOMPARE(listed(), m_app->state().commandHistory);
    QCOMPARE(list->count(), 100);
    // Only one row is selected, the newest at index 99.
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->currentRow(), 99);
    QVERIFY(list->item(99)->isSelected());
}

void TestCommandLine::runOffAndDoubleClick()
{
    DocumentWindow *doc = testsupport::newDocumentWithText(*m_app, QString());
    m_app->runCommand("COMMANDLINE}ON");
    m_app->runCommand("TYPE}x");
    m_app->runCommand("SELECTALL");
    // The script answers the Command dialogs in order. The panel's Run opens the first, which
    // shows the newest entry SELECTALL and is closed without running. The double click on row 1
    // (TYPE}x) opens the second, which runs it.
    DialogScript script(m_app->dialogs());
    script.then([](QDialog &dialog) { QCOMPARE(dialog.findChild<QComboBox *>()->currentText(), QStringLiteral("SELECTALL")); })
        .then([](QDialog &dialog) {
            QCOMPARE(dialog.findChild<QComboBox *>()->currentText(), QStringLiteral("TYPE}x"));
            click(dialog, "cmdRun");
        });
    click(*panel(), "cmdRun");
    QListWidget *list = panel()->historyList();
    emit list->itemDoubleClicked(list->item(1));
    // Both dialogs carry the object name "Cmand".
    QCOMPARE(script.opened(), (QStringList{"Cmand", "Cmand"}));
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("x"));  // the selection was typed over
    // mid(3) skips the first three entries. Each opening of the dialog is recorded as COMMAND?,
    // and the command run from it follows.
    QCOMPARE(m_app->state().commandHistory.mid(3),
             (QStringList{"COMMAND?", "COMMAND?", "TYPE}x"}));
    QCOMPARE(listed().last(), QStringLiteral("TYPE}x"));
    click(*panel(), "cmdOff");
    QVERIFY(!m_app->mainWindow()->isPanelVisible(MainWindow::Panel::CommandLine));
}

// Each row gives the history rows to select before "Save as Macro..." and the bytes expected in
// the file, with CR LF after every command. "first to last selected" selects rows 0 and 2, yet
// TYPE}b is saved too, so the saved range runs from the first selected row to the last.
void TestCommandLine::savedEntries_data()
{
    QTest::addColumn<QList<int>>("select");
    QTest::addColumn<QByteArray>("macro");
    QTest::newRow("none selected: all") << QList<int>{} << QByteArray("TYPE}a\r\nTYPE}b\r\nTYPE}c\r\nTYPE}d\r\n");
    QTest::newRow("a run") << QList<int>{1, 2} << QByteArray("TYPE}b\r\nTYPE}c\r\n");
    QTest::newRow("first to last selected") << QList<int>{0, 2} << QByteArray("TYPE}a\r\nTYPE}b\r\nTYPE}c\r\n");
    QTest::newRow("just the newest") << QList<int>{3} << QByteArray("TYPE}d\r\n");
}

void TestCommandLine::savedEntries()
{
    QFETCH(QList<int>, select);
    QFETCH(QByteArray, macro);
    testsupport::newDocumentWithText(*m_app, QString());
    for (const char *c : {"TYPE}a", "TYPE}b", "TYPE}c", "TYPE}d"})
        m_app->runCommand(c);
    QListWidget *list = panel()->historyList();
    // An empty row list leaves the list's selection as the commands left it.
    if (!select.isEmpty()) {
        list->clearSelection();
        for (int row : select)
            list->item(row)->setSelected(true);
    }
    // The queued input answers the name prompt. The file is expected as Recorded.qms in the
    // program folder, so the extension is added.
    m_app->messages().queueInput("Recorded");
    click(*panel(), "cmdSaveMacro");
    QCOMPARE(testsupport::readAll(m_app->state().programFolder + "Recorded.qms"), macro);
}

void TestCommandLine::savedHistoryRunsAgainWithTheSameResult()
{
    // The page has CR LF line ends, and an identical copy is the target for the batch run below.
    const QByteArray page = "<html>\r\n<body>\r\nHello world\r\n</body>\r\n</html>\r\n";
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), page));
    QVERIFY(testsupport::writeAll(dir.filePath("copy.htm"), page));

    // Do the work once, by hand, through the Command dialog and the commands.
    m_app->runCommand("OPEN}" + dir.filePath("page.htm"));
    DocumentWindow *doc = m_app->activeDocument();
    QVERIFY(doc);
    m_app->runCommand("COMMANDLINE}ON");
    m_app->runCommand("SELECTALL");
    m_app->runCommand("HTML}<DIV CLASS=main>}</DIV>");
    DialogScript script(m_app->dialogs());
    // The script replaces the Command dialog's text with ALL}UPPER and runs it, so ALL}UPPER is
    // what the saved macro holds.
    script.then([](QDialog &dialog) {
        dialog.findChild<QComboBox *>()->setEditText("ALL}UPPER");
        click(dialog, "cmdRun");
    });
    m_app->runCommand("COMMAND?");
    m_app->runCommand("SAVECURRENTPAD");
    const QByteArray done = testsupport::readAll(dir.filePath("page.htm"));
    // ALL}UPPER uppercases the tags, including the attribute value of the DIV wrapped around the
    // selection.
    QVERIFY(done.startsWith("<DIV CLASS=MAIN><HTML>"));

    // Then save what was done, leaving out the file it was done on.
    QListWidget *list = panel()->historyList();
    list->clearSelection();
    // Rows 0 and 1, the OPEN} and COMMANDLINE}ON entries, stay unselected, so the macro starts at
    // SELECTALL.
    for (int row = 2; row < list->count(); ++row)
        list->item(row)->setSelected(true);
    m_app->messages().queueInput("Upper");
    click(*panel(), "cmdSaveMacro");
    const QString macro = m_app->state().programFolder + "Upper.qms";
    QCOMPARE(testsupport::readAll(macro),
             QByteArray("SELECTALL\r\nHTML}<DIV CLASS=main>}</DIV>\r\nALL}UPPER\r\nSAVECURRENTPAD\r\n"));

    const testsupport::BatchRun run = testsupport::runBatch(dir.path(), {macro, "copy.htm"});
    // The batch run answers the boxes that ALL}UPPER shows, as the user did.
    QCOMPARE(run.errors, QStringLiteral("Operation completed\nUse Uppercase HTML from now on ?\n"));
    QCOMPARE(run.exitCode, 0);
    // The macro run in batch on the copy must give exactly the bytes of the page edited by hand.
    QCOMPARE(testsupport::readAll(dir.filePath("copy.htm")), done);
    // doc is used only for the null check above.
    Q_UNUSED(doc);
}

void TestCommandLine::commandDialogSavesTheWholeHistory()
{
    testsupport::newDocumentWithText(*m_app, QString());
    m_app->runCommand("TYPE}a");
    // Mine.qms already exists with different contents, so each save from the dialog meets an
    // existing file.
    QVERIFY(testsupport::writeAll(m_app->state().programFolder + "Mine.qms", "CUT\r\n"));
    DialogScript script(m_app->dialogs());
    // The first save, named "Mine", is answered No at the replace question and leaves the file
    // alone. The second, named with its extension, is answered Yes. Cancel then closes the Command
    // dialog.
    script.then([&](QDialog &dialog) {
        m_app->messages().queueInput("Mine");
        m_app->messages().queueAnswer(QMessageBox::No);
        click(dialog, "cmdSaveMacro");  // exists: not replaced
        m_app->messages().queueInput("Mine.qms");
        m_app->messages().queueAnswer(QMessageBox::Yes);
        click(dialog, "cmdSaveMacro");
        click(dialog, "cmdCancel");
    });
    m_app->runCommand("COMMAND?");
    // The file holds only TYPE}a, which shows that the second save replaced it.
    QCOMPARE(testsupport::readAll(m_app->state().programFolder + "Mine.qms"), QByteArray("TYPE}a\r\n"));
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
