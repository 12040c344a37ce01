// One running editor: a second start hands its files over and exits.
#include "../testsupport.h"

#include "document/documentfiles.h"

#include "shell/instanceserver.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <thread>

#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// The tests use a running InstanceServer and a second process, or hand-built frames and sockets.
// They check that files passed on a second start are handed over and opened, that bad frames and
// other users are refused, and that the socket's folder is private.
class TestInstanceServer : public QObject
{
    Q_OBJECT
private slots:
    void secondStartOpensFilesInTheRunningEditor();
    void staleSocketIsReplaced();
    void batchRunNeverConnects();
    void strayClientIsIgnored();
    void requestFrames_data();
    void requestFrames();
    void namesKeepEveryCharacter();
    void socketFolderIsPrivate_data();
    void socketFolderIsPrivate();
    void otherUsersAreNeverAnswered();
    void slowClientIsDroppedWithoutHoldingTheEditor();
    void folderAtTheSocketPathIsReported();
    void largePageHandedOverOpensWhileTheRequestEnds();
};

namespace {
// Writes text to a file in the temporary directory and returns its path with native separators.
// This is the form the tests expect to see in filesOpened.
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
    // Waits at most 3 s, and returns false if nothing accepts the connection.
    return probe.waitForConnected(3000);
}

bool isOpen(Application &app, const QString &path)
{
    // A match needs both the page's text and its file name in the window title, so an unrelated
    // document does not count.
    for (DocumentWindow *doc : app.openDocuments())
        if (doc->currentPane()->text().contains(QStringLiteral("second start")) && doc->windowTitle().contains(QFileInfo(path).fileName()))
            return true;
    return false;
}
}  // namespace

void TestInstanceServer::secondStartOpensFilesInTheRunningEditor()
{
    auto app = testsupport::makeApp();
    // listen() must succeed before any hand-over can reach this server.
    InstanceServer server(*app);
    QVERIFY(server.listen());
    // The spy records the argument list of each filesOpened emission.
    QSignalSpy opened(&server, &InstanceServer::filesOpened);

    QTemporaryDir dir;
    const QString page = pageIn(dir, QStringLiteral("second start.htm"), "<p>second start</p>");
    QProcess second;
    second.setWorkingDirectory(dir.path());
    // A relative name is made absolute by the second start, before it hands it over.
    second.start(QStringLiteral(VORNIC_BINARY), {QStringLiteral("second start.htm")});
    QVERIFY(second.waitForStarted());
    // The QTRY macros run the event loop while they wait, which the server needs in order to
    // answer.
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
    // The running editor keeps serving while the second start finishes.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
    QCOMPARE(second.exitCode(), 0);
    // The first emission's first argument must hold the absolute native path, not the relative
    // name that was passed.
    QCOMPARE(opened.first().first().toStringList(), QStringList{page});
    QVERIFY(isOpen(*app, page));
}

// An empty regular file at the socket path must make the hand-over fail. A later listen() must
// still succeed, and a second server must not take over the first.
void TestInstanceServer::staleSocketIsReplaced()
{
    // What a killed editor leaves: a socket file nobody listens on.
    const QString path = InstanceServer::socketPath();
    QFile::remove(path);
    QVERIFY(testsupport::writeAll(path, QByteArray()));
    // With nothing answering, handOver gives up within 500 ms and returns false.
    QVERIFY(!InstanceServer::handOver({}, 500));

    auto app = testsupport::makeApp();
    InstanceServer server(*app);
    QVERIFY(server.listen());
    QVERIFY(listening());

    // A second server in the same user's session finds the first one alive and leaves it.
    InstanceServer other(*app);
    // The second listen() fails and the first server is still reachable afterwards.
    QVERIFY(!other.listen());
    QVERIFY(listening());
}

// A --batch run executes its macro on the page by itself. The macro types "batch " and saves. The
// running editor receives nothing and opens nothing.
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
    // The events are processed so any connection from the batch run would already have been served
    // before the counts are checked.
    QCoreApplication::processEvents();
    QCOMPARE(opened.size(), 0);
    QCOMPARE(app->openDocuments().size(), 0);
}

// A client sending bytes that are not a request is disconnected, and nothing is opened.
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

