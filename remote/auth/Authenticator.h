#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>

namespace remote::proto {

// Decides, for one session, whether the two sides admit each other, by
// exchanging JSON messages that the session carries as authentication bodies.
class Authenticator
{
public:
    enum State : int {
        WAITING_MESSAGE = 0,
        MESSAGE_READY = 1,
        ACCEPTED = 2,
        REJECTED = 3,
        PROCESSING_MESSAGE = 4,
    };

    using Message = std::unique_ptr<QJsonObject>;
    using Completion = std::function<void()>;

    static const QString kUserTokenTag;
    static const QString kAuthMethodTag;
    static const QString kUserInfoTag;
    static const QString kAuthKeyTag;
    static const QString kAcceptingReason;
    static const QString kSharedInfoTag;
    static const QString kKeyTag;

    virtual ~Authenticator() = default;

    virtual State state() const = 0;
    virtual bool started() const = 0;
    virtual int accepting_reason() const = 0;
    virtual int rejection_reason() const = 0;
    virtual void ProcessMessage(const QJsonObject& message, Completion completion);
    virtual QJsonObject GetNextMessage() = 0;
    virtual QString authKey() const = 0;
    virtual void resetAuthenticator() = 0;
    virtual void setData(const QJsonObject& data);

    static const char* stateName(State state);
    const char* stateName() const { return stateName(state()); }

    static Message CreateAuthenticatorMessage(const QJsonObject& message);
    static QString toString(const QJsonObject& message);
    // The message for a log line: the secret members ("auth-key",
    // "user-token", "key") keep their names, never their values.
    static QString toLogString(const QJsonObject& message);
    static QString getField(const QJsonObject& message, const QString& key);
    static void setField(QJsonObject& message, const QString& key, const QString& value);
    static QString generateKey();
};

// Gives every new session its authenticator.
class AuthenticatorFactory
{
public:
    virtual ~AuthenticatorFactory() = default;
    // For a session this side opens; null when none can be made.
    virtual std::unique_ptr<Authenticator> CreateAuthenticator(const QJsonObject& data) = 0;
    // For a session the peer opens. Only a factory of the host role, whose
    // authenticators validate the peer, gives one.
    virtual std::unique_ptr<Authenticator> CreateIncomingAuthenticator(const QJsonObject& data);
};

} // namespace remote::proto
