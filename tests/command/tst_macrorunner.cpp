// The macro runner: line splitting, line errors, and batch runs of the real program.
#include "../testsupport.h"

#include "command/dispatcher.h"
#include "command/keywords.h"
#include "command/macrorunner.h"

#include <QProcess>
#include "storage/documentfile.h"

#include <QTimer>
#include <QtTest>

// Qt Test cases for splitting macro text into lines, for running macros in-process against a test
// application, and for running the built program as a child process in batch mode.
class TestMacroRunner : public QObject
{
    Q_OBJECT
private slots:
    void splitLines_data();
    void splitLines();
    void lineErrorsDoNotStopTheRun();
    void missingMacro();
    void deferredCallsRunBeforeTheNextLine();
    void batchWrapsExactlyTheSelection();
    void batchExitStatus_data();
    void batchExitStatus();
};

// Each row pairs an input with the lines expected. CR LF, a lone LF and a lone CR each end a line,
// and text ending in a break yields one extra empty line, so "A\r\nB\r\nC\r\n" gives four entries.
// "\n\r" counts as two breaks, and an empty text gives one empty line rather than none.
void TestMacroRunner::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf ended") << "A\r\nB\r\nC\r\n" << QStringList{"A", "B", "C", ""};
    QTest::newRow("lf alone ends a line") << "A\nB\n" << QStringList{"A", "B", ""};
    QTest::newRow("lone cr") << "A\rB" << QStringList{"A", "B"};
    QTest::newRow("no final break") << "A\r\nB" << QStringList{"A", "B"};
    QTest::newRow("mixed breaks") << "A\r\nB\nC\rD\n\rE" << QStringList{"A", "B", "C", "D", "", "E"};
    QTest::newRow("blank lines kept") << "\n\r\n" << QStringList{"", "", ""};
    QTest::newRow("empty") << "" << QStringList{""};
}

void TestMacroRunner::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(documentfile::splitLines(text), lines);
}

void TestMacroRunner::lineErrorsDoNotStopTheRun()
{
    auto app = testsupport::makeApp();
    DocumentWindow *doc = testsupport::newDocumentWithText(*app, QString());
    QTemporaryDir dir;
    const QString path = dir.filePath("m.qms");
    QVERIFY(testsupport::writeAll(path, "TYPE}a\r\nNOSUCH}x\r\n;comment NOSUCH\r\nTYPE}b\r\n"));
    // run reports whether the macro file could be opened and how many of its lines failed; later
    // lines still run after a failure.
    const auto result = macrorunner::run(app->env(), path);
    QVERIFY(result.opened);
    QCOMPARE(result.failedLines, 1);
    // The message gives the line number padded with a leading space, then a CR LF and the failing
    // line as written.
    QCOMPARE(app->messages().shownTexts(), QStringList{"Error at line ` 2` of Macro with command \r\nNOSUCH}x"});
    QCOMPARE(doc->currentPane()->text(), QStringLiteral("ab"));
    // The shared macro state must be back at Idle after the run, even though a line failed.
    QCOMPARE(app->state().macroState, MacroState::Idle);
}

// An empty path and a path that does not exist both return opened false, each with its own
// message, and the messages appear in call order.
void TestMacroRunner::missingMacro()
{
    auto app = testsupport::makeApp();
    QVERIFY(!macrorunner::run(app->env(), QString()).opened);
    QVERIFY(!macrorunner::run(app->env(), QStringLiteral("/no/such.qms")).opened);
    QCOMPARE(app->messages().shownTexts(),
             (QStringList{"No Macros Selected", "Can't open macro : /no/such.qms"}));
}

void TestMacroRunner::deferredCallsRunBeforeTheNextLine()
{
    // Window events may wait a few milliseconds between the lines, but what a
    // line deferred (a zero timer, a queued call) has run when the next one starts.
    auto app = testsupport::makeApp();
    QStringList seen;
    // The Message action is replaced by one that records its second field and queues a zero timer
    // that records it again. The expected list puts each deferred entry before the next line's
    // entry.
    app->dispatcher().setAction(QString::fromLatin1(kw::Message), [&](CommandContext &c) {
        const QString text = c.fields.f2();
        seen << text;
        // The expected list ends with "deferred c", so the call queued by the last line has also
        // run by the time run returns.
        QTimer::singleShot(0, app.get(), [&seen, text] { seen << "deferred " + text; });
    });
    QTemporaryDir dir;
    const QString path = dir.filePath("m.qms");
    QVERIFY(testsupport::writeAll(path, "MESSAGE}a\r\nMESSAGE}b\r\nMESSAGE}c\r\n"));
    QVERIFY(macrorunner::run(app->env(), path).opened);
    QCOMPARE(seen, (QStringList{"a", "deferred a", "b", "deferred b", "c", "deferred c"}));
}

