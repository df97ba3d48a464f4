/*
 * Common base of the sessions, which keeps what they share and leaves the protocol work to
 * subclasses. A subclass fills the protected identity fields and implements closing, the config
 * and the handler setters. Progress is reported through setState, which times each change and
 * tells a single StateHandler.
 */
#pragma once

#include "remote/handler/SessionHandler.h"
#include "remote/proto/ProtocolTypes.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>

#include <memory>

namespace remote::proto {

class RemoteConfig;

// Identity, state with timing, closing error and JSON summary of a session.
class Session : public QObject
{
    Q_OBJECT

public:
    // toJson writes these numbers, so renumbering a state changes the JSON.
    enum State : int {
        INITIALIZING = 0,
        CONNECTING = 1,
        ACCEPTING = 2,
        ACCEPTED = 3,
        AUTHENTICATING = 4,
        AUTHENTICATED = 5,
        SUSPENDED = 6,
        RESUMING = 7,
        CLOSED = 8,
    };
    // Lets stateName find the names at run time.
    Q_ENUM(State)

    enum AcceptionReason : int {
        None = 0,
        ByUser = 1,
        ByTimeout = 2,
        ByRule = 3,
    };
    Q_ENUM(AcceptionReason)

    class StateHandler
    {
    public:
        virtual ~StateHandler() = default;
        // Runs inside setState once the new state is in place; setting the current state again
        // does not call it.
        virtual void onStateChanged(State previous, State current) = 0;
    };

    static const QString SESSION_FIELD;

    explicit Session(ContentType type, QObject* parent = nullptr);
    ~Session() override;

    virtual std::shared_ptr<RemoteConfig> config() const = 0;
    virtual void closeSession(SessionError error) = 0;
    virtual QJsonObject toJson() const;
    virtual void setDataObserver(handler::DataHandlerObserver* observer) = 0;
    virtual void setInfoHandler(const std::shared_ptr<handler::SessionInfoHandler>& handler) = 0;
    virtual void setDataHandler(const std::shared_ptr<handler::SessionDataHandler>& handler) = 0;

    // Checks no order of states; that is up to the caller.
    void setState(State state);
    // Only records the error; it neither closes the session nor changes its state.
    void setError(SessionError error) { m_error = error; }
    // The handler is not owned: it must outlive the session or be reset to null. A new one
    // replaces the old.
    void setStateHandler(StateHandler* handler) { m_stateHandler = handler; }
    StateHandler* stateHandler() const { return m_stateHandler; }
    // Milliseconds since m_activity was last started, or -1 if it never was.
    qint64 lastActivity() const;

    State state() const { return m_state; }
    SessionError error() const { return m_error; }
    ContentType type() const { return m_type; }
    ClientType clientType() const { return m_clientType; }
    AcceptionReason acceptionReason() const { return m_acceptionReason; }
    const QString& guid() const { return m_guid; }
    const QString& peerJid() const { return m_peerJid; }
    const QString& sid() const { return m_sid; }
    const QString& user() const { return m_user; }
    // Milliseconds spent in the state before the current one, not in the current one.
    qint64 duration() const { return m_duration; }

    const char* typeName() const { return typeName(m_type); }
    static const char* typeName(ContentType type);
    const char* stateName() const { return stateName(m_state); }
    static const char* stateName(State state);

protected:
    QString m_guid;
    QString m_peerJid;
    QString m_sid;
    QString m_user;
    // Time of the last state change; invalid before the first.
    QDateTime m_stateTime;
    qint64 m_duration = 0;
    QElapsedTimer m_activity;
    State m_state = INITIALIZING;
    SessionError m_error = OK;
    ContentType m_type;
    ClientType m_clientType = CLIENT_NONE;
    AcceptionReason m_acceptionReason = None;
    StateHandler* m_stateHandler = nullptr;
};

} // namespace remote::proto
