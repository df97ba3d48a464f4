#pragma once

#include "testsupport/HttpTestServer.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QVariant>

#include <memory>

namespace telemetry {
class NetworkLogSender;
}

namespace fixture {

// Stands in for the application object: records the two slots the updater
// calls on it.
class ApplicationStandIn : public QObject
{
    Q_OBJECT

public:
    QList<QPair<QString, QVariant>> settings;
    int closeRequests = 0;

public slots:
    void onSetSettingsValue(QString key, QVariant value) { settings.append(qMakePair(key, value)); }
    void onCloseApplication() { ++closeRequests; }
};

// The updater's outside world on loopback ports: a TLS download feed that
// "Environment/DownloadUrl" points at, and a log collector that the
// log-collector logger posts to. The test CA is trusted for the process.
class UpdaterServices
{
public:
    static const QString VERSION_PATH;
    static const QString QUELMAR_VERSION_PATH;
    static const QString INSTALLER_PATH;
    static const QString QUELMAR_INSTALLER_PATH;

    UpdaterServices();
    ~UpdaterServices();

    bool start();
    void stop();

    testsupport::HttpTestServer feed;
    testsupport::HttpTestServer collector;

    // Every event the collector received so far (after waiting for all
    // events sent before this call).
    QList<QJsonObject> collectorEvents();
    QList<QJsonObject> collectorEventsNamed(const QString& name);

private:
    std::unique_ptr<telemetry::NetworkLogSender> m_sender;
    int m_markers = 0;
};

// A version file's text: version, checksum, protocol and viewer protocol
// lines; an empty text leaves a line out.
QByteArray versionFile(const QString& version, const QString& checksum, const QString& protocol = QString(),
                       const QString& viewerProtocol = QString());

testsupport::ScriptedAnswer ok(const QByteArray& body);

} // namespace fixture
