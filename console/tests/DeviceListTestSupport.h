#pragma once

// What the console's device-list tests share: signing in to a company as
// the QML sign-in does, the portal's device list, the calls the main
// window makes of the QML portal services as the shell's event manager
// reports them, and the jobs that start.

#include "../../signalling/tests/DeviceFixtures.h"
#include "console/app/AppFacade.h"
#include "console/app/SingleApplication.h"
#include "console/window/AssistantWindow.h"
#include "foundation/environment/ServiceDomains.h"
#include "foundation/settings/ConfigData.h"
#include "jobs/coordinator/AssistantVesk.h"
#include "jobs/core/ConnectionJob.h"
#include "jobs/executor/JobExecutor.h"
#include "portal/account/UserAccount.h"
#include "signalling/jid/XmppClientTypes.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace devicelisttest {

// The account's domain in the test environment's default location.
inline const QString DOMAIN = service::TEST_PORTAL;

inline SingleApplication& application()
{
    return *app::getApp();
}

inline AssistantWindow& controller()
{
    return *app::window();
}

// A remembered sign-in of the company, as the QML sign-in stores it, then
// the login with the portal's remote-control configuration in the
// environment (by default the location EUC1); returns once the main window
// has reacted.
inline void signIn(const QString& company, const QJsonObject& configuration = {},
                   QJsonObject environment = {{"locationName", "EUC1"}})
{
    settings::ConfigData().setAuthData({{"isLoggedIn", true},
                                        {"autoLoginEnabled", true},
                                        {"authMode", 2},
                                        {"companySubDomain", company},
                                        {"ssoToken", "tok-session"},
                                        {"displayName", "Anna"},
                                        {"locationName", environment.value("locationName")}});
    environment.insert("configuration", configuration);
    app::account()->logIn(environment);
    // The reactions are queued, and the observers' stop runs one turn later.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

inline void signOut()
{
    app::account()->logOut();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The portal's remote-control configuration with XMPP options.
inline QJsonObject xmppConfiguration(const QString& host, quint16 port, const QString& password = QString())
{
    return {{"xmpp", QJsonObject{{"host", host}, {"port", int(port)}, {"password", password}, {"tlsMode", 1}}}};
}

// The company observers' account on the XMPP server, and its password as
// the portal's configuration hands it over.
inline const QString OBSERVER_PASSWORD = QStringLiteral("observer-pw");

inline QString observerUser(const QString& company)
{
    return QLatin1String(XMPP_COMPANY_OBSERVER_USER) + QLatin1Char('.') + company;
}

// A portal device of the company whose agent's JID is "<token>.<company>@<domain>".
inline QJsonObject device(const QString& token, int id, const QString& company, int osType = 4,
                          const QString& domain = DOMAIN)
{
    return fixtures::device(token, QStringLiteral("Device ") + token, id,
                            {{"os_type", osType}, {"login_on_xmpp", token + "." + company + "@" + domain}});
}

// A full device list as the portal answers it.
inline void loadDevices(const QJsonArray& devices)
{
    controller().devicesModel().setListData(fixtures::list(devices));
}

// The shell's event manager, which hears every call of a server function.
inline QObject* appEventManager()
{
    QObject* root = controller().engine()->rootObjects().value(0);
    if (!root)
        return nullptr;
    QQmlExpression expression(qmlContext(root), root, QStringLiteral("AppEventManager"));
    return expression.evaluate().value<QObject*>();
}

// The server functions called, in order, each with its one argument.
class ServerCalls
{
public:
    ServerCalls()
        : m_spy(appEventManager(), SIGNAL(portalEvent(QString, QVariant)))
    {
    }

    bool isValid() const { return m_spy.isValid(); }
    QStringList names() const
    {
        QStringList called;
        for (const QList<QVariant>& call : m_spy)
            called.append(call.at(0).toString());
        return called;
    }
    QJsonObject argument(int index) const
    {
        QVariant value = m_spy.at(index).at(1);
        if (value.userType() == qMetaTypeId<QJSValue>())
            value = value.value<QJSValue>().toVariant();
        return QJsonObject::fromVariantMap(value.toMap());
    }
    int count() const { return m_spy.count(); }
    void clear() { m_spy.clear(); }

private:
    QSignalSpy m_spy;
};

// The jobs the coordinator starts, as they start.
class StartedJobs : public QObject
{
public:
    StartedJobs()
    {
        connect(
            app::assistant()->executor(), &jobs::JobExecutor::sig_onJobStarted, this,
            [this](ConnectionJob::_ptr job) { jobs.append(job); }, Qt::DirectConnection);
    }
    QStringList tokens() const
    {
        QStringList started;
        for (const auto& job : jobs)
            started.append(job->deviceToken());
        return started;
    }
    QList<ConnectionJob::_ptr> jobs;
};

} // namespace devicelisttest
