// The printout of a document as lines, and those lines on paper.
#include "output/printlayout.h"

#include <QtTest>

class TestPrintLayout : public QObject
{
    Q_OBJECT
private slots:
    void printout_data();
    void printout();
    void paperLines_data();
    void paperLines();
    void numberedPdfPath_data();
    void numberedPdfPath();
};

void TestPrintLayout::printout_data()
{
    // Each row gives the document text and the body lines expected between the fixed head and
    // tail. Every line keeps its own CR LF, a final line without one stays bare, and empty text
    // gives no body line at all.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("body");
    QTest::newRow("lines keep their breaks") << "a\r\nb\r\n" << QStringList{"a\r\n", "b\r\n"};
    QTest::newRow("last line without break") << "a\r\nb" << QStringList{"a\r\n", "b"};
    QTest::newRow("empty text") << "" << QStringList{};
    QTest::newRow("empty lines") << "\r\n\r\nx" << QStringList{"\r\n", "\r\n", "x"};
}

void TestPrintLayout::printout()
{
    QFETCH(QString, text);
    QFETCH(QStringList, body);
    // A fixed time makes the head predictable: the date comes out month-day-year, and the time as
    // zero-padded hours, minutes and seconds.
    const QDateTime when(QDate(1997, 6, 30), QTime(9, 5, 7));
    const QStringList lines = printlayout::documentPrintout(QStringLiteral("C:\\WEB\\A.HTM"), text, when);
    // The same 93-underscore rule goes under the head and before the closing form feed, which is
    // character 12.
    const QString rule(93, u'_');
    const QStringList head{"Vornic HTML 97 Printout of HTML :", "( C:\\WEB\\A.HTM ) on the 06-30-1997 at 09:05:07",
                           rule, " "};
    const QStringList tail{"\r\n", rule, QString(QChar(12))};
    QCOMPARE(lines, head + body + tail);
}

void TestPrintLayout::paperLines_data()
{
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("paper");
    // Each printout line becomes paper rows. CR LF ends a row, and a form feed stops output, so
    // later lines are dropped. Rows wider than columns wrap, so 7 characters at 3 columns give 3,
    // 3 and 1. A tab moves to the next multiple of eight, so "a" plus 7 blanks puts "b" at column
    // 8, and a lone CR prints as one blank.
    QTest::newRow("breaks end lines") << QStringList{"ab\r\n", "\r\n", "c"} << 80 << QStringList{"ab", "", "c"};
    QTest::newRow("form feed ends the printout") << QStringList{"a", QString(QChar(12)), "b"} << 80 << QStringList{"a"};
    QTest::newRow("long lines continue") << QStringList{"abcdefg\r\n"} << 3 << QStringList{"abc", "def", "g"};
    QTest::newRow("tabs to eights") << QStringList{"a\tb\r\n"} << 80 << QStringList{"a       b"};
    QTest::newRow("stray breaks are blanks") << QStringList{"a\rb\r\n"} << 80 << QStringList{"a b"};
}

void TestPrintLayout::paperLines()
{
    QFETCH(QStringList, sent);
    QFETCH(int, columns);
    QFETCH(QStringList, paper);
    QCOMPARE(printlayout::paperLines(sent, columns), paper);
}

void TestPrintLayout::numberedPdfPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("job");
    QTest::addColumn<QString>("file");
    // Job 1 keeps the path as it is. Later jobs put "-N" before the suffix. A path with no suffix
    // gets "-N" at the end, even when a folder name holds a dot, so the suffix comes from the file
    // name only.
    QTest::newRow("first job") << "/tmp/out.pdf" << 1 << "/tmp/out.pdf";
    QTest::newRow("second job") << "/tmp/out.pdf" << 2 << "/tmp/out-2.pdf";
    QTest::newRow("no suffix") << "/tmp/v1.0/out" << 3 << "/tmp/v1.0/out-3";
}

void TestPrintLayout::numberedPdfPath()
{
    QFETCH(QString, path);
    QFETCH(int, job);
    QFETCH(QString, file);
    QCOMPARE(printlayout::numberedPdfPath(path, job), file);
}

QTEST_GUILESS_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
