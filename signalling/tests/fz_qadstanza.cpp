// Feeds arbitrary bytes to the readers of the signalling stanzas (command IQ,
// message, own roster request), to the body reader and to the log redaction.

#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/roster/QadXmppRosterIqEx.h"
#include "signalling/stanzas/QadCommandIq.h"
#include "signalling/stanzas/QadMessage.h"
#include "signalling/stanzas/SecretRedaction.h"

#include <QByteArray>
#include <QDomDocument>
#include <QXmlStreamWriter>

#include <cstddef>
#include <cstdint>

namespace {
void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// Writes back whatever parse() stored, so values taken from odd input pass through the writer as
// well. The output is dropped; only getting through both calls matters.
template <class Stanza>
void readAndWrite(const QDomElement& root)
{
    Stanza stanza;
    stanza.parse(root);
    QByteArray written;
    QXmlStreamWriter writer(&written);
    stanza.toXml(&writer);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The comma expression installs the handler once, when the static is first initialised.
    static const bool quiet = (qInstallMessageHandler(quietMessages), true);
    Q_UNUSED(quiet);
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString text = QString::fromUtf8(bytes);

    // The plain text readers come before the XML check, since most arbitrary input is not well
    // formed and would return before reaching them.
    signalling::redaction::redactSecrets(text);
    QadXmppConnectionInfo::parseJid(text);
    QadCommandIq::compareQadProtocolVersion(text);
    QadCommandIq fromBody;
    fromBody.setBody(text);
    fromBody.bodyToJson();

    QDomDocument document;
    if (!document.setContent(bytes, true))
        return 0;
    const QDomElement root = document.documentElement();
    QadCommandIq::isQadCommandIq(root);
    QadXmppRosterIqEx::isQadRosterIqEx(root);
    // The two checks above do not gate these calls: each stanza type also has to cope with a root
    // element meant for another.
    readAndWrite<QadCommandIq>(root);
    readAndWrite<QadMessage>(root);
    readAndWrite<QadXmppRosterIqEx>(root);
    return 0;
}
