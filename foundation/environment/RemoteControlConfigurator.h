#pragma once

#include "foundation/common/Singleton.h"

#include <QJsonObject>

#include <functional>

// Applies the sections of the portal's remote-control configuration to the
// environment and hands the changed option records to the loggers.
class RemoteControlConfigurator
{
public:
    enum Logger { LOG_COLLECTOR = 0, AUDIT_LOGGER = 1, STATISTICS_LOGGER = 2 };
    using OptionsReceiver = std::function<void(const QJsonObject& options)>;

    static RemoteControlConfigurator* instance();

    // The logger that takes a changed option record (its setOptions).
    void setOptionsReceiver(Logger logger, OptionsReceiver receiver);

    // 0 nothing the caller must act on; 1 the audit section changed, plus 2
    // when the statistics section changed; 3 the XMPP options changed.
    int _configure(const QJsonObject& configuration);

private:
    void deliver(Logger logger, const QJsonObject& options) const;

    OptionsReceiver m_receivers[3];
};
