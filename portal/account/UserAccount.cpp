/*
 * Ties the stored login to one running session: logIn builds the session from the record, logOut
 * and shutdown end it through endSession. The session pointer is the signed-in state, and it
 * decides whether the logout signals go out.
 */
#include "portal/account/UserAccount.h"

#include "foundation/environment/CEnvironment.h"
#include "foundation/environment/RemoteControlConfigurator.h"
#include "portal/account/LoginRecord.h"
#include "portal/account/UserSession.h"

#include <QtDebug>

namespace app {

namespace {

const QString KEY_CONFIGURATION = QStringLiteral("configuration");

} // namespace

UserAccount::UserAccount(QObject* parent)
    : AccountPublisher(parent)
{
}

// Defined here, where UserSession is a complete type, as the unique_ptr needs to delete it.
UserAccount::~UserAccount() = default;

void UserAccount::init()
{
    keepOnlyRememberedRecord();
    setInitialized(true);
}

void UserAccount::shutdown()
{
    // Emitted while the session still exists, so listeners can use it one last time.
    if (m_session)
        emit sig_onUserLoggingOut();
    const bool ended = endSession();
    keepOnlyRememberedRecord();
    Initializer::shutdown();
    if (ended)
        emit sig_onUserLogout();
}

QString UserAccount::activeCompany() const
{
    return LoginRecord::stored().companySubDomain;
}

QString UserAccount::activeDomain() const
{
    return CEnvironment::instance()->veskDomain;
}

QString UserAccount::displayUserName() const
{
    return m_session ? m_session->displayName() : QString();
}

void UserAccount::logIn(const QJsonObject& environment)
{
    if (!CEnvironment::instance()->doImportEnv(environment))
        qWarning("environment settings were not imported");
    const LoginRecord record = LoginRecord::stored();
    RemoteControlConfigurator::instance()->_configure(environment.value(KEY_CONFIGURATION).toObject());

    // A second sign-in replaces the first without a logout in between.
    if (m_session)
        m_session->end();
    // Listeners see a second sig_onUserLogin here with no logout signal before it.
    m_session = std::make_unique<UserSession>(record);
    m_session->start();
    qInfo().noquote() << "user session started, session id" << m_session->sessionId();
    emit sig_onUserLogin();
}

void UserAccount::logOut()
{
    if (m_session)
        emit sig_onUserLoggingOut();
    // Without a session this returns false: the record is still wiped, but no signal goes out.
    const bool ended = endSession();
    LoginRecord::wipe();
    if (ended)
        emit sig_onUserLogout();
}

bool UserAccount::endSession()
{
    if (!m_session)
        return false;
    m_session->end();
    // The id is read from the session, so the log line comes before the reset.
    qInfo().noquote() << "user session ended, session id" << m_session->sessionId();
    m_session.reset();
    return true;
}

void UserAccount::keepOnlyRememberedRecord()
{
    const LoginRecord record = LoginRecord::stored();
    // A record with isLoggedIn true but autoLoginEnabled false is wiped; an empty one needs no
    // write.
    if (record.isEmpty() || record.remembered())
        return;
    LoginRecord::wipe();
    qInfo("stored login dropped: it was not a remembered sign-in");
}

} // namespace app
