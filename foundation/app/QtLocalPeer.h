#pragma once

#include "foundation/app/QtLockedFile.h"

#include <QObject>
#include <QString>

class QLocalServer;

namespace SharedTools {

// Decides which process of one user runs first (an advisory lock on a lock
// file) and carries short texts from later processes to the first one over a
// local socket. Both live in the user's private runtime folder.
class QtLocalPeer : public QObject
{
    Q_OBJECT

public:
    static const char ack[];
    // A larger announced message is refused.
    static constexpr quint32 MAX_MESSAGE_BYTES = 1024 * 1024;

    QtLocalPeer(QObject* parent, const QString& appId);

    bool isClient();
    bool sendMessage(const QString& message, int timeout);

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
};

} // namespace SharedTools
