/*
 * Checks how a document's preview copy is placed and named. previewFolder picks the folder from
 * the caption, falling back to the program folder. fileName builds the name from a prefix, a
 * counter and a fixed-name flag, and nextCounter steps the counter up to a ceiling. write saves
 * the text through a PreviewState that keeps the counter and the last path between calls. The
 * tests that write work in a QTemporaryDir and list its files to see which copies remain.
 */
#include "output/previewcopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace previewcopy;

class TestPreviewCopy : public QObject
{
    Q_OBJECT
private slots:
    void folder_data();
    void folder();
    void names_data();
    void names();
    void counterStopsAtTheTop();
    void successiveCopiesReplaceEarlierOnes();
    void fixedNameAndBothKinds();
    void writtenInTheDocumentsEncoding();
};

void TestPreviewCopy::folder_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");
    QTest::newRow("saved document") << "/home/ann/web/page.htm" << "/home/ann/web/";
    QTest::newRow("at the root") << "/page.htm" << "/";
    QTest::newRow("untitled") << "Untitled:2" << "/prog/";
    QTest::newRow("relative name") << "page.htm" << "/prog/";
    // On this platform a backslash path is not a folder, so it falls back to the program folder,
    // just like an untitled document.
    QTest::newRow("backslash path is no folder here") << "C:\\WEB\\A.HTM" << "/prog/";
}

void TestPreviewCopy::folder()
{
    QFETCH(QString, caption);
    QFETCH(QString, expected);
    QCOMPARE(previewFolder(caption, QStringLiteral("/prog/")), expected);
    // The result is the same whether or not the program folder ends in a slash.
    QCOMPARE(previewFolder(caption, QStringLiteral("/prog")), expected);
}

void TestPreviewCopy::names_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("counter");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quick view") << QuickViewPrefix << 10002 << false << "!P$10002.htm";
    QTest::newRow("browser") << BrowserPrefix << 10005 << false << "!H$10005.htm";
    QTest::newRow("quick view fixed") << QuickViewPrefix << 10002 << true << "!P$prevw.htm";
    // A fixed name ignores the counter, even at its ceiling.
    QTest::newRow("browser fixed") << BrowserPrefix << 32767 << true << "!H$prevw.htm";
}

void TestPreviewCopy::names()
{
    QFETCH(QString, prefix);
    QFETCH(int, counter);
    QFETCH(bool, fixed);
    QFETCH(QString, expected);
    QCOMPARE(fileName(prefix, counter, fixed), expected);
}

void TestPreviewCopy::counterStopsAtTheTop()
{
    QCOMPARE(nextCounter(FirstCounter), 10002);
    QCOMPARE(nextCounter(32766), 32767);
    // Once the counter reaches 32767 it stays there instead of going further.
    QCOMPARE(nextCounter(32767), 32767);
}

static QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

void TestPreviewCopy::successiveCopiesReplaceEarlierOnes()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QVERIFY(QFile(folder + "page.htm").open(QIODevice::WriteOnly));
    PreviewState state;
    CopyRequest request{folder, QuickViewPrefix, QStringLiteral("<p>one</p>"), false, {}};
    // A new PreviewState makes its first copy with counter 10002, the step after FirstCounter.
    QCOMPARE(write(state, request), folder + "!P$10002.htm");
    QCOMPARE(state.path, folder + "!P$10002.htm");
    request.text = QStringLiteral("<p>two</p>");
    QCOMPARE(write(state, request), folder + "!P$10003.htm");
    // The second write removes the first copy, 10002, and leaves the document itself alone.
    QCOMPARE(filesIn(folder), (QStringList{"!P$10003.htm", "page.htm"}));
    QFile f(state.path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // With a default format, CR LF is added after the text.
    QCOMPARE(f.readAll(), QByteArray("<p>two</p>\r\n"));
}

void TestPreviewCopy::fixedNameAndBothKinds()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    PreviewState state;
    write(state, {folder, QuickViewPrefix, QStringLiteral("a"), true, {}});
    QCOMPARE(write(state, {folder, QuickViewPrefix, QStringLiteral("b"), true, {}}), folder + "!P$prevw.htm");
    write(state, {folder, BrowserPrefix, QStringLiteral("c"), false, {}});
    QCOMPARE(filesIn(folder), (QStringList{"!H$10004.htm", "!P$prevw.htm"}));
    // The fixed-name writes still advance the counter (10002, 10003), so the browser copy gets
    // 10004. Here the quick-view copy is still there after the browser write.
    QCOMPARE(state.counter, 10004);
}

void TestPreviewCopy::writtenInTheDocumentsEncoding()
{
    QTemporaryDir dir;
    PreviewState state;
    const QString text = QStringLiteral("<meta charset=windows-1252><p>caf\u00e9</p>");
    const DocumentFormat format{TextEncoding::Windows1252, false, LineEnd::CrLf};
    const QString path = write(state, {dir.path() + u'/', BrowserPrefix, text, false, format});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // é is written as the single byte 0xE9 in Windows-1252, followed by the CR LF of the format.
    QCOMPARE(f.readAll(), QByteArray("<meta charset=windows-1252><p>caf\xe9</p>\r\n"));
}

QTEST_GUILESS_MAIN(TestPreviewCopy)
#include "tst_previewcopy.moc"
