/*
 * Finds peers by pinging a target and keeps a table of those that answered, keyed by the sender's
 * address. A timer drives the pings; the answers arrive separately through the message extension,
 * and each echo adds or refreshes one entry and announces it. The table is shared state, reached
 * under the mutex.
 */
#include "signalling/discovery/QadXmppHuxControlsObserver.h"

#include "signalling/extensions/QadMessageExtention.h"
#include "signalling/hostcommands/QadXmppHostCommandSenderHandler.h"
#include "signalling/stanzas/QadCommandNames.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QTimer>
#include <QtDebug>

QadXmppHuxControlsObserver::QadXmppHuxControlsObserver(QObject* parent)
    : QadXmppClientBase(parent)
{
    // Queued connections need the types registered, under the names given here.
    qRegisterMetaType<HuxControlItem>("QadXmppHuxControlsObserver::HuxControlItem");
    qRegisterMetaType<ChangeType>("QadXmppHuxControlsObserver::ChangeType");
    m_clientType = XmppClientDiscoveryObserver;

    m_messageExtension = new QadMessageExtention();
    m_client->addExtension(m_messageExtension);
    connect(m_messageExtension, &QadMessageExtention::sigQadMessage, this, &QadXmppHuxControlsObserver::onQadMessage);

    m_pingTimer = new QTimer(this);
    connect(m_pingTimer, &QTimer::timeout, this, &QadXmppHuxControlsObserver::onPingSonarTimer);

    m_senderHandler = std::make_shared<QadXmppHostCommandSenderHandler>(this, nullptr);
    registerCommandHandler(HOST_MANAGER_HANDLER, m_senderHandler);
    registerCommandResponseHandler(HOST_MANAGER_HANDLER, m_senderHandler);
}

QadXmppHuxControlsObserver::~QadXmppHuxControlsObserver()
{
    // No slot may run and no signal may leave while the object goes away.
    disconnect();
    if (m_messageExtension)
        m_messageExtension->disconnect(this);
    m_pingTimer->disconnect(this);
    clearItems(false);
}

void QadXmppHuxControlsObserver::startObserve()
{
    // Single shot, with each timeout starting the next wait, so the interval counts from the end
    // of one ping attempt. The first ping goes out at once.
    m_pingTimer->setSingleShot(true);
    m_pingTimer->setInterval(m_pingInterval);
    sonarPing();
    m_pingTimer->start();
}

void QadXmppHuxControlsObserver::stopObserve()
{
    // Stops only the pings: the table stays, and an echo still on its way is processed as before.
    m_pingTimer->stop();
}

void QadXmppHuxControlsObserver::onPingSonarTimer()
{
    sonarPing();
    // Restarted even when the ping was skipped for want of a connection or target, so pinging
    // resumes by itself once both are there.
    m_pingTimer->start();
}

void QadXmppHuxControlsObserver::sonarPing()
{
    if (!m_client || !m_client->isConnected() || m_pingTarget.isEmpty())
        return;
    qDebug().noquote() << QStringLiteral("send sonar ping to: ") + m_pingTarget;
    QadMessage ping;
    ping.setCommand(QadCommandIq::CMD_SONAR_PING);
    ping.setTo(m_pingTarget);
    m_messageExtension->sendQadMessage(ping);
}

void QadXmppHuxControlsObserver::onQadMessage(QadMessage msg)
{
    if (msg.command() == QadCommandIq::CMD_SONAR_ECHO)
        processSonarEcho(msg);
}

void QadXmppHuxControlsObserver::processSonarEcho(QadMessage msg)
{
    // Sent before the table is touched, so a directly connected slot still finds the sender's
    // previous entry there.
    emit sonarEchoReceived(msg);
    // A body that is no JSON object parses to an empty one; the three names then become empty
    // strings, replacing those known before.
    const QJsonObject body = QJsonDocument::fromJson(msg.body().toUtf8()).object();
    const QByteArray key = msg.from().toUtf8();
    QMutexLocker lock(&m_mutex);
    auto it = m_items.find(key);
    const bool known = it != m_items.end();
    // Starting from the kept entry preserves whatever fields are not set below. A known sender is
    // reported as Updated on every echo, even when only lastSeen differs.
    HuxControlItem item = known ? *it : HuxControlItem();
    item.lastSeen = QDateTime::currentMSecsSinceEpoch();
    item.veskUser = body.value(QadCommandNames::QAD_USERNAME_FIELD).toString();
    item.user = body.value(QadCommandNames::QAD_USER_FIELD).toString();
    item.host = body.value(QadCommandNames::QAD_HOST_FIELD).toString();
    item.jid = msg.from();
    m_items.insert(key, item);
    emit itemChanged(item, known ? Updated : Added);
}

QadXmppHuxControlsObserver::HuxControlItemsPtr QadXmppHuxControlsObserver::getDiscoveredHuxControls()
{
    // The caller gets a copy made under the lock, so it can read the list without locking and
    // later echoes do not change it.
    auto items = std::make_shared<QList<HuxControlItem>>();
    QMutexLocker lock(&m_mutex);
    for (const HuxControlItem& item : qAsConst(m_items))
        items->append(item);
    return items;
}

void QadXmppHuxControlsObserver::clearItems(bool notify)
{
    QMutexLocker lock(&m_mutex);
    if (!notify) {
        m_items.clear();
        return;
    }
    // Each item leaves the table before its removal is announced, one signal per item; without
    // notify they all go silently.
    while (!m_items.isEmpty()) {
        const HuxControlItem item = m_items.take(m_items.begin().key());
        emit itemChanged(item, Removed);
    }
}
