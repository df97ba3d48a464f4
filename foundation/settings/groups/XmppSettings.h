#pragma once

#include "foundation/settings/CfgNode.h"
#include "foundation/settings/Events.h"

#include <QMetaType>
#include <QString>

namespace settings {

struct XmppOptions
{
    QString host;
    QString domain;
    QString password;
    quint16 port = 0;
    // The XMPP client's stream security: 0 TLS enabled, 1 disabled, 2 required.
    qint32 tlsMode = 0;
    QString resource;
    // The only sender whose portal events ("server_event") count; empty
    // means the bare XMPP domain.
    QString serviceAddress;
};

// The "Network/Xmpp" group. Only host, port, resource and the service
// address are stored; the
// domain, password and security mode come from the portal at run time.
class XmppSettings : public CfgNode, public XmppOptions, public CfgEvent<EVENT_XMPP>
{
public:
    bool read(QSettings& store) override;
    bool write(QSettings& store) const override;
    bool read(const QJsonObject& object) override;
    bool write(QJsonObject& object) const override;
};

} // namespace settings

Q_DECLARE_METATYPE(settings::XmppOptions)
