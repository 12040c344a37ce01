// The command dispatcher: parsing, history, the keyword chain and error reports.
#include "../testsupport.h"

#include "command/actionenv.h"
#include "command/busypointer.h"
#include "command/commandfields.h"
#include "command/dispatcher.h"
#include "command/keywords.h"

#include <QTemporaryFile>
#include <QtTest>
#include <stdexcept>
#include <unistd.h>

namespace {
// Keywords of the chain whose owners have not been written yet. Remove a
// keyword here when its action is registered; the list only shrinks.
const QStringList NotBuiltYet = {};
}  // namespace

class TestDispatcher : public QObject
{
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void chainMatching_data();
    void chainMatching();
    void ignoredCommands();
    void historyRules();
    void historyLimit();
    void unrecognisedReport();
    void failedStepIsReported();
    void stoppingCommandsSkipFocus();
    void everyRowHasAnAction();
    void onlyChainKeywordsTakeActions();
    void hooksHaveManySubscribers();
};

// Each row gives a raw command and the five fields CommandFields::split must return. '}' separates
// fields, missing fields come back empty, and anything past the fifth field is dropped. For
// example, 'a}b}c}d}e}f}g' keeps a to e and loses f and g, so the fifth field is 'e', not 'e}f}g'.
void TestDispatcher::split_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("keyword only") << "SAVEALL" << QStringList{"SAVEALL", "", "", "", ""};
    QTest::newRow("pair") << "HTML}<B>}</B>" << QStringList{"HTML", "<B>", "</B>", "", ""};
    QTest::newRow("empty fields") << "HTML}}" << QStringList{"HTML", "", "", "", ""};
    QTest::newRow("sixth field dropped") << "a}b}c}d}e}f}g" << QStringList{"a", "b", "c", "d", "e"};
    QTest::newRow("fifth kept whole") << "a}b}c}d}e" << QStringList{"a", "b", "c", "d", "e"};
}

void TestDispatcher::split()
{
    // QFETCH reads the current row's columns by the names given to addColumn, so the names here
    // must match split_data exactly.
    QFETCH(QString, command);
    QFETCH(QStringList, fields);
    const CommandFields f = CommandFields::split(command);
    // All five slots are compared, so empty trailing fields are checked as strictly as filled
    // ones.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.field[i], fields[i]);
}

// Each row pairs a command with the first keyword of the chain row it should match, and an empty
// keyword means matchRow must give -1. The rows show several rules. Keywords match in any case.
// Sub-commands are checked: TOOLBOX}MAYBE and CUSTOM}11 fail while CUSTOM}10 matches. GOTOLINE
// only accepts the !!ASK!! field. A trailing '?' makes a separate keyword.
void TestDispatcher::chainMatching_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("keyword");  // empty: not recognised
    QTest::newRow("case-insensitive keyword") << "Cut" << "CUT";
    QTest::newRow("sub-command any case") << "toolbars}all" << "TOOLBARS";
    QTest::newRow("bad sub-command") << "TOOLBOX}MAYBE" << "";
    QTest::newRow("GOTOLINE needs ASK") << "GOTOLINE}12" << "";
    QTest::newRow("GOTOLINE ASK") << "GOTOLINE}!!ASK!!" << "GOTOLINE";
    QTest::newRow("FIND any text") << "FIND}whatever" << "FIND";
    QTest::newRow("SURROUND shares HTML row") << "surround}<i>}</i>" << "HTML";
    QTest::newRow("HTML empty field 2") << "HTML" << "HTML";
    QTest::newRow("question mark is part of keyword") << "OPEN}x" << "OPEN";
    QTest::newRow("OPEN? distinct") << "OPEN?" << "OPEN?";
    QTest::newRow("CUSTOM 10") << "CUSTOM}10" << "CUSTOM";
    QTest::newRow("CUSTOM 11") << "CUSTOM}11" << "";
    QTest::newRow("unknown") << "FROBNICATE" << "";
}

void TestDispatcher::chainMatching()
{
    QFETCH(QString, command);
    QFETCH(QString, keyword);
    // matchRow gives an index into chain() or -1 when no row accepts the split fields.
    const int row = Dispatcher::matchRow(CommandFields::split(command));
    if (keyword.isEmpty())
        QCOMPARE(row, -1);
    else
        QCOMPARE(Dispatcher::chain()[size_t(row)].keywords.first(), keyword);
}

