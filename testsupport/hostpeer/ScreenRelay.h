#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>

namespace testsupport::hostpeer {

// Stands between the host program's screen and a VNC server that asks for
// VNC authentication. The viewer's RFB client knows the security type None
// alone, as the real agent's screen server offers it; so for each
// connection the relay authenticates to the server with the password
// itself, offers the viewer None, and then passes the bytes through both
// ways. A server that refuses is the viewer's refusal, with its reason.
//
// It listens on a loopback port of its own, open to every local user, and
// so lets in only connections that this process made (the data channel's
// proxy); any other is closed before it reads a byte. GUI thread.
class ScreenRelay : public QObject
{
    Q_OBJECT

public:
    // `server`: "address:port" of the VNC server, on loopback.
    ScreenRelay(const QString& server, const QByteArray& password, QObject* parent = nullptr);
    ~ScreenRelay() override;

    // Listens on a free port of 127.0.0.1; false with `error`.
    bool listen(QString& error);
    // "127.0.0.1:port" of the relay, for the proxy.
    QString target() const;

private:
    void onNewConnection();

    class Connection;
    QHostAddress m_serverAddress;
    quint16 m_serverPort = 0;
    QByteArray m_password;
    QTcpServer m_listener;
};

} // namespace testsupport::hostpeer
