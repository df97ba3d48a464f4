/*
 * Turns signalling commands into XML and back, and decides whether a peer's protocol version is
 * acceptable. The body is kept as text: setData serialises JSON into it and bodyToJson parses it
 * afresh on each call, so a caller with several fields to read does well to keep the object.
 * isQadCommandIq is the test for an incoming element, since parsing itself does not check the
 * namespace. Reading, writing and that test share the one CommandElement of qadCommandElement.
 */
#include "signalling/stanzas/QadCommandIq.h"

#include "signalling/stanzas/CommandElement.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "signalling/stanzas/QadResponseIq.h"
#include "signalling/stanzas/SecretRedaction.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QUuid>
#include <QXmlStreamWriter>
#include <QtDebug>

const QString QadCommandIq::CMD_CHECK_POINT = QStringLiteral("check_point");
const QString QadCommandIq::CMD_START_QAD = QStringLiteral("start_qad");
const QString QadCommandIq::CMD_ACTION_QAD = QStringLiteral("action_qad");
const QString QadCommandIq::CMD_QAD_STATUS = QStringLiteral("qad_status");
const QString QadCommandIq::CMD_HOST_INFO = QStringLiteral("host_info");
const QString QadCommandIq::CMD_SERVER_EVENT = QStringLiteral("server_event");
const QString QadCommandIq::CMD_SETTINGS_EVENT = QStringLiteral("settings_event");
const QString QadCommandIq::CMD_LOG_EVENT = QStringLiteral("log_event");
const QString QadCommandIq::CMD_SONAR_PING = QStringLiteral("sonar_ping");
const QString QadCommandIq::CMD_SONAR_ECHO = QStringLiteral("sonar_echo");
const QString QadCommandIq::CMD_FILE_TRANSFER = QStringLiteral("file_transfer");
const QString QadCommandIq::CMD_CHECK_TURN = QStringLiteral("check_turn");
const QString QadCommandIq::CMD_START_DIR = QStringLiteral("start_dir");

namespace {


int numberOrMinusOne(const QString& piece)
{
    bool ok = false;
    const int value = piece.toInt(&ok, 10);
    return ok ? value : -1;
}

QJsonObject parseBody(const QString& command, const QString& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &error);
    // Valid JSON that is not an object, such as [1], also yields an empty object, but without the
    // debug line; the caller cannot tell it from {}.
    if (!document.isNull())
        return document.object();
    qDebug().noquote() << "json error: " + error.errorString() + " body:" +
                              signalling::redaction::redactBody(command, body);
    return QJsonObject();
}

} // namespace

QadCommandIq::Version::Version(const QString& text)
    : Version(parseQadProtocolVersion(text))
{
    // Fills the cached text now, so that later toString() calls on the shared constant versions
    // only read it.
    toString();
}

QadCommandIq::Version QadCommandIq::Version::parseQadProtocolVersion(const QString& text)
{
    // "1.2" gives 1 and 2, "1" gives 1 and 0, "1." gives 1 and -1, empty text gives -1 and 0, and
    // "1.2.7" drops the 7.
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    Version version;
    version.major = numberOrMinusOne(pieces.value(0));
    version.minor = pieces.size() > 1 ? numberOrMinusOne(pieces.at(1)) : 0;
    return version;
}

const QString& QadCommandIq::Version::toString() const
{
    // The text is built once; changing major or minor afterwards does not change it.
    if (text.isEmpty())
        text = QStringLiteral("%1.%2").arg(major).arg(minor);
    return text;
}

QadCommandIq::QadCommandIq()
{
    setId(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

QadCommandIq::~QadCommandIq() = default;

const QadCommandIq::Version& QadCommandIq::qadProtocolVersion()
{
    static const Version version(QadCommandNames::QAD_PROTOCOL_VER);
    return version;
}

const QadCommandIq::Version& QadCommandIq::lumovProtocolVersion()
{
    static const Version version(QadCommandNames::LUMOV_PROTOCOL_VER);
    return version;
}

int QadCommandIq::compareQadProtocolVersion(const QString& peerVersion)
{
    return compareQadProtocolVersion(Version::parseQadProtocolVersion(peerVersion));
}

int QadCommandIq::compareQadProtocolVersion(const Version& peer)
{
    static const int ownMajor = qadProtocolVersion().major;
    static const int ownMinor = qadProtocolVersion().minor;
    // Malformed versions are sorted out first, because the -1 in "1.x" would otherwise pass as an
    // older minor. Against an own version of 1.2, a peer at 1.1 gives 1, one at 0.9 gives 3, and
    // 1.2, 1.3 or 2.0 give 0.
    if (peer.major < 0 || peer.minor < 0)
        return 4;
    if (ownMajor > peer.major)
        return 3;
    if (ownMajor == peer.major && ownMinor > peer.minor)
        return 1;
    return 0;
}

bool QadCommandIq::isCompatibleQadProto(const QString& peerVersion)
{
    // Lets 0 and 1 through: an older minor of the same major is accepted, an older major or a
    // malformed version is not.
    return compareQadProtocolVersion(peerVersion) < 2;
}

bool QadCommandIq::isQadCommandIq(const QDomElement& element)
{
    return qadCommandElement().isIn(element);
}

void QadCommandIq::setData(const QJsonObject& data)
{
    // An empty object is stored as {} and not as empty text.
    m_body = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
}

QJsonObject QadCommandIq::bodyToJson() const
{
    return parseBody(m_command, m_body);
}

QadResponseIq QadCommandIq::makeResponse(const QJsonObject& data) const
{
    return QadResponseIq(*this, QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
}

QadResponseIq QadCommandIq::makeResponse(const QString& body) const
{
    return QadResponseIq(*this, body);
}

QString QadCommandIq::toXmlString() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    toXml(&writer);
    // The writer escapes the quotes of a JSON body; turning them back makes it legible. The result
    // is text for display, not for parsing again, as quotes inside attributes lose their escaping
    // too.
    return text.replace(QLatin1String("&quot;"), QLatin1String("\""));
}

void QadCommandIq::parseElementFromChild(const QDomElement& element)
{
    qadCommandElement().read(element, &m_command, &m_body);
}

void QadCommandIq::toXmlElementFromChild(QXmlStreamWriter* writer) const
{
    writeQadElement(writer, m_command, m_body);
}

void writeQadElement(QXmlStreamWriter* writer, const QString& command, const QString& body)
{
    qadCommandElement().write(writer, command, body);
}

const CommandElement& qadCommandElement()
{
    static const CommandElement element(QStringLiteral("qad"), QLatin1String(ns_qad));
    return element;
}

QJsonObject commandBodyToJson(const QadCommandIq& iq)
{
    return iq.bodyToJson();
}
