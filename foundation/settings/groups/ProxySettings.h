#pragma once

#include "foundation/settings/CfgNode.h"
#include "foundation/settings/Events.h"

#include <QNetworkProxy>
#include <QString>
#include <QVariantMap>

namespace settings {

struct ProxyOptions
{
    bool enabled = false;
    QString host;
    quint16 port = 0;
    bool authEnabled = false;
    QString user;
    QString password;
    bool directFallback = false;
    qint32 directFallbackTimeout = 0; // milliseconds
    bool useSystem = false;
};

// The "Network/Proxy" group.
class ProxySettings : public CfgNode, public ProxyOptions, public CfgEvent<EVENT_PROXY>
{
public:
    static constexpr qint32 DEFAULT_FALLBACK_TIMEOUT = 300000;

    bool read(QSettings& store) override;
    bool write(QSettings& store) const override;
    bool read(const QJsonObject& object) override;
    bool write(QJsonObject& object) const override;

    // The group as a map (password as cipher text, no timeout) for the
    // settings pages; reading a map is not supported.
    bool write(QVariantMap& map) const;
    bool read(const QVariantMap& map);

    // HTTP proxy when enabled, else no proxy; useSystem and the fallback are
    // applied by the callers.
    QNetworkProxy networkProxy() const;
};

} // namespace settings
