// Find, Replace All, Go to Line, the properties report and printing in real
// batch runs, every dialog answered from a file the way a user fills it in.
#include "../batchsupport.h"
#include "../testsupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {
/// A real page: small, several hundred tags, UTF-8, LF line breaks, no break after the last line.
constexpr const char *RealPage = "/usr/share/doc/python3.11/html/library/bisect.html";

// Expands to a bare if statement ending in QSKIP, so when the installed page is absent the calling
// test returns as skipped rather than failing, and the comparisons against a large real document
// run only where it exists.
#define REQUIRE_REAL_PAGE()                                                                                          \
    if (!QFile::exists(QLatin1String(RealPage)))                                                                     \
    QSKIP("page not installed (apt-get install -y python3.11-doc)")

// Looks the tool up on PATH. An empty result means it was not found, and the test is skipped. The
// message is built by joining string literals, so tool and package must both be literals.
#define REQUIRE_TOOL(tool, package)                                                                                  \
    if (QStandardPaths::findExecutable(QStringLiteral(tool)).isEmpty())                                              \
    QSKIP(tool " is not installed (" package ")")

/// The text of a PDF as pdftotext gives it, layout kept.
QString pdfText(const QString &path)
{
    QProcess p;
    // The "-" output argument sends the text to standard output instead of a file. -layout keeps
    // each report row (label, underscores, number) on one line, which the contains() checks below
    // rely on.
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), path, "-"});
    // Waits up to a minute. On timeout the empty string comes back, so every later contains()
    // check fails and prints that empty text.
    if (!p.waitForFinished(60000))
        return {};
    // Decoded as UTF-8 so non-ASCII characters, such as the dash in the page title, compare equal
    // to the QStringLiteral expectations.
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// One report line of the properties: the label with its number, as the report writes it.
QString reportLine(const char *label, qsizetype count) { return QLatin1String(label) + u' ' + QString::number(count); }
}  // namespace

// Each slot runs the real program through batchsupport::runBatch with a macro file (.qms) and an
// answers file, then checks the files written, the captured error text and the exit code.
class TestSearchBatch : public QObject
{
    Q_OBJECT
private slots:
    void findAndGoToLine();
    void replaceAllMatchesSed();
    void propertiesAndPrint();
};

void TestSearchBatch::findAndGoToLine()
{
    // Each test works in its own temporary folder, passed to runBatch as the run's folder; the
    // relative names in the argument lists are given against it.
    QTemporaryDir dir;
    // The page uses CR LF breaks. The expected result below shows they are kept through the save.
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), "<html>\r\n<body>\r\n<p>first</p>\r\n"
                                                            "<p>second NEEDLE and needle</p>\r\n<p>third</p>\r\n"
                                                            "</body>\r\n</html>\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "FIND}!!ASK!!\r\nHTML}<em>}</em>\r\n"
                                                           "GOTOLINE}!!ASK!!\r\nHTML}<hr>\r\n"
                                                           "GOTOLINE}!!ASK!!\r\nSAVECURRENTPAD\r\n"));
    // Nothing found first (the message answered), then the lower-case one with Match Case;
    // line 5 gets a rule; line 9 does not exist.
    QVERIFY(testsupport::writeAll(dir.filePath("run.ans"), R"([Find]
Find What = zzz
press = Find
[Vornic HTML 97]
press = OK
[Find]
Find What = needle
Match Case = on
Down = on
press = Find
[Find]
press = Cancel

[Goto Line ?]
value = 5

[Goto Line ?]
value = 9
[Vornic HTML 97]
press = OK
)"));
    const auto run = batchsupport::runBatch(dir.path(), {"run.qms", "--answers", "run.ans", "page.htm"});
    // Exit code 0 even though two message boxes were shown: not-found messages answered with OK do
    // not fail the run.
    QCOMPARE(run.exitCode, 0);
    // Message box texts appear in the captured error output, which is how the test sees that they
    // were shown.
    QVERIFY2(run.errors.contains(QLatin1String("Cannot find \"zzz\"")), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(QLatin1String("No such line number")), qPrintable(run.errors));
    // Rules out any report from the answers reader, whose messages begin with "answers:".
    QVERIFY2(!run.errors.contains(QLatin1String("answers:")), qPrintable(run.errors));
    QCOMPARE(QString::fromUtf8(testsupport::readAll(dir.filePath("page.htm"))),
             QStringLiteral("<html>\r\n<body>\r\n<p>first</p>\r\n<p>second NEEDLE and <em>needle</em></p>\r\n"
                            "<hr><p>third</p>\r\n</body>\r\n</html>\r\n"));
}

