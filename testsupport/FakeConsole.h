#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLocalSocket;

namespace testsupport {

// The console's side of the viewer IPC for tests: a local server that takes
// one viewer, reads its NUL-terminated messages and sends messages back.
class FakeConsole
{
public:
    FakeConsole();
    ~FakeConsole();

    // Listens on a full socket path (or a plain name).
    bool listen(const QString& name);
    QString errorString() const { return m_server.errorString(); }

    bool waitForConnection(int timeoutMs = 10000);
    bool isConnected() const;

    // Messages received so far, without their NUL bytes.
    QStringList messages() const { return m_messages; }
    // Waits for the first message (not yet handed out by this call) that
    // starts with prefix; returns it, or a null text on time-out.
    QString waitForMessage(const QString& prefix, int timeoutMs = 10000);
    // True when no message starting with prefix arrived within the time.
    bool staysWithout(const QString& prefix, int timeoutMs);

    // Sends the text and a NUL byte.
    void send(const QString& message);
    void sendRaw(const QByteArray& bytes);
    // Drops the viewer's connection.
    void disconnectViewer();

private:
    void onNewConnection();
    void onReadyRead();
    int findFrom(const QString& prefix, int from) const;

    QLocalServer m_server;
    QPointer<QLocalSocket> m_socket;
    QByteArray m_buffer;
    QStringList m_messages;
    int m_handedOut = 0;
};

} // namespace testsupport
