#pragma once

#include "foundation/app/QtLockedFile.h"

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace SharedTools {

// Decides which process of one user runs first (an advisory lock on a lock
// file) and carries short texts from later processes to the first one over a
// local socket. Both live in the user's private runtime folder. The process
// that holds the lock is the only live instance: a socket file left by one
// that crashed is removed before it listens. Messages are read without
// blocking (PeerMessageReader).
class QtLocalPeer : public QObject
{
    Q_OBJECT

public:
    static const char ack[];
    // A larger announced message is refused.
    static constexpr quint32 MAX_MESSAGE_BYTES = 1024 * 1024;

    // Decides whether a received message is taken; only a taken message is
    // acknowledged to its sender.
    using MessageTaker = std::function<bool(const QString& message)>;

    QtLocalPeer(QObject* parent, const QString& appId);

    bool isClient();
    bool sendMessage(const QString& message, int timeout);

    // Without a taker every message is taken and emitted as messageReceived.
    void setMessageTaker(MessageTaker taker) { m_taker = std::move(taker); }

    // Why this process can tell neither that it runs first nor that another
    // instance does (no private folder, a lock file that cannot be opened or
    // locked); empty when it can. isClient() is true then, as for a later
    // instance, so callers ask this first.
    QString unavailableReason() const { return m_unavailable; }

    QString applicationId() const { return m_id; }
    QString socketName() const { return m_socketName; }
    QString socketPath() const { return m_socketPath; }
    QString lockFilePath() const { return m_lockFile.fileName(); }

    static QString socketNameFor(const QString& appId);

signals:
    void messageReceived(const QString& message);

protected slots:
    void receiveConnection();

private:
    QString m_id;
    QString m_socketName;
    QString m_socketPath;
    QLocalServer* m_server;
    QtLockedFile m_lockFile;
    MessageTaker m_taker;
    QString m_unavailable;
};

} // namespace SharedTools
