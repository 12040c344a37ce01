// A macro made with New, edited, run and deleted, and a command assembled in
// the command browser and run from the Command dialog — in a real batch run,
// answered from a file the way a user fills the dialogs in.
#include "../batchsupport.h"
#include "../testsupport.h"

#include <QtTest>

class TestMacroBatch : public QObject
{
    Q_OBJECT
private slots:
    void macroNewEditRunDelete();
    void commandFromTheBrowser();
};

void TestMacroBatch::macroNewEditRunDelete()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), "<p>end</p>"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "MACROS?\r\nMACROS?\r\nMACROS?\r\nSAVECURRENTPAD\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.ans"), R"([Macro]
press = New
[Macro Name ?]
value = greeting
[Macro Editor]
Commands = TYPE}<h1>Hello</h1>
press = Save
[Macro]
press = Done

[Macro]
Macros = greeting.qms
press = Run

[Macro]
Macros = greeting.qms
press = Delete
[Are you sure ?]
press = Yes
[Macro]
press = Done
)"));
    const batchsupport::BatchRun run = batchsupport::runBatch(
        dir.path(), {QStringLiteral("run.qms"), QStringLiteral("--answers"), QStringLiteral("run.ans"),
                     QStringLiteral("page.htm")});
    // Message boxes of a batch run are written to standard error, the delete question among them.
    QCOMPARE(run.errors, QStringLiteral("Delete Macro Forever ?\n"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(testsupport::readAll(dir.filePath("page.htm")), QByteArray("<h1>Hello</h1><p>end</p>"));
    QVERIFY(!QFile::exists(dir.filePath("home/greeting.qms")));
}

void TestMacroBatch::commandFromTheBrowser()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), "abc"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "SELECTALL\r\nCOMMAND?\r\nSAVECURRENTPAD\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.ans"), R"([Command]
press = QMS
[QMS Commands]
Commands Available = Upper-case the selected text
press = OK
[Command]
press = Run Command
)"));
    const batchsupport::BatchRun run = batchsupport::runBatch(
        dir.path(), {QStringLiteral("run.qms"), QStringLiteral("--answers"), QStringLiteral("run.ans"),
                     QStringLiteral("page.htm")});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(testsupport::readAll(dir.filePath("page.htm")), QByteArray("ABC"));
}

QTEST_MAIN(TestMacroBatch)
#include "tst_macrobatch.moc"
