/*
 * One takeover is followed from its start command to its closing status. The usual path is
 * initNewSession, acceptNewSession, an optional processAuthStep while approval is pending, then
 * processAuthDone, which creates the token and starts the info handler. The handler's report comes
 * back through onHostStarted and goes to the console as a status, with the token if the host is
 * ready. Manager and handler are held weakly, so each use locks them first and does without them
 * if they are gone. Closing reports to the console only from the two authentication states.
 */
#include "signalling/qad/QadSession.h"

#include "foundation/common/Identifiers.h"
#include "remote/proto/MessageJson.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/proto/SessionErrors.h"
#include "signalling/qad/QadSessionManager.h"
#include "signalling/qad/SessionUserText.h"
#include "signalling/stanzas/QadCommandNames.h"

namespace remote::qad {

using namespace remote::proto;
using N = QadCommandNames;

namespace {

constexpr int kStatusTimeoutMs = 10000;
constexpr int kActionTimeoutMs = 30000;
const QString kHostReportField = QStringLiteral("Pellor");
const QString kDescriptionScheme = QStringLiteral("scheme");

const ContentDescription::Items& printItems()
{
    // Both the offered description and the support test use this one list, so they cannot drift
    // apart.
    static const ContentDescription::Items items{{PROTO_QAD, TRANSPORT_XMPP, 1}};
    return items;
}

// Older consoles know no "finish"; a missing or unreadable version is older.
bool knowsFinish(const QJsonObject& startBody)
{
    const QadCommandIq::Version version(startBody.value(N::QAD_PROTOCOL_VER_FIELD).toString());
    const QadCommandIq::Version minimum(N::QAD_PROTOCOL_VER_1_1);
    if (version.major < 0 || version.minor < 0)
        return false;
    // The major number decides first. With a minimum of 1.1, version 1.0 fails, 1.1 passes, and
    // 2.0 passes although its minor number is lower.
    return version.major > minimum.major || (version.major == minimum.major && version.minor >= minimum.minor);
}

} // namespace

QadSession::QadSession(const std::shared_ptr<QadSessionManager>& manager)
    : Session(REMOTE_TAKEOVER)
    , m_manager(manager)
{
}

void QadSession::initNewSession(const QadCommandIq& iq, const QJsonObject& body)
{
    m_startIq = iq;
    m_startBody = body;
    m_peerJid = iq.from();
    m_sid = body.value(N::QAD_SESSION_KEY_FIELD).toString();
    m_user = sessionUserText(body.value(N::QAD_USERNAME_FIELD).toString(), body.value(N::QAD_HOST_FIELD).toString());
    m_clientType = CLIENT_KORVINAL;
    // The key is the session's identity for the manager, so a start without one closes the
    // session; the manager notices because the state is not ACCEPTING.
    if (m_sid.isEmpty()) {
        closeSession(INCOMPATIBLE_PROTOCOL);
        return;
    }
    // Printing is offered only if the manager's configuration for this client type has it.
    // Otherwise the session's own config lacks the print items, and the print extension later
    // answers DENIED.
    bool printing = false;
    if (auto manager = m_manager.lock()) {
        if (auto configured = manager->config(CLIENT_KORVINAL))
            printing = hasConfigPrintingSupport(configured);
    }
    ContentDescription description{{DESCRIPTION_CONTROL, {{PROTO_QAD, TRANSPORT_ICE, 1}}}};
    description.xmlns = kDescriptionScheme;
    if (printing)
        description.addDesc({{DESCRIPTION_PRINT, printItems()}});
    RemoteContent content(REMOTE_TAKEOVER, QString(), body);
    content.description = description;
    m_config = std::make_shared<RemoteConfig>(std::initializer_list<RemoteContent>{content});
    // Set last, so that the config is complete once the state says ACCEPTING.
    setState(ACCEPTING);
}

bool QadSession::hasConfigPrintingSupport(const std::shared_ptr<RemoteConfig>& config)
{
    if (!config)
        return false;
    return config->testContent(REMOTE_TAKEOVER, ContentDescription{{DESCRIPTION_PRINT, printItems()}});
}

void QadSession::acceptNewSession()
{
    // The guard keeps the handler from being initialised twice or for a session that has closed in
    // the meantime.
    if (m_state != ACCEPTING)
        return;
    if (auto handler = m_infoHandler.lock())
        handler->init(config(), m_clientType);
    setState(ACCEPTED);
}

void QadSession::processAuthStep()
{
    if (m_state != CLOSED)
        setState(AUTHENTICATING);
}

void QadSession::processAuthDone(const QString& reason)
{
    if (m_state == CLOSED)
        return;
    // Stored first, so the reason can be read by the time the state becomes AUTHENTICATED.
    m_acceptingReason = reason;
    onAuthenticated();
}

void QadSession::onAuthenticated()
{
    m_token = common::createToken();
    if (auto handler = m_infoHandler.lock()) {
        // The callback holds the session weakly. A strong pointer would let the handler keep the
        // session alive, while this way a report that comes after its end is ignored.
        const std::weak_ptr<QadSession> weak = weak_from_this();
        handler->start(m_token, [weak](std::shared_ptr<MessageInfo> message) {
            auto self = weak.lock();
            if (self && message)
                self->onHostStarted(message->json);
        });
    }
    setState(AUTHENTICATED);
}

void QadSession::onHostStarted(const QJsonObject& json)
{
    // A report without the expected object or status yields an empty string here and so ends up as
    // DENIED.
    const QString status = json.value(kHostReportField).toObject().value(N::RT_STATUS_FIELD).toString();
    if (status == N::QAD_STATUS_READY)
        sendQadStatus(N::QAD_STATUS_READY, {{N::QAD_TOKEN_FIELD, m_token}});
    else if (status == N::QAD_STATUS_RESTART)
        sendQadStatus(N::QAD_STATUS_RESTART, {});
    else
        sendQadStatus(N::QAD_STATUS_DENIED, {});
}

void QadSession::sendQadStatus(const QString& status, const QJsonObject& extra)
{
    QJsonObject body{{N::QAD_SESSION_KEY_FIELD, m_startBody.value(N::QAD_SESSION_KEY_FIELD)},
                     {N::QAD_STATUS_FIELD, status}};
    // Only known fields are copied from extra, and the token goes out with READY alone, so passing
    // it with another status does not reveal it.
    if (status == N::QAD_STATUS_READY && extra.contains(N::QAD_TOKEN_FIELD) && !extra.value(N::QAD_TOKEN_FIELD).isNull())
        body.insert(N::QAD_TOKEN_FIELD, extra.value(N::QAD_TOKEN_FIELD));
    // The whole message is dropped for a console that does not know this status; the session still
    // closes as usual.
    if (status == N::QAD_STATUS_FINISH && !knowsFinish(m_startBody))
        return;
    if (extra.contains(N::QAD_STATUS_REASON_FIELD) && !extra.value(N::QAD_STATUS_REASON_FIELD).isNull())
        body.insert(N::QAD_STATUS_REASON_FIELD, extra.value(N::QAD_STATUS_REASON_FIELD));
    auto manager = m_manager.lock();
    if (!manager)
        return;
    QadCommandIq iq;
    iq.setType(QXmppIq::Set);
    iq.setCommand(QadCommandIq::CMD_QAD_STATUS);
    iq.setTo(m_startIq.from());
    iq.timeout = kStatusTimeoutMs;
    iq.setData(body);
    manager->sendRequest(iq);
}

void QadSession::sendQadActionRequest(const QJsonObject& body)
{
    auto manager = m_manager.lock();
    if (!manager)
        return;
    QJsonObject data = body;
    // Overwrites a key that the extension may have put in, so the request always names this
    // session.
    data.insert(N::QAD_SESSION_KEY_FIELD, m_sid);
    QadCommandIq iq;
    iq.setType(QXmppIq::Set);
    iq.setCommand(QadCommandIq::CMD_ACTION_QAD);
    iq.setTo(m_startIq.from());
    iq.timeout = kActionTimeoutMs;
    iq.setData(data);
    manager->sendRequest(iq);
}

void QadSession::sendQadActionResponse(const QadCommandIq& iq, const QJsonObject& body)
{
    auto manager = m_manager.lock();
    // Without a sender address there is nobody to reply to.
    if (!manager || iq.from().isEmpty())
        return;
    manager->sendReply(iq.makeResponse(body));
}

void QadSession::closeSession(SessionError error)
{
    // The error is set even if the session is already closed, so a second close can still change
    // it but sends no further status.
    setError(error);
    if (m_state == CLOSED)
        return;
    // Before these states the manager answers the start command itself, and a status as well would
    // report the same end twice.
    if (m_state == AUTHENTICATING || m_state == AUTHENTICATED) {
        QString status = N::QAD_STATUS_ERROR;
        QString reason = QString::fromLatin1(sessionErrorToJson(error));
        // The defaults above suit the remaining errors: UNKNOWN_ERROR goes out as ERROR with its
        // JSON text as the reason. SESSION_REJECTED_BY_TIMEOUT becomes DENIED with the timeout
        // reason, so the console can tell it from a refusal by the user.
        switch (error) {
        case OK:
        case END_SESSION:
            status = N::QAD_STATUS_FINISH;
            break;
        case SESSION_REJECTED:
            status = N::QAD_STATUS_DENIED;
            reason = N::QAD_APPROVAL_BY_USER;
            break;
        case SESSION_REJECTED_BY_TIMEOUT:
            status = N::QAD_STATUS_DENIED;
            reason = N::QAD_APPROVAL_BY_TIMEOUT;
            break;
        case HOST_OVERLOAD:
            status = N::QAD_STATUS_BUSY;
            reason = QLatin1String("");
            break;
        default:
            break;
        }
        sendQadStatus(status, {{N::QAD_STATUS_REASON_FIELD, reason}});
    }
    // The state changes after the status has been handed over, and from then on the authentication
    // steps and further closes do nothing to the session.
    setState(CLOSED);
}

} // namespace remote::qad
