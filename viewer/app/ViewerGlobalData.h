/*
 * Gives the viewer process one place to read and change its session data, reached through the
 * container data, which builds the object on first access. Values taken from the link are either
 * read from m_link at each call or cached as the client token id and subdomain. Each setter emits
 * the notify signal of its property, so code can follow changes without polling.
 */
#pragma once

#include "foundation/settings/groups/XmppSettings.h"
#include "foundation/takeover/RemoteOsType.h"
#include "jobs/link/LumovLink.h"
#include "viewer/app/SingletonContainer.h"
#include "viewer/telemetry/StatisticsTime.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace app {

// The session data of the viewer process: the link, the XMPP options, the
// session id and what is derived from the link.
class ViewerGlobalData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LumovLink lumovLink READ lumovLink WRITE setLumovLink NOTIFY lumovLinkChanged)
    Q_PROPERTY(settings::XmppOptions xmppOptions READ xmppOptions WRITE setXmppOptions NOTIFY xmppOptionsChanged)
    Q_PROPERTY(QString sessionId READ sessionId WRITE setSessionId NOTIFY sessionIdCahnged)
    Q_PROPERTY(bool initialConnectionFlag READ initialConnectionFlag WRITE setInitialConnectionFlag NOTIFY
                   initialConnectionFlagChanged)

public:
    explicit ViewerGlobalData(QObject* parent = nullptr);

    void setLumovLink(const LumovLink& link);
    // Trims the text and parses it into the existing link object.
    void setLumovLink(const QString& text);
    void setQadToken(const QString& token);
    // The reference shows later changes to the link; copy it to keep a fixed value.
    const LumovLink& lumovLink() const { return m_link; }

    RemoteOsType remoteOsType() const;
    QString lumovJid() const { return m_link.lumovJid(); }
    QString token() const { return m_link.token(); }
    // Like its neighbours, read from the link at each call, so it has no copy to refresh.
    QString turnCredentials() const { return m_link.turnParams(); }
    QString remoteVersion() const { return m_link.version(); }

    void setXmppOptions(const settings::XmppOptions& options);
    const settings::XmppOptions& xmppOptions() const { return m_xmppOptions; }

    QString sessionId() const { return m_sessionId; }
    void setSessionId(const QString& id);

    // Cached when a link is set, and empty before that.
    QString clientTokenId() const { return m_clientTokenId; }
    QString clientSubdomain() const { return m_clientSubdomain; }

    bool initialConnectionFlag() const { return m_initialConnection; }
    void setInitialConnectionFlag(bool flag);

    // One session-statistics record; "eventData" only for a value other than 0.
    QJsonObject getSessionData(const QString& eventName, int value) const;
    // The statistics time helpers, under the names callers know.
    static constexpr auto _getCurrentDateAndZone = &telemetry::statistics::currentDateAndZone;
    // A constant function pointer, so callers use it like a static method and no object is needed.
    static constexpr auto timeZoneText = &telemetry::statistics::timeZoneText;

signals:
    // Also emitted after setQadToken, and when the same link is set again.
    void lumovLinkChanged();
    void xmppOptionsChanged();
    // The Q_PROPERTY line names this signal with the same spelling, so both must be renamed
    // together.
    void sessionIdCahnged();
    void initialConnectionFlagChanged();

private:
    // Must follow any replacement of m_link, or the two cached ids describe the previous link.
    void _updateLumovLinkRelatedData();

    LumovLink m_link;
    settings::XmppOptions m_xmppOptions;
    QString m_sessionId;
    QString m_clientTokenId;
    QString m_clientSubdomain;
    // Starts true, so setting true first emits nothing; the first signal comes with false.
    bool m_initialConnection = true;
};

// The process-wide session data store.
extern tools::SingletonContainer<ViewerGlobalData> data;

} // namespace app
