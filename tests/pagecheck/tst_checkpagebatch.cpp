// CHECKPAGE and --check in real headless runs: the problems on standard
// output in the form compilers use, the exit status, and the Check Page page
// of the Options dialog answered from a file.
#include "../batchsupport.h"
#include "../testsupport.h"
#include "problemsfixture.h"

#include "pagecheck/markupsettings.h"
#include "platform/userstore.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
/// A clean page: nothing to report.
constexpr const char *CleanPage = "<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Clean</title></head>\n"
                                  "<body><p>A short page.</p></body>\n</html>\n";

/// The compiler lines of the problems fixture copied to \a path.
QStringList compilerLines(const QString &path)
{
    QStringList lines;
    for (const QString &row : problemsfixture::rows()) {
        const qsizetype blank = row.indexOf(u' ');
        lines << path + u':' + row.left(blank) + QStringLiteral(": ") + row.mid(blank + 1);
    }
    return lines;
}

QStringList outputLines(const batchsupport::BatchRun &run) { return run.output.split(u'\n', Qt::SkipEmptyParts); }

/// The problems fixture and its neighbour page in \a folder.
void copySite(const QString &folder)
{
    QVERIFY(QFile::copy(problemsfixture::page(), folder + QStringLiteral("/problems.html")));
    QVERIFY(QFile::copy(problemsfixture::site() + QStringLiteral("/other.html"), folder + QStringLiteral("/other.html")));
    QVERIFY(QDir(folder).mkpath(QStringLiteral("img")));
    QVERIFY(testsupport::writeAll(folder + QStringLiteral("/img/logo.png"), "GIF89a"));
    QVERIFY(testsupport::writeAll(folder + QStringLiteral("/clean.html"), CleanPage));
}
}  // namespace

class TestCheckPageBatch : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void macroPrintsCompilerLines();
    void checkOption_data();
    void checkOption();
    void optionsPageFromAnswers();
};

void TestCheckPageBatch::cleanup() { testsupport::clearUserStore(); }

void TestCheckPageBatch::macroPrintsCompilerLines()
{
    QTemporaryDir dir;
    copySite(dir.path());
    QVERIFY(testsupport::writeAll(dir.filePath("check.qms"), "CHECKPAGE\r\n"));
    const QString page = QDir::toNativeSeparators(dir.filePath("problems.html"));
    const auto run = batchsupport::runBatch(dir.path(), {"check.qms", "problems.html"});
    QCOMPARE(outputLines(run), compilerLines(page));
    QCOMPARE(run.exitCode, 1);  // an error and broken links
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    const auto clean = batchsupport::runBatch(dir.path(), {"check.qms", "clean.html"});
    QCOMPARE(clean.output, QString());
    QCOMPARE(clean.exitCode, 0);
}

void TestCheckPageBatch::checkOption_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("problems and a clean page") << QStringList{"problems.html", "clean.html"} << 1;
    QTest::newRow("clean page") << QStringList{"clean.html"} << 0;
    QTest::newRow("warnings only") << QStringList{"other.html", "warnings.html"} << 0;
    QTest::newRow("a file that is not there") << QStringList{"clean.html", "none.html"} << 1;
    QTest::newRow("no file") << QStringList{} << 2;
}

void TestCheckPageBatch::checkOption()
{
    QFETCH(QStringList, files);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    copySite(dir.path());
    QVERIFY(testsupport::writeAll(dir.filePath("warnings.html"),
                                  "<!DOCTYPE html>\n<html lang=\"en\"><head><title>W</title></head>\n"
                                  "<body><p>Text <b>bold</p></body></html>\n"));
    const auto run = batchsupport::runProgram(dir.path(), QStringList{"--check"} + files);
    QCOMPARE(run.exitCode, exitCode);
    QStringList expected;
    if (files.contains("problems.html"))
        expected << compilerLines(QDir::toNativeSeparators(dir.filePath("problems.html")));
    if (files.contains("warnings.html"))
        expected << QDir::toNativeSeparators(dir.filePath("warnings.html")) + QStringLiteral(":3:15: warning: missing </b> before </p>");
    QCOMPARE(outputLines(run), expected);
}

void TestCheckPageBatch::optionsPageFromAnswers()
{
    // The Check Page page filled in the way a user does; the next check lists
    // the accessibility reports instead of the markup warnings, and the choices
    // are in the per-user store, not in setupinfo.ini.
    QTemporaryDir dir;
    copySite(dir.path());
    QVERIFY(testsupport::writeAll(dir.filePath("options.qms"), "OPTIONS\r\nCHECKPAGE\r\n"));
    QVERIFY(testsupport::writeAll(dir.filePath("options.ans"), R"([Options]
tab = Check Page
Show warnings = off
Accessibility checks = Priority 1
Hidden warnings = TRIM_EMPTY_ELEMENT, PROPRIETARY_ATTRIBUTE
press = Save Setup
)"));
    const auto run = batchsupport::runBatch(dir.path(), {"options.qms", "--answers", "options.ans", "problems.html"});
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    QCOMPARE(run.exitCode, 1);
    // No markup warning is left but the accessibility checks' own ("[1.1.2.1]: ...");
    // the words and the links are checked as before.
    const QStringList warnings = outputLines(run).filter(QStringLiteral(": warning: "));
    QVERIFY2(!warnings.filter(QStringLiteral(": warning: [")).isEmpty(), qPrintable(run.output));
    for (const QString &line : warnings)
        QVERIFY2(line.contains(QLatin1String(": warning: [")) || line.contains(QLatin1String(": warning: unknown word")),
                 qPrintable(line));
    const QString page = QDir::toNativeSeparators(dir.filePath("problems.html"));
    QVERIFY(outputLines(run).contains(page + QStringLiteral(":12:16: error: <unknown> is not recognized!")));
    QVERIFY(outputLines(run).contains(page + QStringLiteral(":9:11: error: broken link \"img/missing.png\": no such file")));
    const pagecheck::MarkupSettings stored = pagecheck::MarkupSettings::load(UserStore());
    QCOMPARE(stored.showWarnings, false);
    QCOMPARE(stored.accessibilityLevel, 1);
    QCOMPARE(stored.hiddenReports, (QStringList{"TRIM_EMPTY_ELEMENT", "PROPRIETARY_ATTRIBUTE"}));
    const QByteArray setup = testsupport::readAll(dir.filePath("home/setupinfo.ini"));
    QVERIFY(!setup.isEmpty());
    QVERIFY(!setup.contains("TRIM_EMPTY_ELEMENT"));
}

QTEST_MAIN(TestCheckPageBatch)
#include "tst_checkpagebatch.moc"
