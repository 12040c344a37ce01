// File names from outside the command language (the command line, a second
// start, a drop, the side bar, the recent-file list, a batch run) open the file
// they name, "}" and all: the command splitter must never cut them.
#include "../batchsupport.h"
#include "../testsupport.h"

#include "command/dispatcher.h"
#include "document/documentfiles.h"
#include "shell/instanceserver.h"
#include "shell/sidebar.h"
#include "shell/startup.h"

#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

// Each private slot is one test run by QTEST_MAIN below, and QtTest calls init before every one of
// them (before each data row as well).
class TestOutsideNames : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void nameWithBraceOpensThatFile_data();
    void nameWithBraceOpensThatFile();
    void batchRunEditsTheNamedFile();
    void typedOpenCommandKeepsItsFields();

private:
    /// A folder with "a" ("precious") and "a}b.htm" ("other"), the name the routes open.
    QString m_named;
    // The shorter name "a" that a split at the "}" would leave as the path; its file holds
    // "precious", so any write through the cut name shows up as changed bytes.
    QString m_cut;
    // Created again by init for every test and data row, so each run starts with both files at
    // their first contents and the folder is removed when the pointer is replaced or destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {
// One value per outside route; nameWithBraceOpensThatFile_data stores them as ints, and the test
// turns them back with Route(routeNumber).
enum class Route { CommandLine, Drop, SideBar, RecentFile, HandOver };

// Hands path to the application through one outside route. A failed QCOMPARE or QVERIFY here
// returns only from this helper, which is why the caller checks QTest::currentTestFailed
// afterwards.
void open(Application &app, Route route, const QString &path)
{
    switch (route) {
    case Route::CommandLine:
        startup::run(app, path);
        break;
    case Route::Drop: {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        // The enter event is sent before the drop so the main window gets the same order of events
        // as a real drag.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app.mainWindow(), &enter);
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app.mainWindow(), &drop);
        break;
    }
    case Route::SideBar: {
        // The side bar lists the HTML home folder, so it is pointed at the file's folder; the
        // trailing separator is kept because the home is used as a prefix for file names.
        app.state().settings.htmlHome = QFileInfo(path).absolutePath() + QDir::separator();
        app.mainWindow()->setPanelVisible(MainWindow::Panel::SideBar, true);
        SideBar *bar = app.mainWindow()->sideBar();
        bar->setMode(SideBar::Mode::Html);
        const auto items = bar->fileList()->findItems(QFileInfo(path).fileName(), Qt::MatchExactly);
        // Exactly one exact match is needed: an item whose name had been cut would not match
        // "a}b.htm".
        QCOMPARE(items.size(), 1);
        emit bar->fileList()->itemDoubleClicked(items.first());
        break;
    }
    case Route::RecentFile:
        app.files().openRecent(path, true);
        break;
    case Route::HandOver: {
        // The server stands for the running instance; the second process started with path must
        // pass it over, which fires filesOpened once, and then exit with status 0.
        InstanceServer server(app);
        QVERIFY(server.listen());
        QSignalSpy opened(&server, &InstanceServer::filesOpened);
        QProcess second;
        second.start(QStringLiteral(VORNIC_BINARY), {path});
        QVERIFY(second.waitForStarted());
        // Up to 20 seconds each for the hand-over and the exit, since a whole second program has
        // to start.
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
        QCOMPARE(second.exitCode(), 0);
        break;
    }
    }
}
}  // namespace

void TestOutsideNames::init()
{
    // Clears the stored user values, such as recent files, left by earlier runs so they cannot
    // change what a route opens.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, UserStore::Application, UserStore::Application).clear();
    m_dir = std::make_unique<QTemporaryDir>();
    // Native separators, because captions and the command history hold paths in that form and the
    // test compares them exactly.
    m_cut = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("a")));
    m_named = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("a}b.htm")));
    QVERIFY(testsupport::writeAll(m_cut, "precious"));
    QVERIFY(testsupport::writeAll(m_named, "other"));
}

void TestOutsideNames::nameWithBraceOpensThatFile_data()
{
    QTest::addColumn<int>("routeNumber");
    QTest::newRow("command line") << int(Route::CommandLine);
    QTest::newRow("drop") << int(Route::Drop);
    QTest::newRow("side bar") << int(Route::SideBar);
    QTest::newRow("recent file") << int(Route::RecentFile);
    QTest::newRow("second start") << int(Route::HandOver);
}

// For every route: the file named with a "}" opens with its own text, and an edit saved through
// the document reaches that file and not "a".
void TestOutsideNames::nameWithBraceOpensThatFile()
{
    QFETCH(int, routeNumber);
    const auto route = Route(routeNumber);
    auto app = testsupport::makeApp();
    open(*app, route, m_named);
    // open may have stopped part way through a failed check; going on would only add misleading
    // failures.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(app->openDocumentCount(), 1);
    QCOMPARE(app->activeDocument()->caption(), m_named);
    QCOMPARE(app->activeDocument()->currentPane()->text(), QStringLiteral("other"));

    // Typing at the start gives "Xother"; saving then writes to whichever file the document really
    // holds.
    app->runCommand(QStringLiteral("TYPE}X"));
    app->runCommand(QStringLiteral("SAVECURRENTPAD"));
    QCOMPARE(testsupport::readAll(m_named), QByteArray("Xother"));
    // "a" still reading "precious" shows that no write went through the cut name.
    QCOMPARE(testsupport::readAll(m_cut), QByteArray("precious"));
    // The command line panel still shows the opening as the command it stands for.
    if (route != Route::RecentFile)
        QVERIFY(app->state().commandHistory.contains(QStringLiteral("OPEN}") + m_named));
}

void TestOutsideNames::batchRunEditsTheNamedFile()
{
    // The macro types X and saves; each line ends in CRLF as the batch file format expects.
    QVERIFY(testsupport::writeAll(m_dir->filePath(QStringLiteral("m.qms")), "TYPE}X\r\nSAVECURRENTPAD\r\n"));
    // Runs the program in batch mode in the temporary folder, with the macro first and the brace
    // name as the file it works on.
    const batchsupport::BatchRun run =
        batchsupport::runBatch(m_dir->path(), {QStringLiteral("m.qms"), QStringLiteral("a}b.htm")});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(testsupport::readAll(m_named), QByteArray("Xother"));
    QCOMPARE(testsupport::readAll(m_cut), QByteArray("precious"));
}

void TestOutsideNames::typedOpenCommandKeepsItsFields()
{
    // A command typed or read from a macro is split as ever: field 2 is the path.
    auto app = testsupport::makeApp();
    // A typed OPEN is split at every "}", so its field 2 is only ".../a" and the cut file is the
    // one that opens (caption m_cut), unlike the outside routes above.
    app->runCommand(QStringLiteral("OPEN}") + m_named);
    QCOMPARE(app->openDocumentCount(), 1);
    QCOMPARE(app->activeDocument()->caption(), m_cut);
}

QTEST_MAIN(TestOutsideNames)
#include "tst_outsidenames.moc"
