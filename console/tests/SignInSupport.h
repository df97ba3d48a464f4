#pragma once

// Signs the in-process console in through its own sign-in form, against the
// fake portal: the stored proxy points at the fake's proxy (which maps the
// TEST portal domains to the fake), then the form is filled and sent.

#include "WindowDriver.h"

#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "console/app/AppFacade.h"
#include "portal/account/UserAccount.h"

namespace consoletest {

// Before the application's init: the console reaches the portal only through
// this proxy.
inline void useProxyAt(quint16 port)
{
    settings::ProxySettings proxy;
    settings::Configuration::instance()->getProxy(proxy);
    proxy.enabled = true;
    proxy.host = QStringLiteral("127.0.0.1");
    proxy.port = port;
    settings::Configuration::instance()->setProxy(proxy);
}

// The portal form, filled: "LoginPage_Domain" takes the company's portal
// host (e.g. "acme.test.veskportal.example").
inline void fillPortalForm(const QString& domain, const QString& account, const QString& password, bool remember)
{
    QTRY_VERIFY_WITH_TIMEOUT(isShown(QStringLiteral("LoginPage")), 15000);
    clickItem(QStringLiteral("LoginPage_PortalMode"));
    typeInto(QStringLiteral("LoginPage_Domain"), domain);
    typeInto(QStringLiteral("LoginPage_Account"), account);
    typeInto(QStringLiteral("LoginPage_Password"), password);
    if (windowItem(QStringLiteral("LoginPage_RememberMe"))->property("checked").toBool() != remember)
        clickItem(QStringLiteral("LoginPage_RememberMe"));
}

inline void signInToPortal(const QString& domain, const QString& account, const QString& password, bool remember)
{
    fillPortalForm(domain, account, password, remember);
    QVERIFY(windowItem(QStringLiteral("LoginPage_SignIn"))->isEnabled());
    clickItem(QStringLiteral("LoginPage_SignIn"));
}

// The native account is signed in and the cover has faded out.
inline void waitUntilSignedIn(int timeoutMs = 15000)
{
    QTRY_VERIFY_WITH_TIMEOUT(app::account()->isLoggedIn(), timeoutMs);
    QQuickItem* cover = windowItem(QStringLiteral("DeviceListCoveringWaiter"));
    QVERIFY(cover);
    QTRY_VERIFY_WITH_TIMEOUT(!cover->property("isVisible").toBool(), timeoutMs);
    QCOMPARE(cover->opacity(), 0.0);
}

} // namespace consoletest
