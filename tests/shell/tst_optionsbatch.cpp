// The Options dialog, the custom tag dialogs and both imports in a real batch
// run, answered from a file the way a user fills them in.
#include "../batchsupport.h"
#include "../testsupport.h"

#include "storage/settings.h"

#include <QtTest>

class TestOptionsBatch : public QObject
{
    Q_OBJECT
private slots:
    void optionsCustomTagsAndImports();
};

void TestOptionsBatch::optionsCustomTagsAndImports()
{
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), "<p>end</p>"));
    QVERIFY(testsupport::writeAll(dir.filePath("notes.txt"), "a < b\r\nsecond line"));
    QVERIFY(testsupport::writeAll(dir.filePath("letter.rtf"),
                                  "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Caf\\'e9 \\b bold\\b0\\par}"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "OPTIONS\r\nCUSTOMTAGS\r\nIMPORT}TEXT\r\n"
                                                           "SAVECURRENTPAD\r\nNEWPAD\r\nIMPORT}RICHTEXT\r\n"
                                                           "SAVECURRENTPADAS\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.ans"), R"([Options]
tab = Editor
Backup Files When Saving = on
press = Save Setup

[Custom Tags]
press = Add A Tag
[Add A Custom Tag]
Caption = Note
Description = A note
Start Tag : <xxx> = <NOTE>
Closing Tag : </xxx> = </NOTE>
press = OK
[Custom Tags]
press = OK

[Insert Text File]
file = notes.txt

[Import a Rich Text File]
file = letter.rtf

[Save Web Document As ?]
file = letter.htm
)"));
    const batchsupport::BatchRun run = batchsupport::runBatch(
        dir.path(), {QStringLiteral("run.qms"), QStringLiteral("--answers"), QStringLiteral("run.ans"),
                     QStringLiteral("page.htm")});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);

    // The setting is in the settings file.
    Settings saved = Settings::defaults(dir.filePath("home/"));
    QVERIFY(settingsfile::read(QString::fromUtf8(testsupport::readAll(dir.filePath("home/setupinfo.ini"))), saved));
    QVERIFY(saved.backupOnSave);
    // The custom tag is stored, one value per line.
    const QString tags = QString::fromUtf8(testsupport::readAll(dir.filePath("home/Custom.tgs")));
    QVERIFY2(tags.contains(QLatin1String("Note\r\n")) && tags.contains(QLatin1String("<NOTE>")), qPrintable(tags));
    // The text file went into the page in a PRE block, in front of what it held;
    // the rich text into a new page, its escape as its letter.
    const QString page = QString::fromUtf8(testsupport::readAll(dir.filePath("page.htm")));
    QVERIFY2(page.contains(QLatin1String("a < b")) && page.contains(QLatin1String("second line")), qPrintable(page));
    QVERIFY(page.endsWith(QLatin1String("<p>end</p>")));
    const QString letter = QString::fromUtf8(testsupport::readAll(dir.filePath("letter.htm")));
    QVERIFY2(letter.contains(QStringLiteral("Café")) && letter.contains(QLatin1String("bold")), qPrintable(letter));
}

QTEST_MAIN(TestOptionsBatch)
#include "tst_optionsbatch.moc"
