/*
 * Sets up the loopback servers, settings and logger that updater tests run against, and reads back
 * what was logged. start() brings both servers up before their addresses go into the user store
 * and the logger. collectorEvents() relies on that chain: it logs a numbered marker and polls the
 * collector until the marker arrives.
 */
#include "UpdaterFixture.h"

#include "foundation/settings/Configuration.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/Store.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "foundation/telemetry/NetworkLogSender.h"
#include "testsupport/TestCertificates.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace fixture {

namespace {
const QString COLLECTOR_PATH = QStringLiteral("/eventlogcollector/insert");
const QString MARKER_PREFIX = QStringLiteral("fixture marker ");
} // namespace

const QString UpdaterServices::VERSION_PATH = QStringLiteral("/orvane-download/hux_macos_version");
const QString UpdaterServices::QUELMAR_VERSION_PATH = QStringLiteral("/download/hux_macos_version");
const QString UpdaterServices::INSTALLER_PATH = QStringLiteral("/orvane-download/OrvaneRemoteControl.pkg");
const QString UpdaterServices::QUELMAR_INSTALLER_PATH = QStringLiteral("/download/RemoteControlbyQuelmar.pkg");

UpdaterServices::UpdaterServices() = default;

UpdaterServices::~UpdaterServices()
{
    stop();
}

// Returns false before a sender exists if the certificates or a server fail, so stop() then has
// nothing to do.
bool UpdaterServices::start()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ORVANE"));
    QCoreApplication::setApplicationName(QStringLiteral("Korvinal"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
    if (!testsupport::TestCertificates::trustByDefault()) {
        qWarning().noquote() << testsupport::TestCertificates::instance().error;
        return false;
    }
    if (!feed.start(true) || !collector.start(true))
        return false;
    // A path without a scripted answer gets 404, so a test has to script each file it wants
    // served.
    feed.setDefaultAnswer(testsupport::ScriptedAnswer::withStatus(404, "no such file"));
    settings::Configuration::instance()->initialize();
    settings::openUserStore()->setValue(settings::ENV_KEY + QLatin1Char('/') + settings::ENV_DOWNLOAD_URL,
                                        feed.url(QString()).toString());

    m_sender = std::make_unique<telemetry::NetworkLogSender>();
    auto& logger = telemetry::mirvak::MirvakLogger::instance();
    m_sender->registerProvider(logger);
    logger.initialize({"ORVANE", "Orvane Remote Control", "ZevoruRareziz", "1.0.0.1", "user", "host-1", ""},
                      {{"enabled", true}, {"url", collector.url(COLLECTOR_PATH).toString()}, {"token", "t"}});
    return true;
}

void UpdaterServices::stop()
{
    // A set sender marks a completed start; a second stop(), such as the destructor's after an
    // explicit one, returns here.
    if (!m_sender)
        return;
    telemetry::mirvak::MirvakLogger::instance().shutdown();
    m_sender->shutdownAndWait();
    m_sender.reset();
}

QList<QJsonObject> UpdaterServices::collectorEvents()
{
    auto& logger = telemetry::mirvak::MirvakLogger::instance();
    // The counter goes up before use, so the first call logs "fixture marker 1" and a later call
    // can't mistake an old marker for its own.
    const QString marker = MARKER_PREFIX + QString::number(++m_markers);
    logger.info(marker, QString());
    QList<QJsonObject> events;
    bool markerSeen = false;
    // At most 300 rounds of 50 ms, about 15 seconds of waiting.
    for (int waited = 0; waited < 15000 && !markerSeen; waited += 50) {
        emit logger.flushQueues();
        QTest::qWait(50);
        // Each round reads the recorded requests again from the first, so keeping the previous
        // round's events would duplicate them.
        events.clear();
        for (const testsupport::RecordedRequest& request : collector.requests()) {
            for (const QJsonValue& envelope : QJsonDocument::fromJson(request.body).array()) {
                const QJsonObject event = envelope.toObject().value("keyValue").toObject();
                const QString name = event.value("name").toString();
                markerSeen = markerSeen || name == marker;
                // Markers of earlier calls are dropped too, as they share the prefix.
                if (!name.startsWith(MARKER_PREFIX))
                    events.append(event);
            }
        }
    }
    if (!markerSeen)
        qWarning() << "the collector did not receive" << marker;
    return events;
}

QList<QJsonObject> UpdaterServices::collectorEventsNamed(const QString& name)
{
    QList<QJsonObject> named;
    for (const QJsonObject& event : collectorEvents()) {
        if (event.value("name").toString() == name)
            named.append(event);
    }
    return named;
}

QByteArray versionFile(const QString& version, const QString& checksum, const QString& protocol,
                       const QString& viewerProtocol)
{
    QStringList lines{version, checksum};
    if (!protocol.isEmpty())
        lines << protocol;
    if (!viewerProtocol.isEmpty())
        lines << viewerProtocol;
    return lines.join(QLatin1Char('\n')).toUtf8();
}

testsupport::ScriptedAnswer ok(const QByteArray& body)
{
    return testsupport::ScriptedAnswer::withStatus(200, body);
}

} // namespace fixture
