/*
 * Stores the session's link, options and id, and announces changes by signal. Setting a link also
 * refreshes the client token id and subdomain cut from its JID, which getSessionData later puts
 * into statistics records. The link and options setters signal on each call, the session id and
 * connection flag setters only on a change.
 */
#include "viewer/app/ViewerGlobalData.h"

#include "foundation/common/Version.h"

#include <QUrl>

namespace app {

namespace {
const QString OsTypeMac = QStringLiteral("4");
} // namespace

ViewerGlobalData::ViewerGlobalData(QObject* parent)
    : QObject(parent)
{
    // Holds until setXmppOptions replaces the whole structure.
    m_xmppOptions.tlsMode = 2;
}

void ViewerGlobalData::setLumovLink(const LumovLink& link)
{
    m_link = link;
    // The derived fields are refreshed before the signal, so listeners never see a new link with
    // old ids.
    _updateLumovLinkRelatedData();
    emit lumovLinkChanged();
}

void ViewerGlobalData::setLumovLink(const QString& text)
{
    m_link.parse(text.trimmed());
    _updateLumovLinkRelatedData();
    emit lumovLinkChanged();
}

void ViewerGlobalData::setQadToken(const QString& token)
{
    // Only the token inside the link changes; the ids derived from the JID are not recomputed.
    m_link.setQadToken(token);
    emit lumovLinkChanged();
}

RemoteOsType ViewerGlobalData::remoteOsType() const
{
    // Any other type, an empty one included, counts as Windows.
    return m_link.osType() == OsTypeMac ? MacOs : Windows;
}

void ViewerGlobalData::setXmppOptions(const settings::XmppOptions& options)
{
    m_xmppOptions = options;
    emit xmppOptionsChanged();
}

void ViewerGlobalData::setSessionId(const QString& id)
{
    if (id == m_sessionId)
        return;
    m_sessionId = id;
    emit sessionIdCahnged();
}

void ViewerGlobalData::setInitialConnectionFlag(bool flag)
{
    if (flag == m_initialConnection)
        return;
    m_initialConnection = flag;
    emit initialConnectionFlagChanged();
}

void ViewerGlobalData::_updateLumovLinkRelatedData()
{
    const QUrl url(m_link.lumovJid(), QUrl::TolerantMode);
    // With user abc.def and host acme.example.com, the results are abc and acme. Splitting empty
    // text still yields one empty element, so first() has something to return.
    m_clientTokenId = url.userName(QUrl::FullyDecoded).split(QLatin1Char('.')).first();
    m_clientSubdomain = url.host().split(QLatin1Char('.')).first();
}

QJsonObject ViewerGlobalData::getSessionData(const QString& eventName, int value) const
{
    QString date;
    QString zone;
    _getCurrentDateAndZone(date, zone);
    QJsonObject record{{QStringLiteral("sessionId"), m_sessionId},
                       {QStringLiteral("eventDate"), date},
                       {QStringLiteral("timeZone"), zone},
                       {QStringLiteral("subdomain"), m_clientSubdomain},
                       {QStringLiteral("viewerVersion"), common::ver::PRODUCT_VERSION},
                       {QStringLiteral("agentId"), m_clientTokenId},
                       {QStringLiteral("eventType"), QStringLiteral("SessionInformation")},
                       {QStringLiteral("eventName"), eventName},
                       {QStringLiteral("isRavuzeting"), true}};
    // The number is stored as text: 7 becomes "7".
    if (value != 0)
        record.insert(QStringLiteral("eventData"), QString::number(value));
    return record;
}

// The process-wide store and action registry.
tools::SingletonContainer<ViewerGlobalData> data;

} // namespace app
