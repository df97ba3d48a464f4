#pragma once

#include "remote/base/Error.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QHostAddress;

namespace remote::host {

// The one relay a file session's transfers may use, so that a peer cannot
// make this host fetch from, or post to, any other address (a service on
// its own loopback above all). With a configured relay address only that
// origin (scheme, host, port) and path are accepted. Without one, the first
// accepted transfer names the session's relay, and every later one must use
// the same origin; a relay on a loopback, link-local or private address
// (named as such, or by a host name that resolves to one) is then refused.
// A refusal is NETWORK_NOT_PERMITTED "The transfer address is not the
// session's relay". One per session; GUI thread.
class SessionRelay
{
public:
    explicit SessionRelay(const QString& configured);
    ~SessionRelay();

    // Calls `done` with OK or the refusal, on a later event-loop turn when
    // a host name has to be looked up, and not at all once this object is
    // gone.
    void check(const QString& url, std::function<void(const base::Error&)> done);

    static base::Error refused();
    // Loopback, link-local, private, unspecified and multicast addresses
    // (IPv4, IPv6 and IPv4 mapped into IPv6).
    static bool isInternal(const QHostAddress& address);

private:
    bool sameRelay(const QUrl& url) const;
    void accept(const QUrl& url, const std::function<void(const base::Error&)>& done);

    // The configured relay, or the session's first; empty until then.
    QUrl m_relay;
    std::unique_ptr<QObject> m_context;
};

} // namespace remote::host
