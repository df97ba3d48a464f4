/*
 * Keeps a session's state and the time spent in the previous one, and gives the session out as
 * JSON and its enums as log names. A state change passes through setState, which does the timing,
 * the log line and the call of the handler in that order.
 */
#include "remote/proto/Session.h"

#include "remote/helper/SessionFields.h"

#include <QMetaEnum>
#include <QtDebug>

namespace remote::proto {

const QString Session::SESSION_FIELD = QStringLiteral("session");

Session::Session(ContentType type, QObject* parent)
    : QObject(parent)
    , m_type(type)
{
}

Session::~Session()
{
    qDebug("Session::~Session()");
}

void Session::setState(State state)
{
    if (state == m_state)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    // m_stateTime is unset until the first change, so leaving INITIALIZING measures nothing.
    // CONNECTING entered at 0 ms and left at 250 ms gives a duration of 250.
    if (m_state != INITIALIZING)
        m_duration = m_stateTime.msecsTo(now);
    m_stateTime = now;
    const State previous = m_state;
    m_state = state;
    qDebug("%s/%s: %s -> %s (%lld ms)", typeName(), qPrintable(m_sid), stateName(previous), stateName(state),
           static_cast<long long>(m_duration));
    // Called last, so the handler sees the new state and duration and may itself call setState.
    if (m_stateHandler)
        m_stateHandler->onStateChanged(previous, state);
}

qint64 Session::lastActivity() const
{
    return m_activity.isValid() ? m_activity.elapsed() : -1;
}

QJsonObject Session::toJson() const
{
    using namespace remote::helper;
    QJsonObject json;
    json.insert(GUID_FIELD, m_guid);
    json.insert(SID_FIELD, m_sid);
    json.insert(JID_FIELD, m_peerJid);
    json.insert(USER_FIELD, m_user);
    json.insert(TIME_FIELD, m_stateTime.toString(Qt::ISODate));
    // The duration is written as text, while the enums below are written as numbers.
    json.insert(DURATION_FIELD, QString::number(m_duration));
    json.insert(STATE_FIELD, static_cast<int>(m_state));
    json.insert(TYPE_FIELD, static_cast<int>(m_type));
    json.insert(ERROR_FIELD, static_cast<int>(m_error));
    json.insert(CLIENT_TYPE_FIELD, static_cast<int>(m_clientType));
    json.insert(ACCEPTION_REASON_FIELD, static_cast<int>(m_acceptionReason));
    return json;
}

const char* Session::typeName(ContentType type)
{
    // Indexed by the value of ContentType, so the order must follow that enum.
    static const char* const names[] = {"REMOTE",         "REMOTE_TAKEOVER", "REMOTE_INTERACTION",
                                        "REMOTE_FILE",    "REMOTE_PROCESS",  "REMOTE_SERVICE",
                                        "REMOTE_SYSLOG",  "REMOTE_INFO",     "REMOTE_SHELL"};
    const int index = static_cast<int>(type);
    return (index >= 0 && index < int(std::size(names))) ? names[index] : "?";
}

const char* Session::stateName(State state)
{
    // Gives null for a number that is no State, hence the fallback.
    const char* name = QMetaEnum::fromType<State>().valueToKey(state);
    return name ? name : "?";
}

} // namespace remote::proto
