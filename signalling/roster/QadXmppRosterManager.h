#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QXmppRosterManager.h>

// The roster manager of the console's XMPP clients, in place of QXmpp's own:
// batch adding and removing, the rules for (re)sending observing
// subscriptions, and a subscription request for every item it added once the
// server reports it.
class QadXmppRosterManager : public QXmppRosterManager
{
    Q_OBJECT

public:
    using Roster = QMap<QString, QXmppRosterIq::Item>;

    explicit QadXmppRosterManager(QXmppClient* client);
    ~QadXmppRosterManager() override;

    bool handleStanza(const QDomElement& element) override;

    Roster getRosterEntries() const;

    int addItems(const QStringList& jids);
    bool addItem(const QString& jid, const QString& name, const QSet<QString>& groups);
    int addItemsEx(const QList<QXmppRosterIq::Item>& items);
    int removeItems(const QStringList& jids);
    // Removes in roster requests of at most batchSize items each (one request
    // per JID when batchSize is 0 or less).
    int removeItemsEx(const QStringList& jids, int batchSize);

    static bool isNeedSendObserveSubscribe(const QXmppRosterIq::Item& item, bool force);
    static bool isNeedSendObserveableSubscribe(const QXmppRosterIq::Item& item, bool force);
    int sendSubscribeRequests(bool force);
    static QString getSubscriptionTypeStr(QXmppRosterIq::Item::SubscriptionType type);

protected slots:
    virtual void onItemAdded(const QString& bareJid);

private:
    bool m_subscribeOnAdd = true;
    // Under common::bareJidKey: the server's push writes the JID normalised.
    QHash<QString, int> m_pendingItems;
};