namespace {
// Outcome of one child run; exitCode stays -1 when the process does not finish in time.
struct BatchRun {
    int exitCode = -1;
    QString errors;
};

// Starts the built program with "--batch" and the given arguments in folder, waits up to 60
// seconds, and returns the exit code and standard error decoded as local 8-bit text.
BatchRun runBatch(const QString &folder, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // batch mode must choose offscreen itself
    // The display variables are removed as well, so the child gets no display from the test's
    // environment.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("VORNIC_HOME"), folder + "/home/");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(VORNIC_BINARY), QStringList{"--batch"} + args);
    // On a timeout the default BatchRun comes back, exit code -1 with no errors, which fails every
    // exit-code comparison below.
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}
}  // namespace

// The macro selects all, inserts an HTML tag pair, surrounds the selection with a section and
// saves. The section ends up inside the div, so the HTML insertion leaves exactly the original
// text selected. The tags written in upper case come out lower-case in the file.
void TestMacroRunner::batchWrapsExactlyTheSelection()
{
    QTemporaryDir dir;
    const QByteArray original = testsupport::readAll(QStringLiteral(VORNIC_FIXTURES "/batch/page.htm"));
    // An empty fixture would make the byte comparisons below say little, so it is rejected first.
    QVERIFY(!original.isEmpty());
    QVERIFY(testsupport::writeAll(dir.filePath("page.htm"), original));
    QVERIFY(testsupport::writeAll(dir.filePath("wrap.qms"),
                                  "SELECTALL\r\nHTML}<DIV CLASS=menu>}</DIV>\r\nsurround}<section>}</section>\r\n"
                                  "SAVECURRENTPAD\r\n"));
    const BatchRun run = runBatch(dir.path(), {"wrap.qms", "page.htm"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors, QString());
    // The page keeps its LF line ends and its bytes; only the tags are added.
    QCOMPARE(testsupport::readAll(dir.filePath("page.htm")),
             "<div class=menu><section>" + original + "</section></div>");
    // The backup holds the page as it was before the save.
    QCOMPARE(testsupport::readAll(dir.filePath("page.htm.bak")), original);
}

// Expected exit codes: 0 when every line ran (a line starting with ";" is skipped, not reported),
// 1 when a line failed, with the error on standard error, and 2 when the named macro cannot be
// read or no macro is named. The batch error text ends in LF and separates the line with a space,
// not a CR LF.
void TestMacroRunner::batchExitStatus_data()
{
    QTest::addColumn<QByteArray>("macro");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errors");
    QTest::newRow("all lines ran") << QByteArray("TYPE}x\r\n;BOGUS\r\nMESSAGE}hi\r\n") << QStringList{"m.qms"} << 0
                                   << "";
    QTest::newRow("line reported") << QByteArray("TYPE}x\r\nBOGUS\r\n") << QStringList{"m.qms"} << 1
                                   << "Error at line ` 2` of Macro with command  BOGUS\n";
    // Only m.qms is written (empty here), so "none.qms" cannot be opened.
    QTest::newRow("macro unreadable") << QByteArray() << QStringList{"none.qms"} << 2 << "";
    QTest::newRow("no arguments") << QByteArray() << QStringList{} << 2 << "";
}

void TestMacroRunner::batchExitStatus()
{
    QFETCH(QByteArray, macro);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, errors);
    QTemporaryDir dir;
    QVERIFY(testsupport::writeAll(dir.filePath("m.qms"), macro));
    const BatchRun run = runBatch(dir.path(), args);
    QCOMPARE(run.exitCode, exitCode);
    // For status 2 only some error text is required, not its wording.
    if (exitCode == 2)
        QVERIFY(!run.errors.isEmpty());
    else
        QCOMPARE(run.errors, errors);
}

QTEST_MAIN(TestMacroRunner)
#include "tst_macrorunner.moc"
