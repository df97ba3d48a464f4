#pragma once

#include "remote/proto/RemoteSessionManager.h"

#include <QObject>
#include <QString>

#include <memory>

namespace remote::testing {

// Joins two session managers in one process as an XMPP server would: what
// one sends reaches the other on a later turn, with the sender's JID as its
// "from"; requests go to onIncomingRequest, answers to onIncomingReply.
// Cutting the link drops everything sent afterwards.
class ManagerLink : public QObject
{
public:
    ManagerLink(const std::shared_ptr<proto::RemoteSessionManager>& a, const QString& aJid,
                const std::shared_ptr<proto::RemoteSessionManager>& b, const QString& bJid);

    void cut() { m_cut = true; }

private:
    void join(const std::shared_ptr<proto::RemoteSessionManager>& from, const QString& fromJid,
              const std::shared_ptr<proto::RemoteSessionManager>& to);

    bool m_cut = false;
};

} // namespace remote::testing
