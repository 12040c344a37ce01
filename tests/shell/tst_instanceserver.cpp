// One running editor: a second start hands its files over and exits.
#include "../testsupport.h"

#include "shell/instanceserver.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

class TestInstanceServer : public QObject
{
    Q_OBJECT
private slots:
    void secondStartOpensFilesInTheRunningEditor();
    void staleSocketIsReplaced();
    void batchRunNeverConnects();
    void strayClientIsIgnored();
};

namespace {
QString pageIn(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    testsupport::writeAll(path, text);
    return QDir::toNativeSeparators(path);
}

/// Whether an editor listens on the socket (the server answers from the event
/// loop, so a hand-over from this same thread could not be answered).
bool listening()
{
    QLocalSocket probe;
    probe.connectToServer(InstanceServer::socketPath());
    return probe.waitForConnected(3000);
}

bool isOpen(Application &app, const QString &path)
{
    for (DocumentWindow *doc : app.openDocuments())
        if (doc->currentPane()->text().contains(QStringLiteral("second start")) && doc->windowTitle().contains(QFileInfo(path).fileName()))
            return true;
    return false;
}
}  // namespace

void TestInstanceServer::secondStartOpensFilesInTheRunningEditor()
{
    auto app = testsupport::makeApp();
    InstanceServer server(*app);
    QVERIFY(server.listen());
    QSignalSpy opened(&server, &InstanceServer::filesOpened);

    QTemporaryDir dir;
    const QString page = pageIn(dir, QStringLiteral("second start.htm"), "<p>second start</p>");
    QProcess second;
    second.setWorkingDirectory(dir.path());
    // A relative name is made absolute by the second start, before it hands it over.
    second.start(QStringLiteral(VORNIC_BINARY), {QStringLiteral("second start.htm")});
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
    // The running editor keeps serving while the second start finishes.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(opened.first().first().toStringList(), QStringList{page});
    QVERIFY(isOpen(*app, page));
}

void TestInstanceServer::staleSocketIsReplaced()
{
    // What a killed editor leaves: a socket file nobody listens on.
    const QString path = InstanceServer::socketPath();
    QFile::remove(path);
    QVERIFY(testsupport::writeAll(path, QByteArray()));
    QVERIFY(!InstanceServer::handOver({}, 500));

    auto app = testsupport::makeApp();
    InstanceServer server(*app);
    QVERIFY(server.listen());
    QVERIFY(listening());

    // A second server in the same user's session finds the first one alive and leaves it.
    InstanceServer other(*app);
    QVERIFY(!other.listen());
    QVERIFY(listening());
}

void TestInstanceServer::batchRunNeverConnects()
{
    auto app = testsupport::makeApp();
    InstanceServer server(*app);
    QVERIFY(server.listen());
    QSignalSpy opened(&server, &InstanceServer::filesOpened);

    QTemporaryDir dir;
    const QString page = pageIn(dir, QStringLiteral("batch.htm"), "<p>x</p>");
    const QString macro = pageIn(dir, QStringLiteral("run.qms"), "TYPE}batch \r\nSAVECURRENTPAD\r\n");
    QProcess batch;
    batch.start(QStringLiteral(VORNIC_BINARY), {QStringLiteral("--batch"), macro, page});
    QVERIFY(batch.waitForFinished(30000));
    QCOMPARE(batch.exitCode(), 0);
    QCOMPARE(testsupport::readAll(page), QByteArray("batch <p>x</p>"));
    QCoreApplication::processEvents();
    QCOMPARE(opened.size(), 0);
    QCOMPARE(app->openDocuments().size(), 0);
}

void TestInstanceServer::strayClientIsIgnored()
{
    auto app = testsupport::makeApp();
    InstanceServer server(*app);
    QVERIFY(server.listen());
    QSignalSpy opened(&server, &InstanceServer::filesOpened);
    QLocalSocket stray;
    stray.connectToServer(InstanceServer::socketPath());
    QVERIFY(stray.waitForConnected(3000));
    stray.write("GET / HTTP/1.0\n\n");
    stray.flush();
    QTRY_VERIFY_WITH_TIMEOUT(stray.state() == QLocalSocket::UnconnectedState, 10000);
    QCOMPARE(opened.size(), 0);
    QCOMPARE(app->openDocuments().size(), 0);
}

QTEST_MAIN(TestInstanceServer)
#include "tst_instanceserver.moc"
