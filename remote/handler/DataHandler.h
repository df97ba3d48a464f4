#pragma once

#include "remote/base/DeclarePtr.h"
#include "remote/handler/DataTransmitter.h"
#include "remote/proto/MessageData.h"
#include "remote/proto/ProtocolTypes.h"
#include "remote/proto/RemoteConfig.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

namespace remote::handler {

// One data service on a session: its command table for requests from the
// peer, and the sender of its own queries.
class DataHandler : public common::DeclarePtr<DataHandler>
{
public:
    using ReplyFunction = std::function<void(const QJsonObject&)>;
    using MemberHandler = std::function<void(const QJsonObject& data, ReplyFunction reply)>;
    using SendFunction = std::function<void(std::shared_ptr<proto::MessageData>)>;

    struct DescriptionHandler
    {
        proto::DescriptionType right = proto::DESCRIPTION_NONE;
        MemberHandler handler;
    };

    DataHandler(proto::MessageDataType dataType, proto::ContentType content, proto::ClientType clientType);
    virtual ~DataHandler() = default;

    // Stops running work; the handler stays usable.
    virtual void freeze() {}
    virtual void setContentPayload(const QJsonObject& payload);
    virtual void setImpersonation(proto::ImpersonationType) {}

    // Sends a query to the peer; `reply` gets its answer once.
    void sendQuery(QJsonObject query, ReplyFunction reply);
    void setContentDescription(const proto::ContentDescription& description);
    const proto::ContentDescription& contentDescription() const { return m_description; }

    void setSendFunction(SendFunction send) { m_send = std::move(send); }
    const SendFunction& sendFunction() const { return m_send; }

    const DescriptionHandler* findCommand(const QString& name) const;

    proto::MessageDataType dataType() const { return m_dataType; }
    proto::ContentType content() const { return m_content; }
    proto::ClientType clientType() const { return m_clientType; }
    const QString& format() const { return m_format; }
    const QString& encoding() const { return m_encoding; }
    proto::ImpersonationType impersonation() const { return m_impersonation; }

protected:
    // The first entry for a name wins.
    void addCommand(const QString& name, proto::DescriptionType right, MemberHandler handler);
    // Answers every command with NOT_PERMITTED "Data request is not permitted".
    static MemberHandler refusing();

    proto::MessageDataType m_dataType;
    proto::ContentType m_content;
    proto::ClientType m_clientType;
    QString m_format;
    QString m_encoding;
    QMap<QString, DescriptionHandler> m_commands;
    SendFunction m_send;
    proto::ContentDescription m_description;
    proto::ImpersonationType m_impersonation = proto::IMPERSONATION_NONE;
};

// A handler that serves one provider contract P; the contract names its data
// type as P::kDataType.
template <typename P>
class ProviderDataHandler : public DataHandler
{
public:
    ProviderDataHandler(std::shared_ptr<P> provider, proto::ContentType content, proto::ClientType clientType)
        : DataHandler(P::kDataType, content, clientType)
        , m_provider(std::move(provider))
    {
    }

    std::shared_ptr<P> provider() const { return m_provider; }

protected:
    // Serves a command from the provider. Over a remote provider (the asking
    // side) a command that needs a right is refused whatever description the
    // session stored, so a peer's request never reaches back into this side.
    void addServed(const QString& name, proto::DescriptionType right, MemberHandler handler)
    {
        if (right != proto::DESCRIPTION_NONE && m_provider->providerType() == P::REMOTE)
            handler = refusing();
        addCommand(name, right, std::move(handler));
    }

    // Makes the session's transmitter of the contract, sending through this
    // handler, and gives it to the provider as its delegate. The handler
    // unbinds it when it goes (`unlinkTransmitter`).
    template <typename Transmitter>
    std::shared_ptr<Transmitter> linkTransmitter()
    {
        auto transmitter = std::make_shared<Transmitter>();
        transmitter->setQueryFunction([this](QJsonObject query, DataTransmitter::ReplyFunction reply) {
            sendQuery(std::move(query), std::move(reply));
        });
        m_provider->setDelegate(transmitter);
        return transmitter;
    }
    // Whoever still holds the transmitter can no longer send through us.
    static void unlinkTransmitter(DataTransmitter* transmitter)
    {
        if (transmitter)
            transmitter->setQueryFunction({});
    }

    std::shared_ptr<P> m_provider;
};

// Makes the remote provider, then its handler for the client type.
template <typename Handler, typename RemoteProvider>
DataHandler::_ptr createDataHandler(proto::ClientType clientType)
{
    auto provider = std::make_shared<RemoteProvider>();
    return std::make_shared<Handler>(provider, clientType);
}

} // namespace remote::handler