void TestDispatcher::ignoredCommands()
{
    // makeApp builds a fresh application for each test, so history and shown messages start empty.
    auto app = testsupport::makeApp();
    // A blank command and a command starting with ';' are both ignored. Neither is recorded nor
    // reported, even though FROBNICATE is not in the chain.
    app->runCommand(QStringLiteral("   "));
    app->runCommand(QStringLiteral(";FROBNICATE"));
    QVERIFY(app->state().commandHistory.isEmpty());
    QVERIFY(app->messages().shown().isEmpty());
}

void TestDispatcher::historyRules()
{
    auto app = testsupport::makeApp();
    // The repeated MESSAGE}Save is kept once while the repeated SAVEALL is kept twice. COMMAND?
    // enters the history but does not become lastCommand, which stays SAVEALL.
    for (const char *c : {"MESSAGE}Save", "MESSAGE}Save", "SAVEALL", "SAVEALL", "COMMAND?"})
        app->runCommand(QString::fromLatin1(c));
    QCOMPARE(app->state().commandHistory,
             (QStringList{"MESSAGE}Save", "SAVEALL", "SAVEALL", "COMMAND?"}));
    QCOMPARE(app->state().lastCommand, QStringLiteral("SAVEALL"));
}

void TestDispatcher::historyLimit()
{
    auto app = testsupport::makeApp();
    // 101 distinct commands against a limit of 100. The oldest, MESSAGE}0, is dropped, leaving
    // MESSAGE}1 to MESSAGE}100 in order.
    for (int i = 0; i < 101; ++i)
        app->runCommand(QStringLiteral("MESSAGE}%1").arg(i));
    QCOMPARE(app->state().commandHistory.size(), 100);
    QCOMPARE(app->state().commandHistory.first(), QStringLiteral("MESSAGE}1"));
    QCOMPARE(app->state().commandHistory.last(), QStringLiteral("MESSAGE}100"));
}

void TestDispatcher::unrecognisedReport()
{
    auto app = testsupport::makeApp();
    // GOTOLINE}12 matches no row because GOTOLINE only accepts !!ASK!!. It is reported in one box
    // whose text joins the prefix and the command with \r\n.
    app->runCommand(QStringLiteral("GOTOLINE}12"));
    QCOMPARE(app->messages().shownTexts(), QStringList{"Macro error with command :\r\nGOTOLINE}12"});
    QCOMPARE(app->messages().shown().first().title, QStringLiteral("Vornic HTML 97"));

    app->messages().clearShown();
    // While a macro runs, an unrecognised line shows no box; instead macroState moves to
    // LineFailed.
    app->state().macroState = MacroState::Running;
    app->runCommand(QStringLiteral("NOPE"));
    QVERIFY(app->messages().shown().isEmpty());
    QCOMPARE(app->state().macroState, MacroState::LineFailed);
}

void TestDispatcher::failedStepIsReported()
{
    // The step fails half-way: the report names it, and the hourglass and the
    // busy flag it raised are lowered again.
    auto app = testsupport::makeApp();
    Application *a = app.get();
    // The SAVEALL action is replaced by one that raises the hourglass and colouringBusy through
    // scoped guards and then throws. The dispatcher must catch the exception and report it, and
    // unwinding the guards must lower both.
    app->dispatcher().setAction(QString::fromLatin1(kw::Saveall), [a](CommandContext &) {
        BusyPointer hourglass(a->env().documents);
        ScopedFlag quiet(a->state().colouringBusy);
        throw std::runtime_error("disk gone");
    });
    int focusSteps = 0;
    // Dispatcher::ran is counted to show that the steps after the failed action still run.
    QObject::connect(&app->dispatcher(), &Dispatcher::ran, [&] { ++focusSteps; });
    app->runCommand(QStringLiteral("SAVEALL"));
    // In the interactive report the prefix, the command and the exception text are joined with
    // \r\n.
    QCOMPARE(app->messages().shownTexts(), QStringList{"Error in a step of the command :\r\nSAVEALL\r\ndisk gone"});
    QCOMPARE(focusSteps, 1);  // the steps after the failed one still run
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!app->state().colouringBusy);

    // A batch run writes the report to standard error and shows no box.
    app->messages().clearShown();
    // Batch mode writes the report to standard error instead of showing a box.
    app->messages().setMode(Messages::Mode::Batch);
    QTemporaryFile err;
    QVERIFY(err.open());
    // stdio is flushed before and after fd 2 is redirected. Otherwise text buffered earlier could
    // land in the temporary file, or the report could still be buffered when the real stderr is
    // restored.
    std::fflush(stderr);
    // dup keeps a copy of the real stderr so that dup2 can put it back; close then releases the
    // extra descriptor.
    const int saved = dup(STDERR_FILENO);
    dup2(err.handle(), STDERR_FILENO);
    app->runCommand(QStringLiteral("SAVEALL"));
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // Scripted mode is restored so that later boxes are recorded in shown() again.
    app->messages().setMode(Messages::Mode::Scripted);
    QVERIFY(app->messages().shown().isEmpty());
    err.seek(0);
    // In the batch line the \r\n separators become single spaces, and one \n ends the report.
    QCOMPARE(err.readAll(), QByteArray("Error in a step of the command : SAVEALL disk gone\n"));
    // The second failing run emits ran as well, which brings the count to 2.
    QCOMPARE(focusSteps, 2);
}

