#pragma once

#include "signalling/client/QadXmppClientBase.h"
#include "signalling/stanzas/QadMessage.h"

#include <QHash>
#include <QList>
#include <QRecursiveMutex>

#include <memory>

class QTimer;
class QadMessageExtention;
class QadXmppHostCommandSenderHandler;

// Finds running consoles: sends a "sonar_ping" to a target now and then and
// keeps one item per console whose presence observer answered with a
// "sonar_echo". Also hosts the sender of the agent-style host commands.
class QadXmppHuxControlsObserver : public QadXmppClientBase
{
    Q_OBJECT

public:
    struct HuxControlItem
    {
        QString jid;
        QString host;
        QString user;
        QString veskUser;
        qint64 lastSeen = 0;
    };
    using HuxControlItemsPtr = std::shared_ptr<QList<HuxControlItem>>;

    enum ChangeType : int { Added = 0, Updated = 1, Removed = 2 };

    static inline const QString HOST_MANAGER_HANDLER = QStringLiteral("host_manager_handler");
    static constexpr int kPingIntervalMs = 20000;

    explicit QadXmppHuxControlsObserver(QObject* parent = nullptr);
    ~QadXmppHuxControlsObserver() override;

    void startObserve();
    void stopObserve();
    void sonarPing();
    HuxControlItemsPtr getDiscoveredHuxControls();
    void clearItems(bool notify);

    // The JID every sonar ping goes to (the company account that the
    // consoles share); nothing is sent while it is empty.
    void setPingTarget(const QString& jid) { m_pingTarget = jid; }
    const QString& pingTarget() const { return m_pingTarget; }
    void setPingInterval(int ms) { m_pingInterval = ms; }
    QadXmppHostCommandSenderHandler* senderHandler() const { return m_senderHandler.get(); }

signals:
    void itemChanged(QadXmppHuxControlsObserver::HuxControlItem item, QadXmppHuxControlsObserver::ChangeType type);
    void sonarEchoReceived(QadMessage msg);

protected slots:
    virtual void onPingSonarTimer();
    virtual void onQadMessage(QadMessage msg);
    virtual void processSonarEcho(QadMessage msg);

private:
    QRecursiveMutex m_mutex;
    QHash<QByteArray, HuxControlItem> m_items;
    QadMessageExtention* m_messageExtension = nullptr;
    QTimer* m_pingTimer = nullptr;
    QString m_pingTarget;
    int m_pingInterval = kPingIntervalMs;
    std::shared_ptr<QadXmppHostCommandSenderHandler> m_senderHandler;
};

Q_DECLARE_METATYPE(QadXmppHuxControlsObserver::HuxControlItem)
Q_DECLARE_METATYPE(QadXmppHuxControlsObserver::ChangeType)
