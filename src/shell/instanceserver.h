#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Application;
class QLocalServer;
class QLocalSocket;

/// One running editor per user: a second start hands its file arguments to the
/// running editor over a local socket in a folder only the user can enter, and exits.
class InstanceServer : public QObject
{
    Q_OBJECT
public:
    /// The first line of a hand-over; then the number of names and each name as
    /// its length in bytes on a line of its own followed by its UTF-8 bytes, so
    /// no character of a name can end it.
    static constexpr const char *Greeting = "VORNIC-HTML OPEN 2";
    static constexpr const char *Reply = "OK";
    static constexpr const char *SocketName = "vornic-html.socket";
    /// The folder in the user's cache folder that holds the socket when there is no runtime folder.
    static constexpr const char *PrivateFolderName = "vornic-html";
    /// A request larger than this, or not complete within the time, is dropped.
    static constexpr int MaxRequestBytes = 1 << 20;
    static constexpr int RequestTimeoutMs = 2000;
    /// Said on standard error when a later start cannot reach this editor.
    static constexpr const char *NotListening = "files of a later start cannot be handed to this editor: ";

    /// The socket path: in the user's runtime folder, or else in a folder of the
    /// user's own cache folder made for it; each is used only when it is a folder
    /// owned by the user that no one else may enter. Empty when neither is;
    /// \a error then says why.
    static QString socketPath(QString *error = nullptr);

    /// Whether the process at the other end of a connected local socket runs as this user.
    static bool peerIsThisUser(qintptr descriptor);

    enum class Frame { Incomplete, Complete, Invalid };
    /// The request that hands over \a files.
    static QByteArray encodeRequest(const QStringList &files);
    /// Reads a request as far as it has come; \a files gets the names once it is complete.
    static Frame decodeRequest(const QByteArray &request, QStringList *files);

    /// Hands \a files to a running editor and waits for it to take them. False when
    /// none is running (or it does not answer, or runs as another user), so the
    /// caller starts normally.
    static bool handOver(const QStringList &files, int timeoutMs = 3000);

    explicit InstanceServer(Application &app, QObject *parent = nullptr);
    ~InstanceServer() override;

    /// Starts listening; a socket left by an editor that did not shut down is
    /// replaced. False when another editor answers there or the socket cannot be
    /// made (the editor then runs alone); \a error says why in the second case.
    bool listen(QString *error = nullptr);

signals:
    /// Emitted after the handed-over files were opened.
    void filesOpened(const QStringList &files);

private:
    void serveConnection(QLocalSocket *socket);
    void openFiles(const QStringList &files);

    Application &m_app;
    QLocalServer *m_server = nullptr;
};
