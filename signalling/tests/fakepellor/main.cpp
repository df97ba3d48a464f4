// A stand-in for the screen-host program: speaks the supervisor's line
// protocol on its own (NUL-ended UTF-8 lines), records its command line and
// every line to a file and follows a script.
//
// Environment:
//   KV_FAKE_PELLOR_PORT     the supervisor's loopback port
//   KV_FAKE_PELLOR_LOG      the record: "uid N", "argv [...]", "<< line", ">> line",
//                           "open N", "lost N"
//   KV_FAKE_PELLOR_VERSION  sent as VERSION on every connection (default 1.0)
//   KV_FAKE_PELLOR_SCRIPT   steps, one a line
//   KV_FAKE_PELLOR_CONTROL  a file whose lines added after our start are
//                           further steps
// Steps: "send LINE", "wait PREFIX" (a line received since the last wait),
// "sleep MS", "close" (the first open connection), "connect" (one more),
// "flood BYTES" (that many bytes without a line end),
// "ignore-term", "exit CODE".
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

class FakePellor : public QObject
{
public:
    FakePellor()
    {
        m_log.setFileName(qEnvironmentVariable("KV_FAKE_PELLOR_LOG"));
        m_log.open(QIODevice::Append | QIODevice::Text);
        m_port = quint16(qEnvironmentVariableIntValue("KV_FAKE_PELLOR_PORT"));
        m_version = qEnvironmentVariable("KV_FAKE_PELLOR_VERSION", QStringLiteral("1.0"));
        m_control.setFileName(qEnvironmentVariable("KV_FAKE_PELLOR_CONTROL"));
        // Steps written before we started were meant for an earlier run;
        // opened before connecting, so none meant for us is skipped.
        if (m_control.open(QIODevice::ReadOnly))
            m_control.seek(m_control.size());
        m_steps = qEnvironmentVariable("KV_FAKE_PELLOR_SCRIPT").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        record(QStringLiteral("uid %1").arg(getuid()));
        record(QStringLiteral("argv ")
               + QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(QCoreApplication::arguments()))
                                       .toJson(QJsonDocument::Compact)));
        connectOnce();
        connect(&m_ticker, &QTimer::timeout, this, &FakePellor::step);
        m_ticker.start(20);
    }

private:
    void record(const QString& text)
    {
        m_log.write(text.toUtf8() + '\n');
        m_log.flush();
    }

    void connectOnce()
    {
        auto* socket = new QTcpSocket(this);
        const int index = m_sockets.size();
        m_sockets.append(socket);
        m_buffers.append(QByteArray());
        connect(socket, &QTcpSocket::connected, this, [this, socket, index] {
            record(QStringLiteral("open %1").arg(index));
            sendOn(socket, QStringLiteral("VERSION:") + m_version);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, index] { record(QStringLiteral("lost %1").arg(index)); });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] {
            m_buffers[index] += socket->readAll();
            int end = 0;
            while ((end = m_buffers[index].indexOf('\0')) >= 0) {
                const QString line = QString::fromUtf8(m_buffers[index].left(end));
                m_buffers[index].remove(0, end + 1);
                m_received.append(line);
                record(QStringLiteral("<< ") + line);
            }
        });
        socket->connectToHost(QHostAddress::LocalHost, m_port);
    }

    QTcpSocket* firstOpen() const
    {
        for (QTcpSocket* socket : m_sockets) {
            if (socket->state() == QAbstractSocket::ConnectedState)
                return socket;
        }
        return nullptr;
    }

    void sendOn(QTcpSocket* socket, const QString& line)
    {
        socket->write(line.toUtf8() + '\0');
        socket->flush();
        record(QStringLiteral(">> ") + line);
    }

    void readControl()
    {
        if (!m_control.isOpen())
            return;
        m_pendingControl += m_control.readAll();
        int end = 0;
        while ((end = m_pendingControl.indexOf('\n')) >= 0) {
            m_steps.append(QString::fromUtf8(m_pendingControl.left(end)).trimmed());
            m_pendingControl.remove(0, end + 1);
        }
    }

    void step()
    {
        readControl();
        while (!m_steps.isEmpty()) {
            if (m_sleepUntil.isValid() && m_sleepUntil.elapsed() < m_sleepMs)
                return;
            m_sleepUntil.invalidate();
            const QString current = m_steps.first();
            const QString word = current.section(QLatin1Char(' '), 0, 0);
            const QString rest = current.section(QLatin1Char(' '), 1);
            if (word == QLatin1String("wait")) {
                bool found = false;
                while (m_seen < m_received.size()) {
                    if (m_received.at(m_seen++).startsWith(rest)) {
                        found = true;
                        break;
                    }
                }
                if (!found)
                    return;
            } else if (word == QLatin1String("send")) {
                QTcpSocket* socket = firstOpen();
                if (!socket)
                    return;
                sendOn(socket, rest);
            } else if (word == QLatin1String("sleep")) {
                m_sleepMs = rest.toInt();
                m_sleepUntil.start();
                m_steps.removeFirst();
                continue;
            } else if (word == QLatin1String("close")) {
                if (QTcpSocket* socket = firstOpen())
                    socket->disconnectFromHost();
            } else if (word == QLatin1String("flood")) {
                // One unfinished line of that many bytes.
                if (QTcpSocket* socket = firstOpen()) {
                    socket->write(QByteArray(rest.toInt(), 'x'));
                    record(QStringLiteral("flooded"));
                }
            } else if (word == QLatin1String("connect")) {
                connectOnce();
            } else if (word == QLatin1String("ignore-term")) {
                std::signal(SIGTERM, SIG_IGN);
                record(QStringLiteral("ignoring SIGTERM"));
            } else if (word == QLatin1String("exit")) {
                QCoreApplication::exit(rest.toInt());
                return;
            }
            m_steps.removeFirst();
        }
    }

    QFile m_log;
    QFile m_control;
    QByteArray m_pendingControl;
    quint16 m_port = 0;
    QString m_version;
    QStringList m_steps;
    QStringList m_received;
    int m_seen = 0;
    QList<QTcpSocket*> m_sockets;
    QList<QByteArray> m_buffers;
    QTimer m_ticker;
    QElapsedTimer m_sleepUntil;
    int m_sleepMs = 0;
};

} // namespace

int main(int argc, char** argv)
{
    // Never outlive the test that started us.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    QCoreApplication app(argc, argv);
    FakePellor fake;
    QTimer::singleShot(qEnvironmentVariableIntValue("KV_FAKE_PELLOR_LIFETIME_MS") > 0
                           ? qEnvironmentVariableIntValue("KV_FAKE_PELLOR_LIFETIME_MS")
                           : 120000,
                       &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}
