// A batch run starts as the editor does: the stored lists are loaded before the
// first macro line, so their dialogs show them and write them back unchanged,
// and a first run creates the data files a first start creates.
#include "../batchsupport.h"
#include "../testsupport.h"

#include <QtTest>

class TestBatchStartup : public QObject
{
    Q_OBJECT
private slots:
    void storedListSurvivesItsDialog_data();
    void storedListSurvivesItsDialog();
    void firstRunCreatesTheDataFiles();
};

void TestBatchStartup::storedListSurvivesItsDialog_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("macro");
    QTest::addColumn<QByteArray>("answers");
    QTest::newRow("URL list") << "urls.dat" << QByteArray(" 0 \r\nhttp://x.org/a.htm\r\nThe A page\r\n")
                              << QByteArray("URLMANAGER\r\n")
                              << QByteArray("[URL Manager]\npress = Save Changes\n");
    QTest::newRow("custom tags") << "Custom.tgs" << QByteArray(" 1 \r\nNote\r\nA note\r\n<NOTE>\r\n</NOTE>\r\n")
                                 << QByteArray("CUSTOMTAGS\r\n") << QByteArray("[Custom Tags]\npress = OK\n");
    // "View Now !" finds the stored browser selected and starts it with the preview copy.
    QTest::newRow("browser list") << "Browsers.dat" << QByteArray(" 1 \r\nTrue\r\n/bin/true\r\nOTHER\r\n%!CURRENT PAD!%\r\n")
                                  << QByteArray("BROWSER}VIEW\r\n") << QByteArray("[Browsers]\npress = View Now !\n");
}

void TestBatchStartup::storedListSurvivesItsDialog()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, macro);
    QFETCH(QByteArray, answers);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("home")));
    QVERIFY(testsupport::writeAll(dir.filePath("home/" + file), stored));
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), "<p>page</p>"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), macro));
    QVERIFY(testsupport::writeAll(dir.filePath("run.ans"), answers));
    const batchsupport::BatchRun run =
        batchsupport::runBatch(dir.path(), {"run.qms", "--answers", "run.ans", "page.htm"});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(testsupport::readAll(dir.filePath("home/" + file)), stored);
}

void TestBatchStartup::firstRunCreatesTheDataFiles()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "TYPE}x\r\n"));
    const batchsupport::BatchRun run = batchsupport::runBatch(dir.path(), {"run.qms"});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(testsupport::readAll(dir.filePath("home/Custom.tgs")), QByteArray(" 0 \r\n"));
    QCOMPARE(testsupport::readAll(dir.filePath("home/urls.dat")), QByteArray(" 0 \r\n\r\n\r\n"));
    // The shipped browser list is seeded and read, not written anew.
    QCOMPARE(testsupport::readAll(dir.filePath("home/Browsers.dat")), testsupport::readAll(VORNIC_DATA "/Browsers.dat"));
}

QTEST_MAIN(TestBatchStartup)
#include "tst_batchstartup.moc"
