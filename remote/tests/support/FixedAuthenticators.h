#pragma once

#include "remote/auth/AuthenticatorBase.h"

namespace remote::proto {

// Authenticators with a fixed outcome, for tests only. None of them runs
// the completion of ProcessMessage, so a session that waits for it stops
// after its first received message.

// Accepts a host's {"key"} and takes it as the session key; anything else
// is rejected with reason 3. Its own message is empty.
class DummyClientAuthenticator : public AuthenticatorBase
{
public:
    DummyClientAuthenticator(const QString&, const QString&);

    void ProcessMessage(const QJsonObject& message, Completion completion) override;
    QJsonObject GetNextMessage() override;
    void resetAuthenticator() override;
};

// Takes any message and answers with a fresh {"key"}, accepting.
class DummyHostAuthenticator : public AuthenticatorBase
{
public:
    DummyHostAuthenticator(const QString&, const QString&);

    void ProcessMessage(const QJsonObject& message, Completion completion) override;
    QJsonObject GetNextMessage() override;
    void resetAuthenticator() override;
};

// Echoes the last message with "shared-info" set to its key, then takes the
// state it was made for: ACCEPTED (made with a key) or REJECTED with the
// reason it was given.
class TrivialAuthenticator : public AuthenticatorBase
{
public:
    TrivialAuthenticator(const QString& key, State state);
    TrivialAuthenticator(State state, int rejectionReason);

    void ProcessMessage(const QJsonObject& message, Completion completion) override;
    QJsonObject GetNextMessage() override;

private:
    State m_nextState;
    QJsonObject m_lastMessage;
};

} // namespace remote::proto
