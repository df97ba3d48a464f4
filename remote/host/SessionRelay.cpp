/*
 * Decides whether a peer's transfer URL may be used and keeps the session on one relay. check()
 * first turns away whatever is not a valid http or https URL with a host. If m_relay is set, the
 * URL only has to match it; otherwise its host, a literal address or a looked-up name, must lie
 * outside the internal ranges before accept() stores its origin in m_relay for the checks that
 * follow.
 */
#include "remote/host/SessionRelay.h"

#include <QHostAddress>
#include <QHostInfo>

#include <utility>

namespace remote::host {

namespace {

bool isWeb(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

int portOf(const QUrl& url)
{
    // Fills in the default port, so an https URL without a port equals one that spells out 443.
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

// "." and ".." resolved, so that a path cannot climb out of the relay's.
QUrl normalized(const QString& text)
{
    return QUrl(text, QUrl::StrictMode).adjusted(QUrl::NormalizePathSegments);
}

} // namespace

SessionRelay::SessionRelay(const QString& configured)
    : m_relay(configured.isEmpty() ? QUrl() : normalized(configured))
    , m_context(std::make_unique<QObject>())
{
}

SessionRelay::~SessionRelay() = default;

base::Error SessionRelay::refused()
{
    return base::Error(base::NETWORK_NOT_PERMITTED, QStringLiteral("The transfer address is not the session's relay"));
}

bool SessionRelay::isInternal(const QHostAddress& given)
{
    bool isV4 = false;
    const quint32 v4 = given.toIPv4Address(&isV4);
    const QHostAddress address = isV4 ? QHostAddress(v4) : given;
    if (address.isNull() || address.isLoopback() || address.isLinkLocal() || address.isMulticast()
        || address.isBroadcast() || address == QHostAddress(QHostAddress::AnyIPv6))
        return true;
    if (!isV4)
        return address.isUniqueLocalUnicast() || address.isSiteLocal();
    static const std::pair<const char*, int> kInternalNets[] = {
        {"0.0.0.0", 8},   {"10.0.0.0", 8},     {"100.64.0.0", 10}, {"127.0.0.0", 8},
        {"169.254.0.0", 16}, {"172.16.0.0", 12}, {"192.168.0.0", 16},
    };
    for (const auto& [net, bits] : kInternalNets) {
        if (address.isInSubnet(QHostAddress(QString::fromLatin1(net)), bits))
            return true;
    }
    return false;
}

bool SessionRelay::sameRelay(const QUrl& url) const
{
    if (url.scheme() != m_relay.scheme() || url.host().compare(m_relay.host(), Qt::CaseInsensitive) != 0
        || portOf(url) != portOf(m_relay))
        return false;
    const QString base = m_relay.path();
    if (base.isEmpty() || base == QLatin1String("/"))
        return true;
    const QString path = url.path();
    // The slash keeps the match on whole path segments: base "/relay" admits "/relay" and
    // "/relay/a" but not "/relay2".
    return path == base || path.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'));
}

// Expects a URL whose host has been vetted. Several lookups can be pending at once: the first to
// finish sets the relay, and the others are then compared with it.
void SessionRelay::accept(const QUrl& url, const std::function<void(const base::Error&)>& done)
{
    // The first relay is the session's: its origin only.
    if (m_relay.isEmpty())
        m_relay = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    done(sameRelay(url) ? base::Error() : refused());
}

void SessionRelay::check(const QString& text, std::function<void(const base::Error&)> done)
{
    const QUrl url = normalized(text);
    if (!url.isValid() || !isWeb(url) || url.host().isEmpty()) {
        done(refused());
        return;
    }
    // A configured or an already chosen relay was vetted once; a name is
    // not looked up again.
    if (!m_relay.isEmpty()) {
        done(sameRelay(url) ? base::Error() : refused());
        return;
    }
    QHostAddress literal;
    if (literal.setAddress(url.host())) {
        if (isInternal(literal))
            done(refused());
        else
            accept(url, done);
        return;
    }
    // m_context is the receiver, so destroying this object drops the pending callback that
    // captures `this`.
    QHostInfo::lookupHost(url.host(), m_context.get(), [this, url, done = std::move(done)](const QHostInfo& info) {
        // A failed or empty lookup counts as internal, and one internal address among several is
        // enough to refuse the name.
        bool internal = info.error() != QHostInfo::NoError || info.addresses().isEmpty();
        for (const QHostAddress& address : info.addresses())
            internal = internal || isInternal(address);
        if (internal)
            done(refused());
        else
            accept(url, done);
    });
}

} // namespace remote::host