void TestSearchBatch::replaceAllMatchesSed()
{
    REQUIRE_REAL_PAGE();
    REQUIRE_TOOL("sed", "sed");
    QTemporaryDir dir;
    // Works on a copy, so the installed page is never modified.
    QVERIFY(QFile::copy(QLatin1String(RealPage), dir.filePath("page.html")));
    QProcess sed;
    // With the g flag, sed replaces every occurrence on each line, case-sensitively like Match
    // Case = on. It writes to standard output and leaves the file alone, giving an independent
    // byte-exact reference.
    sed.start(QStandardPaths::findExecutable(QStringLiteral("sed")), {"s/class=/klass=/g", dir.filePath("page.html")});
    QVERIFY(sed.waitForFinished(30000));
    const QByteArray want = sed.readAllStandardOutput();
    // Counts the non-overlapping "class=" in the original. Requiring more than 100 makes sure the
    // run exercises many replacements.
    const qsizetype count = testsupport::readAll(dir.filePath("page.html")).count("class=");
    QVERIFY(count > 100);

    // SAVECURRENTPAD writes the pane back to page.html, so the saved bytes can be compared with
    // sed's.
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "REPLACE}!!ASK!!\r\nSAVECURRENTPAD\r\n"));
    // All Document = on replaces from the top whatever the caret position, so the count matches
    // sed's full-file pass.
    QVERIFY(testsupport::writeAll(dir.filePath("run.ans"), R"([Replace]
Find What = class=
Replace With = klass=
Match Case = on
All Document = on
press = Replace All
[Vornic HTML 97]
press = OK
)"));
    const auto run = batchsupport::runBatch(dir.path(), {"run.qms", "--answers", "run.ans", "page.html"});
    QCOMPARE(run.exitCode, 0);
    // The two spaces after "Replaced" are part of the message as the program writes it. The number
    // must equal the count taken before the run.
    QVERIFY2(run.errors.contains(QStringLiteral("Replaced  %1 times....").arg(count)), qPrintable(run.errors));
    const QByteArray got = testsupport::readAll(dir.filePath("page.html"));
    // Comparing sizes first reports a length mismatch readably before the full byte comparison.
    // Equality also shows that the save keeps the page's LF breaks and adds no final break.
    QCOMPARE(got.size(), want.size());
    QVERIFY(got == want);
}

void TestSearchBatch::propertiesAndPrint()
{
    REQUIRE_REAL_PAGE();
    REQUIRE_TOOL("pdftotext", "poppler-utils");
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QLatin1String(RealPage), dir.filePath("bisect.html")));
    // STATS opens the properties dialog, whose Print prints the report; PRINT then prints the
    // page. With --print-to, the first goes to out.pdf and the second to out-2.pdf.
    QVERIFY(testsupport::writeAll(dir.filePath("run.qms"), "STATS\r\nPRINT\r\n"));
    // The second [Properties] section answers the dialog again after the print and closes it with
    // Done.
    QVERIFY(testsupport::writeAll(dir.filePath("run.ans"), R"([Properties]
tab = General Information
press = Print
[Properties]
press = Done
)"));
    const auto run = batchsupport::runBatch(
        dir.path(), {"run.qms", "--answers", "run.ans", "--print-to", "out.pdf", "bisect.html"});
    QCOMPARE(run.exitCode, 0);
    // An empty error text means no message box was shown at all.
    QCOMPARE(run.errors, QString());

    // The report counts what the page holds (the pane's text has CR LF breaks).
    const QString page = QString::fromUtf8(testsupport::readAll(dir.filePath("bisect.html")));
    // Upper-cased copy for the link count, so href attributes written in any case are counted.
    const QString upper = page.toUpper();
    const QString stats = pdfText(dir.filePath("out.pdf"));
    // Expected numbers come from the file. Size is the QString length plus one per line feed,
    // because the pane holds CR LF breaks: "a\nb" gives 3 + 1 = 4. Tags are counted by '>' and
    // paired tags by "</".
    for (const QString &line :
         {QStringLiteral("Web Page Stats Printout of :-"), QStringLiteral("Filename _______________ bisect.html"),
          QStringLiteral("Folder _______________ ") + QDir::toNativeSeparators(dir.path() + u'/'),
          reportLine("Size _______________", page.size() + page.count(u'\n')),
          reportLine("CR`s __ CR        __", page.count(u'\n')),
          reportLine("Total Tags __ <>        __", page.count(u'>')),
          reportLine("Paired Tags __ </>       __", page.count(QLatin1String("</"))),
          reportLine("Links __ <HREF>    __", upper.count(QLatin1String("HREF="))),
          QStringLiteral("Header? __ <HEAD>    __ YES"), QStringLiteral("Address? __ <ADDRESS> __ NO"),
          QStringLiteral("Links Used")})
        QVERIFY2(stats.contains(line), qPrintable(line + u'\n' + stats.left(3000)));

    // The page itself: header, the body from its first line to its last, footer.
    const QString printed = pdfText(dir.filePath("out-2.pdf"));
    QVERIFY2(printed.contains(QLatin1String("Vornic HTML 97 Printout of HTML :")), qPrintable(printed.left(500)));
    // The header names the file with native separators inside "( … )", followed by " on the "; the
    // rest of that line is not checked.
    QVERIFY(printed.contains(QStringLiteral("( ") + QDir::toNativeSeparators(dir.filePath("bisect.html"))
                             + QStringLiteral(" ) on the ")));
    QVERIFY(printed.contains(QLatin1String("<!DOCTYPE html>")));
    QVERIFY(printed.contains(QStringLiteral("<title>bisect — Array bisection algorithm")));
    // The printout contains exactly two rules of 93 underscores and ends with one of them.
    QVERIFY(printed.trimmed().endsWith(QString(93, u'_')));
    QCOMPARE(printed.count(QString(93, u'_')), 2);
    // "</html>", the page's last line, comes after "</body>" and before the closing rule, so the
    // whole body sits between header and footer.
    const qsizetype lastLine = printed.lastIndexOf(QLatin1String("</html>"));
    QVERIFY(lastLine > printed.indexOf(QLatin1String("</body>")));
    QVERIFY(lastLine < printed.lastIndexOf(QString(93, u'_')));
}

QTEST_MAIN(TestSearchBatch)
#include "tst_searchbatch.moc"
