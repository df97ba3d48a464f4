/*
 * Converts one protocol message between its fields and the "remote" element of an IQ stanza.
 * Reading runs in a fixed order: parseXml takes the attributes first, then parseReason the reason,
 * and then parseChildren picks the body by the action already read, with auth read last. A false
 * result can leave earlier fields filled, so the object is to be dropped then. Writing mirrors
 * this, leaves out optional values that are empty and gives a terminate message a reason but no
 * bodies.
 */
#include "remote/proto/RemoteMessage.h"

#include "remote/proto/ProtocolNames.h"
#include "remote/proto/ProtocolTables.h"

#include <QDomElement>
#include <QXmlStreamWriter>

#include <iterator>

namespace remote::proto {

namespace {
// Indexed by the numeric action, so the entries must keep the order of the enum; the XML takes its
// names from ActionsTypes instead.
const char* const kActionLogNames[] = {
    "NONE_ACTION", "SESSION_INITIATE", "SESSION_ACCEPT", "SESSION_TERMINATE", "SESSION_INFO",
    "SESSION_DATA", "SESSION_SUSPEND", "SESSION_RESUME", "TRANSPORT_INFO",
};
const char* const kReasonLogNames[] = {
    "UNKNOWN_REASON", "SUCCESS", "DECLINE", "CANCEL", "EXPIRED",
    "GENERAL_ERROR", "FAILED_APPLICATION", "INCOMPATIBLE_PARAMETERS", "STOP",
};

template <std::size_t N>
const char* logName(int value, const char* const (&names)[N])
{
    // The cast turns a negative value into a very large one, so a single comparison covers both
    // ends: with the 9 reason names, 8 gives "STOP", while 9 and -1 give "?".
    return static_cast<unsigned>(value) < N ? names[value] : "?";
}
} // namespace

RemoteMessage::RemoteMessage(Version version, const QString& sid, ActionType action)
    : action(action)
    , sid(sid)
    , version(version)
{
}

const char* RemoteMessage::actionTypeName(ActionType action)
{
    return logName(action, kActionLogNames);
}

const char* RemoteMessage::reasonName(Reason reason)
{
    return logName(reason, kReasonLogNames);
}

bool RemoteMessage::isRemoteMessage(const QDomElement& element)
{
    return element.tagName() == QLatin1String("iq")
        && element.firstChildElement(REMOTE_TAG).namespaceURI() == REMOTE_NAMESPACE_1;
}

void RemoteMessage::toXml(QXmlStreamWriter* writer) const
{
    writer->writeStartElement(REMOTE_TAG);
    writer->writeAttribute(XMLNS_ATTR, REMOTE_NAMESPACE_1);
    if (version != VERSION_NONE)
        writer->writeAttribute(REMOTE_ATTR_VERSION, QString::number(version));
    const QString actionName = nameOf(action, ActionsTypes);
    if (!actionName.isEmpty())
        writer->writeAttribute(REMOTE_ATTR_ACTION, actionName);
    const QString clientName = nameOf(clientType, ClientTypes);
    if (!clientName.isEmpty())
        writer->writeAttribute(REMOTE_ATTR_CLIENT, clientName);
    writer->writeAttribute(REMOTE_ATTR_SID, sid);
    if (!initiator.isEmpty())
        writer->writeAttribute(REMOTE_ATTR_INITIATOR, initiator);
    if (!status.isEmpty())
        writer->writeAttribute(REMOTE_ATTR_STATUS, status);

    // An error code goes out only beside a reason, and parseReason likewise looks for it only when
    // a reason element exists, so a sessionError set without a reason is not transmitted.
    if (reason != UNKNOWN_REASON) {
        const QString reasonText = nameOf(reason, Reasons);
        if (!reasonText.isEmpty()) {
            writer->writeStartElement(REMOTE_TAG_REASON);
            writer->writeEmptyElement(reasonText);
            writer->writeEndElement();
        }
        const QString errorText = nameOf(sessionError, SessionErrors);
        if (!errorText.isEmpty())
            writer->writeTextElement(REMOTE_TAG_ERROR_CODE, errorText);
    }

    if (action != SESSION_TERMINATE) {
        if (config)
            config->toXml(writer);
        if (data)
            data->toXml(writer);
        if (auth)
            auth->toXml(writer);
        if (info)
            info->toXml(writer);
    }
    writer->writeEndElement();
}

bool RemoteMessage::parseXml(const QDomElement& iq)
{
    const QDomElement remote = iq.firstChildElement(REMOTE_TAG);
    if (remote.isNull())
        return false;

    bool numeric = false;
    const int versionNumber = remote.attribute(REMOTE_ATTR_VERSION).toInt(&numeric);
    // A missing attribute, text such as "x" or a number other than the two known versions gives
    // VERSION_NONE. The message is still read, but RemoteSession then allows no suspend or resume.
    version = numeric && (versionNumber == VERSION_1 || versionNumber == VERSION_2) ? static_cast<Version>(versionNumber)
                                                                                   : VERSION_NONE;

    if (!base::keyToValue(remote.attribute(REMOTE_ATTR_ACTION), ActionsTypes, action))
        return false;

    // Keeps the part before the first slash, so "host/1.2" is looked up as "host". The result of
    // the lookup is ignored: an unknown client does not reject the message.
    const QString client = remote.attribute(REMOTE_ATTR_CLIENT).section(QLatin1Char('/'), 0, 0);
    if (!client.isEmpty())
        base::keyToValue(client, ClientTypes, clientType);

    status = remote.attribute(REMOTE_ATTR_STATUS);
    sid = remote.attribute(REMOTE_ATTR_SID);
    if (sid.isEmpty())
        return false;
    initiator = remote.attribute(REMOTE_ATTR_INITIATOR);

    if (!parseReason(remote))
        return false;
    if (action == SESSION_TERMINATE)
        return true;
    if (!parseChildren(remote))
        return false;

    const QDomElement authElement = remote.firstChildElement(REMOTE_TAG_AUTH);
    if (!authElement.isNull()) {
        // Auth that cannot be parsed is left unset rather than failing the message, so whoever
        // needs it has to test for null.
        auto body = std::make_shared<MessageAuth>();
        if (body->parseXml(authElement))
            auth = body;
    }
    return true;
}

bool RemoteMessage::parseReason(const QDomElement& remote)
{
    const QDomElement reasonElement = remote.firstChildElement(REMOTE_TAG_REASON);
    if (reasonElement.isNull())
        return true;
    const QDomElement reasonChild = reasonElement.firstChildElement();
    if (!reasonChild.isNull() && !base::keyToValue(reasonChild.tagName(), Reasons, reason))
        return false;
    const QDomElement errorCode = remote.firstChildElement(REMOTE_TAG_ERROR_CODE);
    if (!errorCode.isNull() && !base::keyToValue(errorCode.text(), SessionErrors, sessionError))
        return false;
    return true;
}

bool RemoteMessage::parseChildren(const QDomElement& remote)
{
    switch (action) {
    case SESSION_INITIATE:
    case SESSION_ACCEPT: {
        // An initiate or accept without a content element is invalid. With some, config is set
        // even if none could be read, so users must test it for being empty as well as null.
        const QDomNodeList contents = remote.elementsByTagName(REMOTE_TAG_CONTENT);
        if (contents.isEmpty())
            return false;
        auto set = std::make_shared<RemoteConfig>();
        set->parseXml(contents);
        config = set;
        return true;
    }
    case SESSION_INFO: {
        const QDomElement infoElement = remote.firstChildElement(REMOTE_TAG_INFO);
        if (infoElement.isNull())
            return true;
        // The body is filled locally and stored only after a successful parse, so info never
        // points to a half-read one.
        auto body = std::make_shared<MessageInfo>();
        if (!body->parseXml(infoElement))
            return false;
        info = body;
        return true;
    }
    case SESSION_DATA: {
        const QDomElement dataElement = remote.firstChildElement(REMOTE_TAG_DATA);
        if (dataElement.isNull())
            return true;
        auto body = std::make_shared<MessageData>(DATA_NONE, QString(), QString());
        if (!body->parseXml(dataElement))
            return false;
        data = body;
        return true;
    }
    default:
        return true;
    }
}

} // namespace remote::proto
