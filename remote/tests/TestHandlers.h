/*
 * Carries a question from a provider to the wire and back for any data type the templates are
 * given. A call to ask() on the remote provider goes to its delegate, the transmitter that the
 * handler's constructor installed, which packs it into one JSON query and passes it to that
 * handler's sendQuery. The answer is then split into a reply and an error for the caller. The
 * handler also serves two commands itself, so the same class can stand on the asking or the
 * serving side.
 */
#pragma once

// Stand-in data services for the tests: a provider contract, its remote
// provider, a transmitter and a handler, made the way the real services are.

#include "remote/base/Provider.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/handler/DataHandler.h"
#include "remote/handler/DataTransmitter.h"
#include "remote/handler/HandlerNames.h"

#include <QJsonObject>

namespace testhandlers {

using namespace remote;

template <proto::MessageDataType D>
class EchoProvider : public base::Provider<EchoProvider<D>>
{
public:
    using Reply = std::function<void(const QJsonObject& reply, const base::Error& error)>;
    static constexpr proto::MessageDataType kDataType = D;

    explicit EchoProvider(typename base::Provider<EchoProvider<D>>::ProviderType type)
        : base::Provider<EchoProvider<D>>(type)
    {
    }
    virtual void ask(const QString& command, const QJsonObject& arguments, Reply reply) = 0;
};

template <proto::MessageDataType D>
class RemoteEchoProvider : public EchoProvider<D>
{
public:
    RemoteEchoProvider() : EchoProvider<D>(EchoProvider<D>::REMOTE) {}
    void ask(const QString& command, const QJsonObject& arguments, typename EchoProvider<D>::Reply reply) override
    {
        // With no delegate set, the question ends here and the reply function is not called.
        if (const auto delegate = this->delegate())
            delegate->ask(command, arguments, std::move(reply));
    }
};

template <proto::MessageDataType D>
class EchoTransmitter : public handler::DataTransmitter, public EchoProvider<D>
{
public:
    EchoTransmitter() : EchoProvider<D>(EchoProvider<D>::REMOTE) {}
    void ask(const QString& command, const QJsonObject& arguments, typename EchoProvider<D>::Reply reply) override
    {
        query(QJsonObject{{handler::DATA_CMD_NAME, command}, {handler::DATA_CMD_QUERY, arguments}},
              [reply = std::move(reply)](const QJsonObject& answer) {
                  // Both parts are read whatever the answer holds: a missing key yields an empty
                  // object, so an answer without error info still deserializes an Error from {},
                  // and the caller gets both arguments.
                  const auto error = base::deserialize<base::Error>(answer.value(handler::DATA_ERROR_INFO).toObject()).first;
                  reply(answer.value(handler::DATA_CMD_REPLY).toObject(), error);
              });
    }
};

template <proto::MessageDataType D, proto::ContentType C>
class EchoHandler : public handler::ProviderDataHandler<EchoProvider<D>>
{
public:
    EchoHandler(const std::shared_ptr<EchoProvider<D>>& provider, proto::ClientType clientType)
        : handler::ProviderDataHandler<EchoProvider<D>>(provider, C, clientType)
        , m_transmitter(std::make_shared<EchoTransmitter<D>>())
    {
        // The query function is set before the transmitter becomes the provider's delegate, so
        // that a question arriving through the provider finds the way to sendQuery in place.
        m_transmitter->setQueryFunction([this](QJsonObject query, handler::DataTransmitter::ReplyFunction reply) {
            this->sendQuery(std::move(query), std::move(reply));
        });
        provider->setDelegate(m_transmitter);
        // Echoes its input: data {"a": 1} comes back as {"os": "test", "asked": {"a": 1}} under
        // the reply key, which shows a test what reached the command.
        this->addCommand(QStringLiteral("system-info"), proto::DESCRIPTION_LIST,
                         [](const QJsonObject& data, handler::DataHandler::ReplyFunction reply) {
                             reply(QJsonObject{{handler::DATA_CMD_REPLY, QJsonObject{{"os", "test"}, {"asked", data}}}});
                         });
        // This entry has no function, so if it replaced the one above, the command would have
        // nothing to run.
        this->addCommand(QStringLiteral("system-info"), proto::DESCRIPTION_NONE, {}); // first entry wins
        // Tied to another right than the command above, so that a test can grant one without the
        // other.
        this->addCommand(QStringLiteral("kill-all"), proto::DESCRIPTION_KILL,
                         [](const QJsonObject&, handler::DataHandler::ReplyFunction reply) { reply({}); });
    }

    // A count rather than a flag, so that a test can tell one call from two.
    void freeze() override { ++frozen; }
    void setImpersonation(proto::ImpersonationType type) override { this->m_impersonation = type; }

    int frozen = 0;

private:
    // Keeps the transmitter alive as long as the handler, whatever the provider does with its
    // delegate.
    std::shared_ptr<EchoTransmitter<D>> m_transmitter;
};

using InfoProvider = EchoProvider<proto::DATA_SYSTEM_INFO>;
using FileProvider = EchoProvider<proto::DATA_FILE_TRANSFER>;
using InfoHandler = EchoHandler<proto::DATA_SYSTEM_INFO, proto::REMOTE_INFO>;
using FileHandler = EchoHandler<proto::DATA_FILE_TRANSFER, proto::REMOTE_FILE>;

inline void registerTestHandlers()
{
    // The static's initializer runs once per process, so each test may call this function without
    // registering the handlers again.
    static const bool done = [] {
        using Dispatcher = client::RemoteConnectionToHost::RemoteDispatcher;
        Dispatcher::registerContentHandler(proto::REMOTE_INFO,
                                           handler::createDataHandler<InfoHandler, RemoteEchoProvider<proto::DATA_SYSTEM_INFO>>);
        Dispatcher::registerContentHandler(proto::REMOTE_FILE,
                                           handler::createDataHandler<FileHandler, RemoteEchoProvider<proto::DATA_FILE_TRANSFER>>);
        return true;
    }();
    Q_UNUSED(done)
}

} // namespace testhandlers
