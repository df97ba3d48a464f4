#pragma once

#include "remote/proto/MessageJson.h"
#include "remote/proto/ProtocolTypes.h"

#include <functional>

namespace remote::proto {

// The data body of a session-data message. Its reply callback never goes on
// the wire: it travels from a query to the reply of its IQ.
class MessageData : public MessageJson
{
public:
    using ReplyCallback = std::function<void(const QJsonObject&)>;

    MessageData(MessageDataType type, const QString& format, const QString& encoding);

    bool parseXml(const QDomElement& element) override;
    void toXml(QXmlStreamWriter* writer) const override;

    MessageDataType type;
    ReplyCallback replyCallback;
};

} // namespace remote::proto
