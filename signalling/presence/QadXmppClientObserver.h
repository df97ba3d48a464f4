#pragma once

#include "foundation/common/BareJid.h"
#include "signalling/client/QadCheckResult.h"
#include "signalling/client/QadXmppClientBase.h"
#include "signalling/presence/QadDevicePresencesInfo.h"
#include "signalling/stanzas/QadMessage.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QRecursiveMutex>
#include <QSet>
#include <QXmppPresence.h>

#include <list>
#include <memory>
#include <optional>

class QTimer;
class QadMessageExtention;
class QadXmppHostCommandReceiverHandler;

// The console's watcher of one portal company: logs in with the company's
// shared console account and keeps, per device bare JID, the presences of the
// device's resources. Every change leaves as devicePresencesInfoChanged. It
// refuses every subscription to itself, answers console-discovery pings of
// its own company, probes devices that the portal calls online but that show
// no agent presence, and hosts the agent-style command receiver.
class QadXmppClientObserver : public QadXmppClientBase
{
    Q_OBJECT

public:
    // A device handed in for observing with the portal's two online hints.
    struct ObservableJid
    {
        ObservableJid(const QString& jid, bool xmppOnline, bool httpOnline, const QString& resource);
        ObservableJid(const QString& jid, std::optional<bool> xmppOnline, std::optional<bool> httpOnline,
                      const QString& resource);

        QString jid;
        std::optional<bool> xmppOnline;
        std::optional<bool> httpOnline;
        QString resource;
    };

    // What the observer keeps of an observed bare JID.
    struct ObservableJidState
    {
        // 0 new; 1 in the roster, subscription sent again; 2 not in the roster,
        // subscription sent; 3 in the roster, nothing needed.
        int state = 0;
        std::optional<bool> xmppOnline;
        std::optional<bool> httpOnline;
        QString resource;
        bool checked = false;
    };

    // The presences of one device's resources and the info derived from them.
    struct PresencesHolder
    {
        explicit PresencesHolder(const QString& bareJid);
        const QadDevicePresencesInfo& getPresencesInfo();

        QMap<QString, QXmppPresence> presences;
        bool dirty = true;
        QadDevicePresencesInfo info;
    };

    // Delays of the synchronisation with the portal's hints, in ms.
    struct SyncTimings
    {
        int afterObserving = 5000;
        int afterRosterBase = 5000;
        int perRosterEntry = 10;
        int continueAfter = 1000;
        int probeTimeout = 15000;
    };

    static constexpr int kProbesPerPass = 50;
    static constexpr unsigned kProbeLifetimeLimit = 1000;
    static inline const QString CMD_PING_PREFIX = QStringLiteral("ping_");
    // Body field of a ping-only check_point.
    static inline const QString PING_FIELD = QStringLiteral("ping");
    static inline const QString HOST_RECEIVER_HANDLER = QStringLiteral("host_receiver_handler");

    explicit QadXmppClientObserver(QObject* parent = nullptr);
    ~QadXmppClientObserver() override;

    bool startObserver(const QadXmppClientPointInfo& point, bool forceSubscribe);
    bool startObserver(bool forceSubscribe);
    void stopObserver();
    void finishObserver();

    bool disconnectFromServer() override;
    bool presenceFilter(const QString& bareJid, const QString& resource) override;

    QadDevicePresencesInfo getDevicePresences(const QString& bareJid, bool offlineForm);
    HuxPresenceInfoListPtr getDevicesPresences(bool onlyObservables);
    HuxPresenceInfoListPtr getDevicesPresences(const QStringList& bareJids);
    void clearPresences();
    void sentOfflinePresences();

    // Observing (what to watch, deferred subscriptions, probes).
    void addToObservableList(const ObservableJid& observable);
    void addToObservableList(const QString& jid);
    void addObservable(const QStringList& jids, bool force);
    void addObservable(const std::list<ObservableJid>& observables, bool force);
    void removeObservable(const QStringList& jids);
    int doDeferredObserving(bool force);
    void sendBroadcastProbes(bool onlyUnknown, int limit);

    // Observables are kept under common::bareJidKey: any spelling finds them.
    bool isObservable(const QString& jid) const { return m_observables.contains(common::bareJidKey(jid)); }
    int observablesCount() const { return m_observables.size(); }
    std::optional<ObservableJidState> observableState(const QString& bareJid) const;
    unsigned probeCount() const { return m_probeCount; }
    bool isSyncPending() const;
    // Time left until the pending pass, -1 when none is pending.
    int syncRemainingMs() const;

    // The point that startObserver(bool) connects with.
    void setConnectionPoint(const QadXmppClientPointInfo& point)
    {
        m_point = point;
        m_connectionState.point = point;
    }
    QXmppTransferManager* transferManager() const { return m_transferManager; }

    void setSyncTimings(const SyncTimings& timings) { m_timings = timings; }
    const SyncTimings& syncTimings() const { return m_timings; }
    // The address whose "server_event" messages are passed on; empty means
    // the bare XMPP domain of the connection.
    void setServiceAddress(const QString& address) { m_serviceAddress = address; }
    QString serviceAddress() const;

public slots:
    void checkPoint(QString jid, int timeout = 3000, bool flPingOnly = false);
    void pingPoint(QString jid, int timeout = 3000);
    void syncWithPortal(int deferredTime = 0);

signals:
    void devicePresencesInfoChanged(QString bareJid, QadDevicePresencesInfo data);
    // Receivers that want no data connect a slot of two arguments.
    void checkPointResult(QString jid, QadCheckResult result, QJsonObject data);
    void pingPointResult(QString jid, QadCheckResult result, QJsonObject data);
    void sigQadMessage(QadMessage msg);
    void sonarPingReceived(QadMessage msg);
    void changeJidsEvent(QList<QJsonObject> objects);

protected slots:
    void onQadCommand(QadCommandIq iq) override;
    void onQadCommandResponse(QadCommandIq iq) override;
    void onPresenceStateChanged(QString bareJid, QString resource, QXmppPresence::Type type,
                                QXmppPresence presence) override;
    void onSubscriptionReceived(QString bareJid) override;
    void onXmppDisconnected() override;
    virtual void onQadMessage(QadMessage msg);
    virtual void onRosterReceived();
    virtual void onPingPointResult(QString jid, QadCheckResult result, QJsonObject data);

private:
    bool isRosterReceived() const;
    bool isOwnCompanyAndDomain(const QString& jid) const;
    void processSonarPing(const QadMessage& msg);
    void evaluateCheckPointAnswer(const QadCommandIq& iq);
    void runSyncPass();
    // After a disconnection: every observable new again.
    void observeAgainOnNextConnection();
    void insertObservable(const QString& jid, std::optional<bool> xmppOnline, std::optional<bool> httpOnline,
                          const QString& resource);

    QRecursiveMutex m_presenceMutex;
    bool m_forceSubscribe = false;
    // Keyed by common::bareJidKey, as m_observables.
    QMap<QString, PresencesHolder> m_devicePresences;
    QadMessageExtention* m_messageExtension = nullptr;
    QHash<QString, ObservableJidState> m_observables;
    bool m_observablesPending = false;
    QTimer* m_syncTimer = nullptr;
    unsigned m_probeCount = 0;
    std::shared_ptr<QadXmppHostCommandReceiverHandler> m_hostCommandHandler;
    // Ids of our own check_point probes still awaited: an error answer
    // need not carry the command back.
    QSet<QString> m_probeIds;
    SyncTimings m_timings;
    QString m_serviceAddress;
};
