/*
 * Connects FakeHost to the real file command handler in both directions. A console query enters
 * through the data hook, is wrapped as MessageData and passes through the dispatcher to the
 * handler, and the reply returns through the hook's answer callback. What the device side sends on
 * its own leaves through the callback given to the dispatcher's start and becomes a push.
 */
#include "remote/tests/support/HostFileService.h"

#include "remote/handler/HandlerNames.h"
#include "testsupport/FakeHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

using namespace remote;

HostFileService::HostFileService(FakeHost& host, const proto::ContentDescription& description,
                                 proto::ClientType consoleType)
    : m_dispatcher(std::make_shared<handler::SessionDataDispatcher>())
    , m_provider(std::make_shared<filesys::LocalFileSysProvider>())
    , m_host(host)
{
    m_dispatcher->init(nullptr, consoleType);
    // What the device side sends goes to the console as a FakeHost push; the
    // console's answer comes back to the query's reply callback.
    m_dispatcher->start(QString(), [this](std::shared_ptr<proto::MessageData> message) {
        if (!message)
            return;
        // Taken out and captured by value, so it does not depend on the message still existing
        // when the console answers. It may be empty when the sender expects no reply.
        proto::MessageData::ReplyCallback reply = std::move(message->replyCallback);
        m_host.pushData(message->json, [reply](const QJsonObject& answer) {
            if (reply)
                reply(answer);
        });
    });
    m_handler = std::make_shared<handler::FileSysHandler>(m_provider, consoleType);
    // The rights are set before the handler is added and before the hook lets queries in.
    m_handler->setContentDescription(description);
    m_dispatcher->addHandler(m_handler);

    m_host.setDataHook([this](const QJsonObject& body, FakeHost::DataAnswer answer) {
        // Counted on arrival, whatever the answer turns out to be.
        ++m_served;
        auto request = std::make_shared<proto::MessageData>(proto::DATA_FILE_TRANSFER, handler::CMD_FORMAT_JSON,
                                                            handler::CMD_ENCODING_PLAIN);
        request->json = body;
        // A null reply is turned into an empty object, so the console still gets an answer.
        m_dispatcher->handle(request, [answer](std::shared_ptr<proto::MessageData> reply) {
            answer(reply ? reply->json : QJsonObject());
        });
    });
}

HostFileService::~HostFileService()
{
    // The hook captures `this` and must not stay in the host, which outlives this object.
    m_host.setDataHook({});
}

proto::ContentDescription HostFileService::rights(std::initializer_list<proto::DescriptionType> granted)
{
    proto::ContentDescription description;
    for (const proto::DescriptionType right : granted)
        description.items.insert(right, {});
    return description;
}

QString HostFileService::path(const QString& relative) const
{
    return QDir(m_disk.path()).filePath(relative);
}

bool HostFileService::writeFile(const QString& relative, const QByteArray& content) const
{
    const QString target = path(relative);
    // For "a/b.txt" this makes "a" first; folders that already exist are no failure. A file of
    // that name is overwritten.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    QFile file(target);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace testsupport
