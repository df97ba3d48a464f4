// Feeds arbitrary bytes to the readers of the "remote" element and of its
// bodies: as an IQ stanza, as body text in each format, and as raw deflate
// and binary JSON input.

#include "remote/handler/HandlerNames.h"
#include "remote/proto/BodyCodec.h"
#include "remote/proto/RemoteMessage.h"
#include "remote/signaling/XmppIqRequest.h"

#include <QByteArray>
#include <QDomDocument>
#include <QXmlStreamWriter>

#include <cstddef>
#include <cstdint>

namespace {
void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

void readStanza(const QByteArray& bytes)
{
    QDomDocument document;
    if (!document.setContent(bytes, true))
        return;
    const QDomElement root = document.documentElement();
    remote::signaling::IqRequest request;
    request.parse(root);
    remote::proto::RemoteMessage::isRemoteMessage(root);
    if (!request.message)
        return;
    // What was read must write and read again without trouble.
    QByteArray written;
    QXmlStreamWriter writer(&written);
    request.toXml(&writer);
    QDomDocument again;
    if (again.setContent(written, true)) {
        remote::signaling::IqRequest reread;
        reread.parse(again.documentElement());
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (qInstallMessageHandler(quietMessages), true);
    Q_UNUSED(quiet);
    using namespace remote::handler;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));

    readStanza(bytes);

    const QString text = QString::fromLatin1(bytes);
    remote::proto::decodeBody(text, CMD_FORMAT_JSON, CMD_ENCODING_PLAIN);
    remote::proto::decodeBody(text, CMD_FORMAT_JSON_DEFLATE, CMD_ENCODING_BASE64);
    remote::proto::decodeBody(text, CMD_FORMAT_BINARY_DEFLATE, CMD_ENCODING_BASE64);
    remote::proto::decodeBody(QString::fromLatin1(bytes.toBase64()), CMD_FORMAT_BINARY_DEFLATE, CMD_ENCODING_BASE64);
    remote::proto::inflateBody(bytes, 1024 * 1024);
    remote::proto::parseJson(bytes, true);
    remote::proto::parseJson(bytes, false);
    return 0;
}
