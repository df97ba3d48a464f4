#pragma once

#include <QTcpServer>

namespace testsupport {

// Echoes every byte back on each connection; listens on 127.0.0.1.
class TcpEchoServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit TcpEchoServer(QObject* parent = nullptr);
    bool start();
    qint64 bytesEchoed() const { return m_echoed; }

private:
    void onNewConnection();
    qint64 m_echoed = 0;
};

} // namespace testsupport
