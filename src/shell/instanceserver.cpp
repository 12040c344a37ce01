#include "shell/instanceserver.h"

#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Whether \a folder is a folder (not a link to one) of this user that no one
/// else may enter. With \a make, it is made first when missing, and a folder of
/// the user's that others may enter is closed to them.
bool isPrivateFolder(const QString &folder, bool make, QString *error)
{
    const QByteArray native = QFile::encodeName(folder);
    if (make)
        ::mkdir(native.constData(), 0700);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        *error = folder + QStringLiteral(" is not a folder");
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        *error = folder + QStringLiteral(" belongs to another user");
        return false;
    }
    if ((st.st_mode & 0077) != 0 && !(make && ::chmod(native.constData(), 0700) == 0)) {
        *error = folder + QStringLiteral(" is open to other users");
        return false;
    }
    return true;
}

/// Reads a decimal number ended by a line feed at \a pos.
InstanceServer::Frame readNumber(const QByteArray &request, qsizetype &pos, qsizetype &value)
{
    constexpr int MaxDigits = 9;
    value = 0;
    for (int digits = 0;; ++digits) {
        if (pos >= request.size())
            return InstanceServer::Frame::Incomplete;
        const char c = request.at(pos++);
        if (c == '\n')
            return digits > 0 ? InstanceServer::Frame::Complete : InstanceServer::Frame::Invalid;
        if (c < '0' || c > '9' || digits == MaxDigits)
            return InstanceServer::Frame::Invalid;
        value = value * 10 + (c - '0');
    }
}

}  // namespace

QString InstanceServer::socketPath(QString *error)
{
    QString why;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && isPrivateFolder(runtime, false, &why))
        return QDir(runtime).filePath(QString::fromLatin1(SocketName));
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache)) {
        const QString folder = QDir(cache).filePath(QString::fromLatin1(PrivateFolderName));
        if (isPrivateFolder(folder, true, &why))
            return QDir(folder).filePath(QString::fromLatin1(SocketName));
    } else {
        why = QStringLiteral("no runtime or cache folder");
    }
    if (error)
        *error = why;
    return {};
}

bool InstanceServer::peerIsThisUser(qintptr descriptor)
{
#ifdef SO_PEERCRED
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
           && peer.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(int(descriptor), &uid, &gid) == 0 && uid == ::geteuid();
#endif
}

QByteArray InstanceServer::encodeRequest(const QStringList &files)
{
    QByteArray request = QByteArray(Greeting) + '\n' + QByteArray::number(files.size()) + '\n';
    for (const QString &f : files) {
        const QByteArray name = f.toUtf8();
        request += QByteArray::number(name.size()) + '\n' + name;
    }
    return request;
}

InstanceServer::Frame InstanceServer::decodeRequest(const QByteArray &request, QStringList *files)
{
    const QByteArray greeting = QByteArray(Greeting) + '\n';
    if (!greeting.startsWith(request.left(greeting.size())))
        return Frame::Invalid;
    if (request.size() < greeting.size())
        return Frame::Incomplete;
    qsizetype pos = greeting.size();
    qsizetype count = 0;
    if (const Frame f = readNumber(request, pos, count); f != Frame::Complete)
        return f;
    QStringList names;
    for (qsizetype i = 0; i < count; ++i) {
        qsizetype length = 0;
        if (const Frame f = readNumber(request, pos, length); f != Frame::Complete)
            return f;
        if (length == 0 || length > MaxRequestBytes)
            return Frame::Invalid;
        if (request.size() - pos < length)
            return Frame::Incomplete;
        names << QString::fromUtf8(request.mid(pos, length));
        pos += length;
    }
    if (pos != request.size())
        return Frame::Invalid;
    if (files)
        *files = names;
    return Frame::Complete;
}

bool InstanceServer::handOver(const QStringList &files, int timeoutMs)
{
    const QString path = socketPath();
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // Names are told only to an editor of this user.
    if (!peerIsThisUser(socket.socketDescriptor()))
        return false;
    socket.write(encodeRequest(files));
    // The request may already be gone by now; waiting is only for what is still queued.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            return false;
    }
    // The running editor answers once the request is whole.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs * 4))
            return false;
    }
    return socket.readLine().trimmed() == Reply;
}

InstanceServer::InstanceServer(Application &app, QObject *parent) : QObject(parent), m_app(app) {}

InstanceServer::~InstanceServer()
{
    if (m_server)
        m_server->close();
}

bool InstanceServer::listen(QString *error)
{
    QString why;
    const QString path = socketPath(&why);
    if (path.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    // A socket that answers belongs to a running editor; one nobody answers on
    // is left from an editor that did not shut down, and is replaced.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(500))
        return false;
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        if (error)
            *error = path + QStringLiteral(": ") + m_server->errorString();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            serveConnection(socket);
    });
    return true;
}

void InstanceServer::serveConnection(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(socket->socketDescriptor())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // The request is read as it arrives, so a slow or stray client never holds
    // the editor; one that does not finish in time, or sends too much, is dropped.
    auto *timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    timeout->start(RequestTimeoutMs);
    auto request = std::make_shared<QByteArray>();
    auto readSome = [this, socket, request, timeout] {
        *request += socket->read(MaxRequestBytes + 1 - request->size());
        QStringList files;
        const Frame frame = decodeRequest(*request, &files);
        if (frame == Frame::Incomplete && request->size() <= MaxRequestBytes)
            return;
        timeout->stop();
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        if (frame != Frame::Complete) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        // Answer before opening: opening may ask the user something, and the
        // second start must not wait for that.
        socket->write(QByteArray(Reply) + '\n');
        socket->disconnectFromServer();
        // Opened once this reader has returned: opening lets events run (a
        // large page, a question), and the connection may end and go meanwhile.
        QTimer::singleShot(0, this, [this, files] {
            openFiles(files);
            emit filesOpened(files);
        });
    };
    connect(socket, &QLocalSocket::readyRead, this, readSome);
    if (socket->bytesAvailable() > 0)
        readSome();
}

void InstanceServer::openFiles(const QStringList &files)
{
    for (const QString &f : files)
        if (QDir::isAbsolutePath(f))
            m_app.openFile(f);
    if (MainWindow *main = m_app.mainWindow()) {
        if (main->isMinimized())
            main->showNormal();
        main->raise();
        main->activateWindow();
    }
}