void TestDispatcher::stoppingCommandsSkipFocus()
{
    auto app = testsupport::makeApp();
    int focusCalls = 0;
    QObject::connect(&app->dispatcher(), &Dispatcher::ran, [&] { ++focusCalls; });
    // HOURGLASS and MESSAGE do not emit ran. MESSAGE writes its text into status panel 3, and
    // SAVEALL is the first command here that emits ran.
    app->runCommand(QStringLiteral("HOURGLASS}ON"));
    app->runCommand(QStringLiteral("HOURGLASS}OFF"));
    app->runCommand(QStringLiteral("MESSAGE}hello"));
    QCOMPARE(focusCalls, 0);
    QCOMPARE(app->mainWindow()->statusText(3), QStringLiteral("hello"));
    app->runCommand(QStringLiteral("SAVEALL"));
    QCOMPARE(focusCalls, 1);
}

void TestDispatcher::everyRowHasAnAction()
{
    auto app = testsupport::makeApp();
    QStringList missing;
    // Every chain row must have an action registered under its first keyword. The missing list
    // must equal NotBuiltYet exactly, so registering a listed keyword without removing it from
    // NotBuiltYet fails as well.
    for (const Dispatcher::Row &row : Dispatcher::chain())
        if (!app->dispatcher().hasAction(row.keywords.first()))
            missing << row.keywords.first();
    QVERIFY2(missing == NotBuiltYet, qPrintable(missing.join(QStringLiteral(", "))));
}

void TestDispatcher::onlyChainKeywordsTakeActions()
{
    auto app = testsupport::makeApp();
    bool ran = false;
    // setAction is expected to warn with the keyword in the message and to refuse a keyword that
    // is outside the chain.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("NOSUCHWORD")));
    app->dispatcher().setAction(QStringLiteral("NOSUCHWORD"), [&](CommandContext &) { ran = true; });
    QVERIFY(!app->dispatcher().hasAction(QStringLiteral("NOSUCHWORD")));
    // SURROUND shares the HTML row: only HTML, the row's first keyword, is looked up.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("SURROUND")));
    // SURROUND is in the chain but is not the first keyword of its row, so it is refused in the
    // same way.
    app->dispatcher().setAction(QStringLiteral("SURROUND"), [&](CommandContext &) { ran = true; });
    app->messages().clearShown();
    // NOSUCHWORD still runs as an unrecognised command: the stored lambda never runs and exactly
    // one error box appears.
    app->runCommand(QStringLiteral("NOSUCHWORD"));
    QVERIFY(!ran);
    QCOMPARE(app->messages().shown().size(), 1);
}

void TestDispatcher::hooksHaveManySubscribers()
{
    // Two listeners of each hook both hear every command; neither replaces the other.
    auto app = testsupport::makeApp();
    QStringList first, second;
    QObject::connect(&app->dispatcher(), &Dispatcher::aboutToRun, [&](const QString &c) { first << c; });
    QObject::connect(&app->dispatcher(), &Dispatcher::aboutToRun, [&](const QString &c) { second << c; });
    int ranFirst = 0, ranSecond = 0;
    QObject::connect(&app->dispatcher(), &Dispatcher::ran, [&] { ++ranFirst; });
    QObject::connect(&app->dispatcher(), &Dispatcher::ran, [&] { ++ranSecond; });
    // MESSAGE}hi emits neither aboutToRun nor ran, so both listeners of each hook hear only
    // SELECTALL.
    app->runCommand(QStringLiteral("MESSAGE}hi"));
    app->runCommand(QStringLiteral("SELECTALL"));
    QCOMPARE(first, QStringList{QStringLiteral("SELECTALL")});
    QCOMPARE(second, first);
    QCOMPARE(ranFirst, 1);
    QCOMPARE(ranSecond, 1);
}

QTEST_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