namespace {
// This user id is used to act as another user. Only a root process can switch to it.
constexpr uid_t OtherUser = 65534;

/// Restores environment variables when it goes.
class EnvironmentGuard
{
public:
    // Records, for each name, its value and whether it was set at all, because an empty variable
    // and an unset one differ.
    explicit EnvironmentGuard(const QList<QByteArray> &names)
    {
        for (const QByteArray &n : names)
            m_saved.append({n, qgetenv(n), qEnvironmentVariableIsSet(n)});
    }
    ~EnvironmentGuard()
    {
        // Variables that were set are written back, and those that were unset are removed again.
        for (const auto &[name, value, set] : m_saved)
            set ? qputenv(name, value) : qunsetenv(name);
    }

private:
    struct Saved {
        QByteArray name;
        QByteArray value;
        bool set;
    };
    QList<Saved> m_saved;
};

/// A plain connection to the socket at \a native; it allocates nothing, so a forked child may call it.
int connectTo(const QByteArray &native)
{
    // The zeroed address keeps sun_path null-terminated as long as native is shorter than that
    // field.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // A failed socket() returns -1 through fd. A failed connect closes the descriptor and also
    // returns -1.
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/// Waits for a forked child, letting the event loop run; its exit status, or -1.
int waitForChild(pid_t child)
{
    // The child is polled every 20 ms with WNOHANG, and qWait runs the event loop between polls,
    // so a server in this process can answer the child. After 20 s the child is killed, reaped,
    // and -1 is returned. A child killed by a signal also gives -1.
    int status = 0;
    QElapsedTimer clock;
    clock.start();
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (clock.elapsed() > 20000) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        QTest::qWait(20);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

// Each row states how decodeRequest must classify its bytes. The hand-built rows follow the frame
// layout: the greeting, a name count, then each name's length and bytes.
void TestInstanceServer::requestFrames_data()
{
    const QByteArray whole = InstanceServer::encodeRequest({QStringLiteral("/a"), QStringLiteral("/b}c")});
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("frame");
    QTest::newRow("whole") << whole << int(InstanceServer::Frame::Complete);
    QTest::newRow("no names") << InstanceServer::encodeRequest({}) << int(InstanceServer::Frame::Complete);
    // Every shorter prefix of a good frame is Incomplete, so a reader holding partial data keeps
    // waiting instead of rejecting it.
    for (qsizetype cut : {qsizetype(0), qsizetype(5), qsizetype(19), whole.size() - 1})
        QTest::addRow("cut at %d", int(cut)) << whole.left(cut) << int(InstanceServer::Frame::Incomplete);
    QTest::newRow("a web request") << QByteArray("GET / HTTP/1.0\n\n") << int(InstanceServer::Frame::Invalid);
    QTest::newRow("older greeting") << QByteArray("VORNIC-HTML OPEN 1\n/a\n\n") << int(InstanceServer::Frame::Invalid);
    // Even one byte after the last name makes the frame Invalid.
    QTest::newRow("bytes after the names") << whole + 'x' << int(InstanceServer::Frame::Invalid);
    QTest::newRow("length not a number")
        << QByteArray(InstanceServer::Greeting) + "\n1\nx\n/a" << int(InstanceServer::Frame::Invalid);
    QTest::newRow("empty name") << QByteArray(InstanceServer::Greeting) + "\n1\n0\n" << int(InstanceServer::Frame::Invalid);
    // A length that is too large is Invalid rather than Incomplete, so the server never waits for
    // 999999999 bytes that will not come.
    QTest::newRow("huge length")
        << QByteArray(InstanceServer::Greeting) + "\n1\n999999999\n" << int(InstanceServer::Frame::Invalid);
}

// For Complete rows, re-encoding the decoded names must rebuild the request byte for byte.
void TestInstanceServer::requestFrames()
{
    QFETCH(QByteArray, request);
    QFETCH(int, frame);
    QStringList files;
    QCOMPARE(int(InstanceServer::decodeRequest(request, &files)), frame);
    if (frame == int(InstanceServer::Frame::Complete))
        QCOMPARE(InstanceServer::encodeRequest(files), request);
}

// The name holds a newline, a "}" and a non-ASCII letter. It must arrive whole, open exactly one
// document with the full path as caption, and show no message.
void TestInstanceServer::namesKeepEveryCharacter()
{
    auto app = testsupport::makeApp();
    InstanceServer server(*app);
    QVERIFY(server.listen());
    QSignalSpy opened(&server, &InstanceServer::filesOpened);
    QTemporaryDir dir;
    const QString page = pageIn(dir, QStringLiteral("second\nstart}\u00e9.htm"), "<p>second start</p>");
    // A file named after the part before the newline exists too. A name cut at the newline would
    // open this file instead, and the checks below would fail.
    QVERIFY(testsupport::writeAll(dir.filePath(QStringLiteral("second")), "x"));
    QProcess second;
    second.start(QStringLiteral(VORNIC_BINARY), {page});
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
    QCOMPARE(opened.first().first().toStringList(), QStringList{page});
    QCOMPARE(app->openDocumentCount(), 1);
    QCOMPARE(app->activeDocument()->caption(), page);
    QVERIFY(app->messages().shownTexts().isEmpty());
}

void TestInstanceServer::largePageHandedOverOpensWhileTheRequestEnds()
{
    // A large page opens while the window keeps running: the hand-over's
    // connection ends meanwhile, and must not be gone under its own reader.
    auto app = testsupport::makeApp();
    InstanceServer server(*app);
    QVERIFY(server.listen());
    QSignalSpy opened(&server, &InstanceServer::filesOpened);
    QTemporaryDir dir;
    QByteArray text = "<p>second start</p>\r\n";
    // The page is grown to at least 24 times DocumentFiles::BackgroundOpenBytes.
    while (text.size() < 24 * DocumentFiles::BackgroundOpenBytes)
        text += "<p>a line of a large page handed over by a second start</p>\r\n";
    const QString page = pageIn(dir, QStringLiteral("large.htm"), text);
    QProcess second;
    second.start(QStringLiteral(VORNIC_BINARY), {page});
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY(isOpen(*app, page));
    QTest::qWait(100);  // the connection's last events
    // Once the connection's events have run, there must still be exactly one document.
    QCOMPARE(app->openDocumentCount(), 1);
}

// runtimeFolder says whether XDG_RUNTIME_DIR stays set. cacheFolder chooses what is placed at the
// private folder's path. usable is whether socketPath must succeed. The "foreign" row needs root,
// because only root can chown to another user.
void TestInstanceServer::socketFolderIsPrivate_data()
{
    QTest::addColumn<bool>("runtimeFolder");
    QTest::addColumn<QString>("cacheFolder");  // what stands at the private folder's place beforehand
    QTest::addColumn<bool>("usable");
    QTest::newRow("runtime folder") << true << QString() << true;
    QTest::newRow("no runtime folder") << false << QString() << true;
    QTest::newRow("own folder open to others") << false << QStringLiteral("open") << true;
    QTest::newRow("a link to a shared folder") << false << QStringLiteral("link") << false;
    QTest::newRow("a file") << false << QStringLiteral("file") << false;
    // The "foreign" row is added only when the effective user is root.
    if (::geteuid() == 0)
        QTest::newRow("folder of another user") << false << QStringLiteral("foreign") << false;
}

void TestInstanceServer::socketFolderIsPrivate()
{
    QFETCH(bool, runtimeFolder);
    QFETCH(QString, cacheFolder);
    QFETCH(bool, usable);
    // The guard's destructor restores the three variables after each row, even when a QVERIFY
    // returns early.
    EnvironmentGuard guard({"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"});
    QTemporaryDir scratch;
    const QString shared = scratch.filePath(QStringLiteral("tmp"));
    const QString cache = scratch.filePath(QStringLiteral("cache"));
    QVERIFY(QDir().mkpath(shared) && QDir().mkpath(cache));
    // 0x7777 sets every read, write and execute flag in Qt's permission flags, opening the shared
    // folder to everyone.
    QFile::setPermissions(shared, QFileDevice::Permissions(0x7777));
    // A shared temporary folder where nothing of this user's can be made: the
    // runtime folder Qt would make there is taken.
    const QString user = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
    // A regular file takes the name "runtime-" plus the user name in the shared folder.
    QVERIFY(testsupport::writeAll(shared + QStringLiteral("/runtime-") + user, "taken"));
    qputenv("TMPDIR", QFile::encodeName(shared));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    // Without XDG_RUNTIME_DIR, the expected folder is the private folder under XDG_CACHE_HOME (see
    // the comparison below).
    if (!runtimeFolder)
        qunsetenv("XDG_RUNTIME_DIR");
    const QString privateFolder = cache + u'/' + QLatin1String(InstanceServer::PrivateFolderName);
    const QByteArray native = QFile::encodeName(privateFolder);
    if (cacheFolder == QLatin1String("open")) {
        QVERIFY(QDir().mkdir(privateFolder));
        ::chmod(native.constData(), 0777);
    } else if (cacheFolder == QLatin1String("link")) {
        // A link pointing at the shared folder must be refused.
        QVERIFY(QFile::link(shared, privateFolder));
    } else if (cacheFolder == QLatin1String("file")) {
        QVERIFY(testsupport::writeAll(privateFolder, "x"));
    } else if (cacheFolder == QLatin1String("foreign")) {
        // A folder owned by another user with mode 0700 must be refused.
        QVERIFY(QDir().mkdir(privateFolder));
        QCOMPARE(::chown(native.constData(), OtherUser, OtherUser), 0);
        ::chmod(native.constData(), 0700);
    }

    QString error;
    // An unusable folder gives an empty path and a non-empty error text.
    const QString path = InstanceServer::socketPath(&error);
    QVERIFY(!path.startsWith(shared));
    if (!usable) {
        QCOMPARE(path, QString());
        QVERIFY(!error.isEmpty());
        QVERIFY(!InstanceServer::handOver({}, 500));
        return;
    }
    const QString folder = QFileInfo(path).absolutePath();
    // A runtime folder is used directly when set. Otherwise the private folder under the cache is
    // used, and in the "open" row its mode must have been narrowed.
    if (runtimeFolder)
        QCOMPARE(folder, qEnvironmentVariable("XDG_RUNTIME_DIR"));
    else
        QCOMPARE(folder, privateFolder);
    // lstat is used rather than stat, so a link is seen as a link and not as its target. The
    // folder must be a directory owned by this user, with mode exactly 0700.
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(st.st_uid, ::geteuid());
    QCOMPARE(st.st_mode & 0777, mode_t(0700));
}

// Needs root. First, handOver must write no byte to a listener run by another user. Then a client
// running as another user must get no answer from the editor's socket.
void TestInstanceServer::otherUsersAreNeverAnswered()
{
    if (::geteuid() != 0)
        QSKIP("Needs root to act as another user");
    QTemporaryDir dir;
    const QString page = pageIn(dir, QStringLiteral("private.htm"), "<p>second start</p>");
    const QString path = InstanceServer::socketPath();
    const QByteArray native = QFile::encodeName(path);
    QFile::remove(path);

    // Another user's listener at the socket: the second start tells it nothing.
    int report[2];
    // The forked listener reports through this pipe how many bytes it read.
    QCOMPARE(::pipe(report), 0);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    // The socket is bound before the fork, so its file exists. The child switches to the other
    // user and only then listens.
    QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    const pid_t thief = ::fork();
    if (thief == 0) {
        char buffer[4096];
        ssize_t total = 0;
        // setgid comes first, because after setuid the process may no longer change its group. The
        // child answers "OK\n" after every read.
        if (::setgid(OtherUser) == 0 && ::setuid(OtherUser) == 0 && ::listen(listener, 1) == 0) {
            const int client = ::accept(listener, nullptr, nullptr);
            for (ssize_t n; (n = ::read(client, buffer, sizeof buffer)) > 0;) {
                total += n;
                // Any read is counted and answered, so a hand-over that writes anything gives a
                // non-zero total.
                if (::write(client, "OK\n", 3) != 3)
                    break;
            }
        }
        ::write(report[1], &total, sizeof total);
        ::_exit(0);
    }
    ::close(listener);
    ::close(report[1]);
    // The listen call runs in the child; give it the moment it needs.
    QTRY_VERIFY_WITH_TIMEOUT(::access(native.constData(), F_OK) == 0, 5000);
    QTest::qWait(200);
    // handOver must refuse this listener and return false within 2 s.
    QVERIFY(!InstanceServer::handOver({page}, 2000));
    ssize_t told = -1;
    // Blocks until the child has written its total.
    QCOMPARE(::read(report[0], &told, sizeof told), ssize_t(sizeof told));
    ::close(report[0]);
    QCOMPARE(waitForChild(thief), 0);
    QCOMPARE(told, ssize_t(0));
    QFile::remove(path);

    // Another user who reaches the editor's socket is dropped unanswered.
    auto app = testsupport::makeApp();
    InstanceServer server(*app);
    QVERIFY(server.listen());
    QSignalSpy served(&server, &InstanceServer::filesOpened);
    // As if the socket had been left open to others: every folder above it may be passed.
    QList<QPair<QByteArray, mode_t>> widened;
    for (QDir up = QFileInfo(path).absoluteDir(); !up.isRoot(); up.cdUp()) {
        const QByteArray name = QFile::encodeName(up.absolutePath());
        struct stat st {};
        QCOMPARE(::stat(name.constData(), &st), 0);
        widened.append({name, st.st_mode & 07777});
        ::chmod(name.constData(), (st.st_mode & 07777) | 0011);
    }
    ::chmod(native.constData(), 0777);
    // The request is built before the fork so the child need not allocate. connectTo allocates
    // nothing either.
    const QByteArray request = InstanceServer::encodeRequest({page});
    const pid_t caller = ::fork();
    if (caller == 0) {
        // Exit codes: 1 means a reply came, 0 means none came within 5 s or the connection closed,
        // and 2 means the switch or the connect and write failed.
        int answered = 2;
        if (::setgid(OtherUser) == 0 && ::setuid(OtherUser) == 0) {
            const int fd = connectTo(native);
            if (fd >= 0 && ::write(fd, request.constData(), size_t(request.size())) == request.size()) {
                char reply[8];
                pollfd p{fd, POLLIN, 0};
                // poll waits up to 5 s for data. A read of more than zero bytes counts as an
                // answer.
                answered = ::poll(&p, 1, 5000) > 0 && ::read(fd, reply, sizeof reply) > 0 ? 1 : 0;
            }
        }
        ::_exit(answered);
    }
    const int answered = waitForChild(caller);
    // The modes are restored before any assertion, so a failure does not leave the folders
    // widened.
    for (const auto &[name, mode] : widened)
        ::chmod(name.constData(), mode);
    QCOMPARE(answered, 0);
    // Processes pending events so the server has handled the request before the counts are
    // checked.
    QCoreApplication::processEvents();
    QCOMPARE(served.size(), 0);
    QCOMPARE(app->openDocumentCount(), 0);
}

void TestInstanceServer::slowClientIsDroppedWithoutHoldingTheEditor()
{
    auto app = testsupport::makeApp();
    InstanceServer server(*app);
    QVERIFY(server.listen());
    QSignalSpy opened(&server, &InstanceServer::filesOpened);

    // A client that sends one byte of a good request every 300 ms.
    const QByteArray request = InstanceServer::encodeRequest({QStringLiteral("/slow.htm")});
    const QByteArray path = QFile::encodeName(InstanceServer::socketPath());
    // These flags are shared between the client thread and the test thread, hence atomic.
    std::atomic<bool> done = false;
    std::atomic<bool> dropped = false;
    std::thread client([&] {
        const int fd = connectTo(path);
        for (qsizetype i = 0; fd >= 0 && i < request.size(); ++i) {
            char probe;
            pollfd p{fd, POLLIN, 0};
            // A readable socket whose recv gives 0 or less means the server closed it.
            // MSG_NOSIGNAL stops a send on a closed socket from raising SIGPIPE in the test.
            if ((::poll(&p, 1, 300) > 0 && ::recv(fd, &probe, 1, MSG_DONTWAIT) <= 0)
                || ::send(fd, request.constData() + i, 1, MSG_NOSIGNAL) != 1) {
                dropped = true;
                break;
            }
        }
        // The descriptor is closed only if connectTo gave a valid one.
        if (fd >= 0)
            ::close(fd);
        done = true;
    });
    // Meanwhile the editor goes on: its timers keep firing.
    QElapsedTimer clock;
    // A 20 ms timer records the longest gap between its ticks. A gap of 1 s or more would show the
    // event loop was blocked by the slow client.
    clock.start();
    qint64 last = 0;
    qint64 longestPause = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestPause = std::max(longestPause, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start(20);
    // The QTRY macro runs the event loop, so the server can read from the client and drop it, for
    // up to 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    client.join();
    // dropped is true only if the server cut the client off before the whole request was sent.
    QVERIFY(dropped);
    QCOMPARE(opened.size(), 0);
    QVERIFY2(longestPause < 1000, qPrintable(QString::number(longestPause)));
}

// A directory at the socket path stops the editor from listening. It must report NotListening and
// the path on standard error, and keep running as a separate editor.
void TestInstanceServer::folderAtTheSocketPathIsReported()
{
    const QString path = InstanceServer::socketPath();
    QFile::remove(path);
    QVERIFY(QDir().mkdir(path));
    QTemporaryDir dir;
    const QString page = pageIn(dir, QStringLiteral("alone.htm"), "<p>x</p>");
    QProcess editor;
    editor.start(QStringLiteral(VORNIC_BINARY), {page});
    QVERIFY(editor.waitForStarted());
    QByteArray errors;
    // Standard error is gathered across polls, because the message may arrive in pieces.
    QTRY_VERIFY_WITH_TIMEOUT((errors += editor.readAllStandardError()).contains(InstanceServer::NotListening), 20000);
    QVERIFY(errors.contains(QFile::encodeName(path)));
    // It goes on as an editor of its own.
    QTest::qWait(500);
    // After half a second the editor must still be running.
    QCOMPARE(editor.state(), QProcess::Running);
    // The editor is killed and the directory removed, so later tests find the socket path free.
    editor.kill();
    editor.waitForFinished();
    QDir().rmdir(path);
}

// QTEST_MAIN creates the application object and runs every private slot.
QTEST_MAIN(TestInstanceServer)
#include "tst_instanceserver.moc"
