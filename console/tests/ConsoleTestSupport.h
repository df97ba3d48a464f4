#pragma once

// What the console's in-process tests share: the main that makes the
// console's own application object, the settings that keep its telemetry on
// loopback, a job the coordinator runs, the answers to its questions, the
// events its log collector received and what a later start sends it.

#include "../../jobs/tests/FakeConnection.h"
#include "console/app/AppFacade.h"
#include "console/app/SingleApplication.h"
#include "foundation/app/QtLocalPeer.h"
#include "foundation/common/Version.h"
#include "foundation/i18n/Localizer.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/groups/AuditLoggerSettings.h"
#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/TelemetryKeys.h"
#include "jobs/coordinator/AssistantVesk.h"
#include "jobs/executor/JobExecutor.h"
#include "platform/SecuritySession.h"
#include "qmlkit/notifications/NotificationQueue.h"
#include "testsupport/ConsoleTraffic.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/IsolatedEnvironment.h"
#include "widgets/confirm/ConfirmDlg.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLocalSocket>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace consoletest {

constexpr int WAIT_MS = 15000;

// The collector at the test's server; audit records to a loopback port where
// nothing listens. Before the application's init, whose settings are read
// already: the audit address goes through them.
inline void keepConsoleTrafficOnLoopback(const testsupport::HttpTestServer& collector)
{
    testsupport::keepConsoleTrafficOnLoopback(collector.url().toString(QUrl::StripTrailingSlash));
    settings::AuditLoggerSettings audit;
    settings::Configuration::instance()->getAuditLogger(audit);
    audit.url = testsupport::closedLoopbackUrl(QStringLiteral("/v1/add"));
    settings::Configuration::instance()->setAuditLogger(audit);
}

// The telemetry sender posts every 200 ms instead of every 10 s. After the
// application's init.
inline void postTelemetrySoon()
{
    telemetry::audit::AuditLogger::instance().setOptions({{telemetry::keys::ForceTimerInterval, 200}});
}

// The "keyValue" objects of every event the collector received, in order.
inline QList<QJsonObject> collectorEvents(const testsupport::HttpTestServer& collector)
{
    QList<QJsonObject> events;
    for (const testsupport::RecordedRequest& request : collector.requests()) {
        const QJsonArray batch = QJsonDocument::fromJson(request.body).array();
        for (const QJsonValue& envelope : batch)
            events.append(envelope.toObject().value(QStringLiteral("keyValue")).toObject());
    }
    return events;
}

inline QList<QJsonObject> collectorEventsNamed(const testsupport::HttpTestServer& collector, const QString& name)
{
    QList<QJsonObject> named;
    for (const QJsonObject& event : collectorEvents(collector)) {
        if (event.value(QStringLiteral("name")).toString() == name)
            named.append(event);
    }
    return named;
}

// The notifications waiting in the window's queue, highest first.
inline QList<ui::NotificationQueue::Entry> queuedNotifications()
{
    QList<ui::NotificationQueue::Entry> entries;
    ui::NotificationQueue* queue = ui::notificationQueue.get();
    for (auto& entry : queue->select(unsigned(queue->count()), [](ui::NotificationId, const auto&) { return true; }))
        entries.append(*entry);
    // select() took them out: put them back for the window.
    for (const auto& entry : entries)
        queue->push(entry.second, entry.first);
    return entries;
}

inline QStringList queuedMessages()
{
    QStringList messages;
    for (const auto& entry : queuedNotifications())
        messages.append(entry.second->message());
    return messages;
}

// The messages pushed to the window's queue from its making on, also those
// the window has taken out of the queue to show meanwhile.
class PushedMessages : public QObject
{
public:
    PushedMessages()
    {
        ui::NotificationQueue* queue = ui::notificationQueue.get();
        connect(queue, &ui::NotificationQueue::onNotificationAdded, this, [this, queue](ui::NotificationId id) {
            const auto entry = queue->getNotification(id);
            if (entry.second)
                messages.append(entry.second->message());
        });
    }
    QStringList messages;
};

