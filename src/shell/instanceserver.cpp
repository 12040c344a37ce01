#include "shell/instanceserver.h"

#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
constexpr int MaxRequestBytes = 1 << 20;
constexpr int RequestTimeoutMs = 3000;
}  // namespace

QString InstanceServer::socketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("vornic-html.socket"));
}

bool InstanceServer::handOver(const QStringList &files, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray request = QByteArray(Greeting) + '\n';
    for (const QString &f : files)
        request += f.toUtf8() + '\n';
    request += '\n';
    socket.write(request);
    // The request may already be gone by now; waiting is only for what is still queued.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            return false;
    }
    // The running editor answers once the files are open.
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

bool InstanceServer::listen()
{
    const QString path = socketPath();
    // A socket that answers belongs to a running editor; one nobody answers on
    // is left from an editor that did not shut down, and is replaced.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(500))
        return false;
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    // The runtime folder is the user's own (0700); the socket is made only for the user too.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (m_server->hasPendingConnections())
            serveConnection();
    });
    return true;
}

void InstanceServer::serveConnection()
{
    QLocalSocket *socket = m_server->nextPendingConnection();
    if (!socket)
        return;
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A request is small; read it whole before acting (what has already arrived
    // first), with a limit so a stray client cannot hold the editor.
    QByteArray request = socket->readAll();
    while (!request.endsWith("\n\n") && request.size() < MaxRequestBytes) {
        if (!socket->waitForReadyRead(RequestTimeoutMs))
            break;
        request += socket->readAll();
    }
    const QList<QByteArray> lines = request.split('\n');
    if (!request.endsWith("\n\n") || lines.isEmpty() || lines.first() != Greeting) {
        socket->disconnectFromServer();
        return;
    }
    QStringList files;
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            files << QString::fromUtf8(lines[i]);
    // Answer before opening: opening may ask the user something, and the
    // second start must not wait for that.
    socket->write(QByteArray(Reply) + '\n');
    socket->flush();
    socket->disconnectFromServer();
    openFiles(files);
    emit filesOpened(files);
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
