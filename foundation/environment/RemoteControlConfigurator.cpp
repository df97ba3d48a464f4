/*
 * Feeds the known sections of a configuration object to their CEnvironment setters and, for the
 * three loggers, passes on the environment's option record when a setter reports a change.
 * _configure() drives this and deliver() calls the receiver registered for the logger. The XMPP
 * section has no receiver and shows only in the return value.
 */
#include "foundation/environment/RemoteControlConfigurator.h"

#include "foundation/environment/CEnvironment.h"

#include <utility>

namespace {

const QString SECTION_MIRVAK = QStringLiteral("mirvak");
const QString SECTION_AUDIT = QStringLiteral("audit_log");
const QString SECTION_RMM = QStringLiteral("rmm_log");
const QString SECTION_XMPP = QStringLiteral("xmpp");

} // namespace

RemoteControlConfigurator* RemoteControlConfigurator::instance()
{
    return RMM::Singleton<RemoteControlConfigurator>::instance();
}

void RemoteControlConfigurator::setOptionsReceiver(Logger logger, OptionsReceiver receiver)
{
    m_receivers[logger] = std::move(receiver);
}

void RemoteControlConfigurator::deliver(Logger logger, const QJsonObject& options) const
{
    // Calling an empty std::function throws, so a logger without a receiver is skipped; the
    // environment has already taken the change.
    if (m_receivers[logger])
        m_receivers[logger](options);
}

int RemoteControlConfigurator::_configure(const QJsonObject& configuration)
{
    if (configuration.isEmpty())
        return 0;
    int result = 0;
    const QJsonValue mirvak = configuration.value(SECTION_MIRVAK);
    // The setter has to run first, since the delivered record is read back from the environment. A
    // change here leaves the result at 0.
    if (mirvak.isObject() && CEnvironment::setMirvakOptionsJson(mirvak.toObject()))
        deliver(LOG_COLLECTOR, CEnvironment::mirvakOptionsJson());
    const QJsonValue audit = configuration.value(SECTION_AUDIT);
    if (audit.isObject() && CEnvironment::setAuditLoggerOptionsJson(audit.toObject())) {
        deliver(AUDIT_LOGGER, CEnvironment::auditLoggerOptionsJson());
        result = 1;
    }
    const QJsonValue rmm = configuration.value(SECTION_RMM);
    if (rmm.isObject() && CEnvironment::setRmmLoggerOptionsJson(rmm.toObject())) {
        deliver(STATISTICS_LOGGER, CEnvironment::rmmLoggerOptionsJson());
        // The statistics section alone gives 2; together with the audit section it is 1 + 2 = 3.
        result += 2;
    }
    const QJsonValue xmpp = configuration.value(SECTION_XMPP);
    if (xmpp.isObject() && CEnvironment::setXmppOptionsJson(xmpp.toObject()))
        result = 3;
    return result;
}
