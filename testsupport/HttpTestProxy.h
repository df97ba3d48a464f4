#pragma once

#include "testsupport/HttpTestServer.h"

#include <QObject>
#include <QTcpServer>

namespace testsupport {

// A loopback HTTP proxy for tests: it refuses connections, challenges every
// request with 407, or passes requests through (plain requests in absolute
// form and CONNECT tunnels). With credentials set, requests without the
// matching Proxy-Authorization get 407 and the others pass.
class HttpTestProxy : public QObject
{
    Q_OBJECT
public:
    enum Mode { Refuse, Challenge, PassThrough };

    explicit HttpTestProxy(QObject* parent = nullptr);

    bool start(Mode mode);
    void setMode(Mode mode);
    void requireCredentials(const QByteArray& user, const QByteArray& password);
    quint16 port() const { return m_port; }

    const QList<RecordedRequest>& requests() const { return m_requests; }
    int challenges() const { return m_challenges; }

private:
    class Tunnel;
    void onConnection();
    bool authorized(const RecordedRequest& request) const;

    QTcpServer m_server;
    Mode m_mode = PassThrough;
    quint16 m_port = 0;
    QByteArray m_credentials;
    QList<RecordedRequest> m_requests;
    int m_challenges = 0;
};

} // namespace testsupport
