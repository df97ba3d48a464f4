#pragma once

#include "foundation/settings/groups/XmppSettings.h"
#include "signalling/client/QadCheckResult.h"
#include "signalling/client/QadXmppClientBase.h"
#include "signalling/manager/DevicePresenceCache.h"
#include "signalling/presence/QadDevicePresencesInfo.h"
#include "signalling/presence/QadXmppClientObserver.h"
#include "signalling/stanzas/QadMessage.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QNetworkProxy>
#include <QObject>

#include <map>
#include <memory>
#include <optional>

class QXmppTransferManager;

namespace remote::signaling {
class XmppRemoteInterface;
}

// Owns one presence observer per portal company (keyed by the company
// subdomain), hands each the devices of its company, caches which observer
// serves each device token, merges the observers' connection results and
// routes probes and commands to the observer of the company a JID names.
class XmppClientManager : public QObject
{
    Q_OBJECT

public:
    struct DeviceAddress
    {
        QString token;
        QString jid;
        bool removed = false;
        std::optional<bool> xmppOnline;
        std::optional<bool> httpOnline;
        QString resource;
    };
    using ClientsListPtr = std::shared_ptr<QList<DeviceAddress>>;

    struct CompanyPoint
    {
        QString subdomain;
        QString domain;
    };
    using SubdomainsListPtr = std::shared_ptr<QList<CompanyPoint>>;

    using ClientItem = DevicePresenceCache::Entry;

    explicit XmppClientManager(QObject* parent = nullptr);
    ~XmppClientManager() override;

    QString getObserverKey(const QString& jid) const;
    QString getObserverKey(const QadXmppClientPointInfo& point) const { return point.company; }
    QadXmppClientObserver* getObserverByJid(const QString& jid, bool = false) const;
    QadXmppClientObserver* getObserverByKey(const QString& key) const;
    QStringList observerKeys() const;
    QXmppTransferManager* getTransferManager(const QString& jid) const;
    void registerXmppRemote(const QString& observerKey, remote::signaling::XmppRemoteInterface* remote, bool attach);
    QadDevicePresencesInfo getDevicePresense(const QString& token) const;
    // The tokens of the observed devices with this bare JID, however it is
    // spelled: where a presence notice belongs in the device list.
    QStringList tokensOf(const QString& bareJid) const;
    HuxPresenceInfoListPtr getDevicesPresencesAsList() const;
    HuxPresenceInfoSetPtr getDevicesPresencesAsSet() const;
    bool isObserverving() const { return !m_observers.empty(); }
    bool isCurrentCompany(const QString& subdomain, const QString& domain) const;
    void setLoggedInCompany(const CompanyPoint& company) { m_loggedInCompany = company; }
    const QadXmppClientPointInfo& connectInfo() const { return m_connectInfo; }

    void addObservable(const QList<DeviceAddress>& devices, const QList<CompanyPoint>& companies,
                       bool startDisconnected, HuxPresenceInfoListPtr outPresences);
    QadXmppClientPointInfo buildObserverConnectionPoint(const QString& company, const QString& domain) const;
    QadXmppClientObserver* createAndInitObserver(const QadXmppClientPointInfo& point);

    // Given to every observer created from now on.
    void setObserverTimings(const QadXmppClientObserver::SyncTimings& timings) { m_timings = timings; }
    // The address whose portal events count (the XMPP setting); also given
    // to the existing observers.
    void setServiceAddress(const QString& address);

public slots:
    void doObservering(XmppClientManager::ClientsListPtr pDevices, XmppClientManager::SubdomainsListPtr pSubdomains,
                       QadXmppClientPointInfo connectInfo, XmppClientManager::CompanyPoint loggedInCompany);
    void changeObservingList(XmppClientManager::ClientsListPtr pDevices,
                             HuxPresenceInfoListPtr outPresencesLst = HuxPresenceInfoListPtr());
    void reconnectObserving(QNetworkProxy proxy, bool directConnectionFallback, settings::XmppOptions xmppOptions,
                            int delay = 5000);
    // Starts the observers that are not connected again, with these settings,
    // on the next turn of the event loop; those still connected go on as
    // they are (a retry after a drop).
    void restartDroppedObservers(QNetworkProxy proxy, bool directConnectionFallback,
                                 settings::XmppOptions xmppOptions);
    void finishObservering();
    void setVeskUser(QString veskUserName);
    void checkPoint(QString jid, int timeout = 3000);
    void pingPoint(QString jid, int timeout = 3000);
    void sendQadCommand(QadCommandIq iq, int timeout);
    void sendQadCommandResponse(QadCommandIq iq, QString body = QString());

signals:
    void devicePresencesInfoChanged(QString bareJid, QadDevicePresencesInfo data);
    void checkPointResult(QString jid, QadCheckResult result, QJsonObject data);
    void pingPointResult(QString jid, QadCheckResult result, QJsonObject data);
    void sigQadCommand(QadCommandIq iq);
    void sigQadCommandResponse(QadCommandIq iq);
    void sigQadMessage(QadMessage msg);
    void xmppConnected(QadXmppClientPointInfo pt);
    void xmppDisconnected(QadXmppClientPointInfo pt);
    void xmppError(QXmppClient::Error error, QadXmppClientPointInfo pt);
    void rosterReceived(QadXmppClientPointInfo pt);
    void xmppConnectionStates(QList<QadXmppClientBase::ConnectionState> lst);

protected slots:
    void onXmppConnected();
    void onXmppDisconnected();
    void onXmppError(QXmppClient::Error error);
    void onRosterReceived();

private:
    // Observers leave through the event loop: one may be replaced or
    // dropped while it is still inside one of its own signals.
    struct DeleteLater
    {
        void operator()(QadXmppClientObserver* observer) const;
    };
    using ObserverPtr = std::unique_ptr<QadXmppClientObserver, DeleteLater>;

    QadXmppClientObserver* createSubdomainObserver(const QadXmppClientPointInfo& point);
    void initXmppObserverSignals(QadXmppClientObserver* observer);
    void processConnectionStates();
    QadXmppClientObserver* senderObserver() const;
    void applyOptions(QadXmppClientPointInfo& point, const QNetworkProxy& proxy, bool directFallback,
                      const settings::XmppOptions& options) const;
    // The template of observers made from now on, and the service address.
    void useSettings(const QNetworkProxy& proxy, bool directFallback, const settings::XmppOptions& options);
    // After the delay, every observer that is disconnected then starts again.
    void startDisconnectedObserversLater(int delay, const QNetworkProxy& proxy, bool directFallback,
                                         const settings::XmppOptions& options);

    DevicePresenceCache m_presenceCache;
    std::map<QString, ObserverPtr> m_observers;
    QString m_veskUser;
    QadXmppClientPointInfo m_connectInfo;
    CompanyPoint m_loggedInCompany;
    QadXmppClientObserver::SyncTimings m_timings;
    QString m_serviceAddress;
};

Q_DECLARE_METATYPE(XmppClientManager::ClientsListPtr)
Q_DECLARE_METATYPE(XmppClientManager::SubdomainsListPtr)
Q_DECLARE_METATYPE(XmppClientManager::CompanyPoint)
Q_DECLARE_METATYPE(QList<QadXmppClientBase::ConnectionState>)
