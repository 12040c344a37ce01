#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Application;
class QLocalServer;

/// One running editor per user: a second start hands its file arguments to the
/// running editor over a local socket in the user's runtime folder and exits.
class InstanceServer : public QObject
{
    Q_OBJECT
public:
    /// The first line of a hand-over; then one absolute path per line, then an empty line.
    static constexpr const char *Greeting = "VORNIC-HTML OPEN 1";
    static constexpr const char *Reply = "OK";

    /// The socket path: a file in the runtime folder, which only the user can enter.
    static QString socketPath();

    /// Hands \a files to a running editor and waits for it to take them. False when
    /// none is running (or it does not answer), so the caller starts normally.
    static bool handOver(const QStringList &files, int timeoutMs = 3000);

    explicit InstanceServer(Application &app, QObject *parent = nullptr);
    ~InstanceServer() override;

    /// Starts listening; a socket left by an editor that did not shut down is
    /// replaced. False when the socket cannot be made (the editor then runs alone).
    bool listen();

signals:
    /// Emitted after the handed-over files were opened.
    void filesOpened(const QStringList &files);

private:
    void serveConnection();
    void openFiles(const QStringList &files);

    Application &m_app;
    QLocalServer *m_server = nullptr;
};
