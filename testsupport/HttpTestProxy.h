#pragma once

#include "testsupport/HttpTestServer.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTcpServer>

#include <functional>

namespace testsupport {

// A loopback HTTP proxy for tests: it refuses connections (and drops those
// it has when it starts refusing), challenges every request with 407, or
// passes requests through (plain requests in absolute form and CONNECT
// tunnels), copying bytes both ways as they come: a request's body goes on
// before it has all arrived, and small segments leave at once, as from a
// proxy that sets TCP_NODELAY. With credentials set, requests without the
// matching Proxy-Authorization get 407 and the others pass. With a target
// map, each target host and port may be rewritten, or refused with 403.
class HttpTestProxy : public QObject
{
    Q_OBJECT
public:
    enum Mode { Refuse, Challenge, PassThrough };
    // Rewrites host and port in place; false refuses the target.
    using TargetMap = std::function<bool(QByteArray& host, quint16& port)>;

    explicit HttpTestProxy(QObject* parent = nullptr);

    bool start(Mode mode);
    void setMode(Mode mode);
    void requireCredentials(const QByteArray& user, const QByteArray& password);
    void setTargetMap(TargetMap map) { m_targetMap = std::move(map); }
    quint16 port() const { return m_port; }

    // The first request of each connection it passed (its head: the body
    // went on), and every request it challenged.
    const QList<RecordedRequest>& requests() const { return m_requests; }
    int challenges() const { return m_challenges; }
    // Targets the map refused, as "host:port".
    const QList<QByteArray>& refusedTargets() const { return m_refused; }

private:
    class Tunnel;
    void onConnection();
    bool authorized(const RecordedRequest& request) const;

    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_clients;
    Mode m_mode = PassThrough;
    quint16 m_port = 0;
    QByteArray m_credentials;
    TargetMap m_targetMap;
    QList<RecordedRequest> m_requests;
    QList<QByteArray> m_refused;
    int m_challenges = 0;
};

} // namespace testsupport