inline void clearNotifications()
{
    ui::NotificationQueue* queue = ui::notificationQueue.get();
    queue->select(unsigned(queue->count()), [](ui::NotificationId, const auto&) { return true; });
}

// Records the addresses handed to the desktop's opener.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// A job of the coordinator that stays connecting until it is ended.
inline std::shared_ptr<jobstest::ProbeJob> startProbeJob(const QString& token)
{
    auto job = std::make_shared<jobstest::ProbeJob>(token);
    app::assistant()->executor()->execute(job);
    return job;
}

// Answers the next confirmation question, as the user would.
class QuestionAnswerer : public QObject
{
public:
    enum Answer { Ok, Cancel, Escape, Terminate };

    explicit QuestionAnswerer(Answer answer)
        : m_answer(answer)
    {
        connect(&m_poll, &QTimer::timeout, this, &QuestionAnswerer::look);
        m_poll.start(20);
    }

    int asked = 0;
    QString header;
    QString title;

private:
    void look()
    {
        auto* dialog = qobject_cast<ConfirmDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        m_poll.stop();
        ++asked;
        title = dialog->windowTitle();
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("header")))
            header = label->text();
        switch (m_answer) {
        case Ok:
        case Cancel: {
            const QString text = m_answer == Ok ? QStringLiteral("Ok") : QStringLiteral("Cancel");
            for (auto* button : dialog->findChildren<QPushButton*>()) {
                if (button->isVisible() && button->text() == text) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
            dialog->terminate();
            return;
        }
        case Escape: QTest::keyClick(dialog, Qt::Key_Escape); return;
        case Terminate: dialog->terminate(); return;
        }
    }

    Answer m_answer;
    QTimer m_poll;
};

inline QString consoleSocketPath()
{
    return platform::SecuritySession::userRuntimeFolder() + '/' +
           SharedTools::QtLocalPeer::socketNameFor(common::ver::PRODUCT_APP_USERID);
}

// What a later start sends over the single-instance channel; the answer.
inline QByteArray sendAsLaterStart(const QString& text)
{
    QLocalSocket socket;
    socket.connectToServer(consoleSocketPath());
    if (!socket.waitForConnected(WAIT_MS))
        return "not connected";
    QDataStream stream(&socket);
    const QByteArray bytes = text.toUtf8();
    stream.writeBytes(bytes.constData(), uint(bytes.size()));
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    // The console reads on this thread's event loop.
    while (clock.elapsed() < 2000 && socket.state() == QLocalSocket::ConnectedState && answer.size() < 3) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        answer += socket.readAll();
    }
    return answer;
}

// The test's application object is the console's own, made as the
// launcher makes it, in an isolated home, in the test environment.
// `prepare` runs in the isolated home before any setting is read.
template <class TestObject>
int consoleTestMain(int argc, char** argv, void (*prepare)() = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto isolation = std::make_unique<testsupport::IsolatedEnvironment>();
    qputenv("ENVIRONMENTNAME", "TEST");
    if (prepare)
        prepare();
    QCoreApplication::setOrganizationName(common::ver::COMPANY_NAME);
    QCoreApplication::setApplicationName(common::ver::PRODUCT_APPNAME);
    QCoreApplication::setApplicationVersion(common::ver::PRODUCT_VERSION);
    settings::Configuration::instance()->initialize();
    int code = 0;
    {
        SingleApplication app(common::ver::PRODUCT_APP_USERID, argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        Localizer::instance()->initialize(common::ver::PRODUCT_KORVINAL);
        {
            TestObject test;
            code = QTest::qExec(&test, argc, argv);
        }
        // What the services log while they go no longer reaches the test.
        qInstallMessageHandler(nullptr);
    }
    settings::Configuration::instance()->shutdown();
    return code;
}

} // namespace consoletest
