#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTcpServer>

namespace bench {

// A loopback TCP hop in front of one target, for the rows of a slow or a
// holding link: what a client sends reaches the target at no more than
// `upBytesPerSecond` (0: as fast as it comes), and the leg back to the
// client may hold small segments until the client acknowledges the one
// before (Nagle), as a proxy that leaves TCP_NODELAY off does. The leg to
// the target sends at once. GUI thread.
class PacedLink : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        qint64 upBytesPerSecond = 0;
        bool holdSegmentsToClient = false;
    };

    explicit PacedLink(Options options, QObject* parent = nullptr);

    bool start(quint16 targetPort);
    quint16 port() const { return m_server.serverPort(); }

private:
    class Hop;
    void onConnection();
    // The bytes the clients may send now, shared by all of them.
    qint64 takeAllowance(qint64 wanted);

    Options m_options;
    quint16 m_target = 0;
    QTcpServer m_server;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    double m_allowance = 0;
};

} // namespace bench
