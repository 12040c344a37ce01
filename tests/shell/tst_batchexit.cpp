// The exit status of a batch run: every failure it shows makes it 1, and an
// answers file that cannot be read as one makes it 2 at once.
#include "../batchsupport.h"
#include "../testsupport.h"

#include <QtTest>
#include <sys/stat.h>

// Runs the program as a separate process and checks that a shown failure gives exit code 1 and an
// unreadable answers file gives 2.
class TestBatchExit : public QObject
{
    Q_OBJECT
private slots:
    void failureExitsOne_data();
    void failureExitsOne();
    void deletedFileIsReportedNotWritten();
    void answersThatAreNoFileExitTwo_data();
    void answersThatAreNoFileExitTwo();
    void answersFromProcessSubstitution();
};

void TestBatchExit::failureExitsOne_data()
{
    QTest::addColumn<QByteArray>("macro");
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("report");
    // The message boxes are answered, so that only the failure can fail the run.
    QTest::newRow("save into a missing folder")
        << QByteArray("TYPE}x\r\nSAVECURRENTPADAS\r\n") << QByteArray("[Save Web Document As ?]\nfile = gone/page.htm\n[Vornic HTML 97]\npress = OK\n")
        << QStringList() << "No such file or directory";
    // The missing file is named by its full path in the report once "@" is replaced.
    QTest::newRow("open of a missing file") << QByteArray("OPEN}@/missing.htm\r\n") << QByteArray() << QStringList()
                                            << "Can't open file: @/missing.htm";
    QTest::newRow("print into a missing folder") << QByteArray("PRINT\r\n") << QByteArray()
                                                 << QStringList{"--print-to", "gone/out.pdf"}
                                                 << "Error with contacting printer @/gone/out.pdf: No such file or directory";
    // Every write to /dev/full fails with "No space left on device", so this print fails while
    // writing rather than while opening.
    QTest::newRow("print onto a full disk") << QByteArray("PRINT\r\n") << QByteArray()
                                            << QStringList{"--print-to", "/dev/full"}
                                            << "Error with contacting printer /dev/full: No space left on device";
}

void TestBatchExit::failureExitsOne()
{
    QFETCH(QByteArray, macro);
    QFETCH(QByteArray, answers);
    QFETCH(QStringList, options);
    QFETCH(QString, report);
    QTemporaryDir dir;
    // "@" stands for the run's folder.
    report.replace(u'@', dir.path());
    // encodeName gives the folder in the local 8-bit encoding, matching the macro's bytes.
    macro.replace('@', QFile::encodeName(dir.path()));
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), "<p>page</p>"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), macro));
    QStringList args{"run.qms"};
    // Rows with no answers pass no --answers option at all.
    if (!answers.isEmpty()) {
        QVERIFY(testsupport::writeAll(dir.filePath("run.ans"), answers));
        args << "--answers" << "run.ans";
    }
    const batchsupport::BatchRun run = batchsupport::runBatch(dir.path(), args + options + QStringList{"page.htm"});
    QVERIFY2(run.errors.contains(report), qPrintable(run.errors));
    QCOMPARE(run.exitCode, 1);
    // The page stays byte for byte as written: the failure did not touch it.
    QCOMPARE(testsupport::readAll(dir.filePath("page.htm")), QByteArray("<p>page</p>"));
}

void TestBatchExit::deletedFileIsReportedNotWritten()
{
    // The macro being edited is deleted through the Macro dialog before the save.
    QTemporaryDir dir;
    // The Macro dialog lists the macros in "home"; gone.qms there is also the document the run
    // opens and later saves.
    QVERIFY(QDir().mkpath(dir.filePath("home")));
    QVERIFY(testsupport::writeAll(dir.filePath("home/gone.qms"), "TYPE}a\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "MACROS?\r\nTYPE}x\r\nSAVECURRENTPAD\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.ans"), "[Macro]\nMacros = gone.qms\npress = Delete\n"
                                                          "[Are you sure ?]\npress = Yes\n[Macro]\npress = Done\n"
                                                          "[Vornic HTML 97]\npress = OK\n"));
    const batchsupport::BatchRun run =
        batchsupport::runBatch(dir.path(), {"run.qms", "--answers", "run.ans", "home/gone.qms"});
    // The save finds the file deleted and reports it; the check below shows it is not written
    // back.
    QVERIFY2(run.errors.contains("Another program has deleted the file " + dir.filePath("home/gone.qms")),
             qPrintable(run.errors));
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!QFile::exists(dir.filePath("home/gone.qms")));
}

void TestBatchExit::answersThatAreNoFileExitTwo_data()
{
    QTest::addColumn<QString>("answers");
    // Each row names something that cannot be read as one answers file: an endless device, a
    // random device, a folder, a 20 MiB file, or a FIFO with no writer.
    QTest::newRow("endless device") << "/dev/zero";
    QTest::newRow("random device") << "/dev/urandom";
    QTest::newRow("folder") << ".";
    QTest::newRow("too large") << "large.ans";
    QTest::newRow("pipe nobody writes") << "pipe.ans";
}

void TestBatchExit::answersThatAreNoFileExitTwo()
{
    QFETCH(QString, answers);
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "TYPE}x\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("large.ans"), QByteArray(20 * 1024 * 1024, ';')));
    // Mode 0600. With no writer, a blocking read of this FIFO would wait forever; the row expects
    // a prompt exit 2 instead.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe.ans")).constData(), 0600), 0);
    // Both files are created for every row, and only the row's answers path is passed.
    const batchsupport::BatchRun run = batchsupport::runBatch(dir.path(), {"run.qms", "--answers", answers});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.startsWith("answers: "), qPrintable(run.errors));
}

void TestBatchExit::answersFromProcessSubstitution()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), ""));
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "EMAIL?\r\nSAVECURRENTPAD\r\n"));
    // Process substitution is a shell feature that hands the program a pipe path. Unlike the FIFO
    // nobody writes, this one is written and closed, so it reads as a normal answers file.
    const batchsupport::BatchRun run = batchsupport::runShell(
        dir.path(), "\"$VORNIC\" --batch run.qms --answers <(printf '[E-Mail Address ?]\\nvalue = me@example.org\\n') "
                    "page.htm");
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    // EMAIL? on the empty page inserts a mailto link whose text is the address.
    QCOMPARE(testsupport::readAll(dir.filePath("page.htm")),
             QByteArray("<a href=\"mailto:me@example.org\">me@example.org</a>"));
}

QTEST_MAIN(TestBatchExit)
#include "tst_batchexit.moc"
