#include "signalling/hostprocess/RavuzeProfile.h"

#include "foundation/common/NetworkForms.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/groups/NetworkSettings.h"
#include "signalling/jid/QadXmppConnectionInfo.h"

#include <QJsonArray>
#include <QSettings>

namespace remote::host::profile {

namespace {

// "user:password@domain/resource" -> "user@domain/resource". The domain has
// no "@", so the last one ends the password, which may hold any character.
QString jidWithoutPassword(const QString& jid)
{
    const int colon = jid.indexOf(QLatin1Char(':'));
    const int at = jid.lastIndexOf(QLatin1Char('@'));
    if (colon < 0 || at < colon)
        return jid;
    return jid.left(colon) + jid.mid(at);
}

// "scheme://user:password@host:port" (or "//…") -> "scheme://user@host:port".
QString urlWithoutPassword(const QString& url)
{
    const int slashes = url.indexOf(QLatin1String("//"));
    if (slashes < 0)
        return url;
    const int start = slashes + 2;
    int end = url.indexOf(QLatin1Char('/'), start);
    if (end < 0)
        end = url.size();
    const int at = url.lastIndexOf(QLatin1Char('@'), end - 1);
    if (at < start)
        return url;
    const int colon = url.indexOf(QLatin1Char(':'), start);
    if (colon < 0 || colon > at)
        return url;
    return url.left(colon) + url.mid(at);
}

} // namespace

QString stunServerSetting()
{
    settings::NetworkSettings network;
    network.read(*settings::openUserStore());
    return network.pellorStunServer;
}

QJsonObject makeBaseProfile(const QadXmppClientPointInfo& point, const QString& stunServer)
{
    QJsonObject profile;
    profile.insert(kXmppTlsMode, point.tlsMode);
    profile.insert(kIceServers, QJsonArray{QStringLiteral("stun://") + stunServer});
    profile.insert(kEnableVp9, false);
    profile.insert(kEnableCurtain, false);

    QadXmppClientPointInfo remoting = point;
    remoting.clientType = XmppClientRemoting;
    const QadXmppConnectionInfo info = QadXmppConnectionInfo::create(remoting);
    QString address = info.host;
    if (info.port != kDefaultXmppPort)
        address += QLatin1Char(':') + QString::number(info.port);
    profile.insert(kXmppServerAddress, address);
    profile.insert(kLocalJid, info.jidUser + QLatin1Char(':') + info.password + QLatin1Char('@') + info.domain
                                  + QLatin1Char('/') + info.resource);
    if (point.proxy.type() != QNetworkProxy::NoProxy) {
        profile.insert(kXmppProxyUrl, common::getNetworkProxyUrl(point.proxy));
        profile.insert(kXmppProxyFallback, point.directFallback);
    }
    return profile;
}

QJsonObject mergeSessionOptions(const QJsonObject& base, const QJsonObject& options, std::pair<int, int> range)
{
    QJsonObject profile = base;
    if (options.value(kIceServers).isArray())
        profile.insert(kIceServers, options.value(kIceServers));
    for (const QString& key : {kEnableVp9, kEnableCurtain}) {
        if (options.contains(key))
            profile.insert(key, options.value(key).toBool());
    }
    for (const QString& key : {kVerboseLevel, kForcedRestart, kNetworkSettingsFlags}) {
        if (options.contains(key))
            profile.insert(key, options.value(key).toInt());
    }
    if (options.contains(kUdpPortMin) && options.contains(kUdpPortMax)) {
        profile.insert(kUdpPortMin, options.value(kUdpPortMin).toInt());
        profile.insert(kUdpPortMax, options.value(kUdpPortMax).toInt());
    } else {
        profile.insert(kUdpPortMin, range.first);
        profile.insert(kUdpPortMax, range.second);
    }
    return profile;
}

QString profileTextForLog(const QJsonObject& profile, QJsonDocument::JsonFormat format)
{
    QJsonObject shown = profile;
    if (shown.contains(kLocalJid))
        shown.insert(kLocalJid, jidWithoutPassword(shown.value(kLocalJid).toString()));
    if (shown.contains(kXmppProxyUrl))
        shown.insert(kXmppProxyUrl, urlWithoutPassword(shown.value(kXmppProxyUrl).toString()));
    return QString::fromUtf8(QJsonDocument(shown).toJson(format));
}

} // namespace remote::host::profile
