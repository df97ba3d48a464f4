#pragma once

#include "remote/proto/MessageData.h"
#include "remote/proto/MessageJson.h"
#include "remote/proto/ProtocolTypes.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/signaling/XmlMessage.h"

#include <QString>

#include <memory>

namespace remote::proto {

// The "remote" element of one protocol message: its attributes, an optional
// reason with a session error, and the contents and bodies it carries.
class RemoteMessage : public signaling::XmlMessage, public RemoteMessageTypes
{
public:
    RemoteMessage(Version version, const QString& sid, ActionType action);

    // Reads the "remote" child of the IQ element; false when the message must
    // not be used.
    bool parseXml(const QDomElement& iq) override;
    // Writes the "remote" element at the writer's position.
    void toXml(QXmlStreamWriter* writer) const override;

    static bool isRemoteMessage(const QDomElement& element);
    static const char* actionTypeName(ActionType action);
    static const char* reasonName(Reason reason);

    ActionType action;
    ClientType clientType = CLIENT_NONE;
    QString status;
    QString sid;
    QString initiator;
    Reason reason = UNKNOWN_REASON;
    SessionError sessionError = OK;
    Version version;
    std::shared_ptr<RemoteConfig> config;
    std::shared_ptr<MessageAuth> auth;
    std::shared_ptr<MessageData> data;
    std::shared_ptr<MessageInfo> info;

private:
    bool parseReason(const QDomElement& remote);
    bool parseChildren(const QDomElement& remote);
};

} // namespace remote::proto
