/*
 * Extends QXmpp's roster manager with batch changes and automatic subscriptions. addItem notes the
 * bare JID in m_pendingItems and then asks the server; when the base class later reports the item
 * as added, onItemAdded takes the note out and requests a subscription. An item with no note, such
 * as one added by another client of the account, gets no request that way. sendSubscribeRequests
 * goes over the whole roster on demand.
 */
#include "signalling/roster/QadXmppRosterManager.h"

#include "foundation/common/BareJid.h"
#include "signalling/roster/QadXmppRosterIqEx.h"

#include <QDomElement>
#include <QXmppClient.h>
#include <QXmppUtils.h>
#include <QtDebug>

using Item = QXmppRosterIq::Item;

namespace {

// The status is the roster item's ask attribute: "subscribe" while a request awaits the contact's
// answer, empty otherwise.
bool hasPendingAsk(const Item& item)
{
    return !item.subscriptionStatus().isEmpty();
}

QXmppRosterIq newRosterSet()
{
    QXmppRosterIq request;
    request.setType(QXmppIq::Set);
    return request;
}

} // namespace

QadXmppRosterManager::QadXmppRosterManager(QXmppClient* client)
    : QXmppRosterManager(client)
{
    connect(this, &QXmppRosterManager::itemAdded, this, &QadXmppRosterManager::onItemAdded);
}

QadXmppRosterManager::~QadXmppRosterManager()
{
    qDebug("destroy QadXmppRosterManager");
}

bool QadXmppRosterManager::handleStanza(const QDomElement& element)
{
    if (QXmppRosterManager::handleStanza(element))
        return true;
    // A roster request that QXmpp's manager declined (a push from anyone but
    // our server) goes to no other extension.
    return element.tagName() == QLatin1String("iq") && QXmppRosterIq::isRosterIq(element);
}

QadXmppRosterManager::Roster QadXmppRosterManager::getRosterEntries() const
{
    Roster roster;
    const QStringList jids = getRosterBareJids();
    for (const QString& jid : jids)
        roster.insert(jid, getRosterEntry(jid));
    return roster;
}

int QadXmppRosterManager::addItems(const QStringList& jids)
{
    int added = 0;
    for (const QString& jid : jids)
        added += addItem(jid, QString(), QSet<QString>()) ? 1 : 0;
    return added;
}

bool QadXmppRosterManager::addItem(const QString& jid, const QString& name, const QSet<QString>& groups)
{
    const QString bareJid = QXmppUtils::jidToBareJid(jid);
    // Noted before the request goes out, so that the entry is already there when the server
    // reports the item.
    m_pendingItems.insert(common::bareJidKey(bareJid), 1);
    return QXmppRosterManager::addItem(bareJid, name, groups);
}

// Sends the items as one request in the ns_veskroster namespace and returns how many were
// submitted, not how many the server accepted. It makes no entry in m_pendingItems.
int QadXmppRosterManager::addItemsEx(const QList<Item>& items)
{
    QadXmppRosterIqEx request;
    request.setType(QXmppIq::Set);
    for (const Item& item : items)
        request.addItem(item);
    client()->sendPacket(request);
    return items.size();
}

int QadXmppRosterManager::removeItems(const QStringList& jids)
{
    int removed = 0;
    for (const QString& jid : jids)
        removed += removeItem(QXmppUtils::jidToBareJid(jid)) ? 1 : 0;
    return removed;
}

int QadXmppRosterManager::removeItemsEx(const QStringList& jids, int batchSize)
{
    QXmppRosterIq request = newRosterSet();
    int inRequest = 0;
    for (const QString& jid : jids) {
        const QString bareJid = QXmppUtils::jidToBareJid(jid);
        m_pendingItems.insert(common::bareJidKey(bareJid), 1);
        Item item;
        item.setBareJid(bareJid);
        item.setSubscriptionType(Item::Remove);
        request.addItem(item);
        // With five JIDs and a batchSize of 2, requests go out after the second and the fourth
        // JID, and the fifth leaves after the loop. With 0, the count of 1 reaches the limit each
        // time.
        if (++inRequest >= batchSize) {
            client()->sendPacket(request);
            request = newRosterSet();
            inRequest = 0;
        }
    }
    if (inRequest > 0)
        client()->sendPacket(request);
    return jids.size();
}

// To and Both mean that we already receive the contact's presence, so not even force sends another
// request. With None or From, a waiting request is repeated only when force is set.
bool QadXmppRosterManager::isNeedSendObserveSubscribe(const Item& item, bool force)
{
    if (item.subscriptionType() == Item::Both || item.subscriptionType() == Item::To)
        return false;
    return !hasPendingAsk(item) || force;
}

bool QadXmppRosterManager::isNeedSendObserveableSubscribe(const Item& item, bool force)
{
    if (item.subscriptionType() == Item::Both || item.subscriptionType() == Item::From)
        return false;
    return !hasPendingAsk(item) || force;
}

int QadXmppRosterManager::sendSubscribeRequests(bool force)
{
    int sent = 0;
    const QStringList jids = getRosterBareJids();
    for (const QString& jid : jids) {
        if (isNeedSendObserveSubscribe(getRosterEntry(jid), force)) {
            subscribe(jid, QString());
            ++sent;
        }
    }
    return sent;
}

QString QadXmppRosterManager::getSubscriptionTypeStr(Item::SubscriptionType type)
{
    switch (type) {
    case Item::None:
        return QStringLiteral("none");
    case Item::From:
        return QStringLiteral("from");
    case Item::To:
        return QStringLiteral("to");
    case Item::Both:
        return QStringLiteral("both");
    case Item::Remove:
        return QStringLiteral("remove");
    case Item::NotSet:
        return QString();
    }
    qWarning("QXmppRosterIq::Item invalid type");
    return QString();
}

void QadXmppRosterManager::onItemAdded(const QString& bareJid)
{
    // remove() returns how many entries it took out, so a second report of the same JID ends here
    // and one note leads to one subscription at most.
    if (m_pendingItems.remove(common::bareJidKey(bareJid)) == 0)
        return;
    if (m_subscribeOnAdd)
        subscribe(bareJid, QString());
}
