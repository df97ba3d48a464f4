#pragma once

#include "signalling/stanzas/QadNamespace.h"

#include <QDomElement>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QXmppIq.h>

class CommandElement;
class QadResponseIq;

// One signalling command over XMPP: an IQ whose "qad" child names the command
// and carries a JSON object as text. Also the form of its answers.
class QadCommandIq : public QXmppIq
{
public:
    // A protocol version "major.minor"; -1 marks a piece that is not a number.
    struct Version
    {
        Version() = default;
        explicit Version(const QString& text);

        static Version parseQadProtocolVersion(const QString& text);
        const QString& toString() const;

        int major = 0;
        int minor = 0;
        mutable QString text;
    };

    static const QString CMD_CHECK_POINT;
    static const QString CMD_START_QAD;
    static const QString CMD_ACTION_QAD;
    static const QString CMD_QAD_STATUS;
    static const QString CMD_HOST_INFO;
    static const QString CMD_SERVER_EVENT;
    static const QString CMD_SETTINGS_EVENT;
    static const QString CMD_LOG_EVENT;
    static const QString CMD_SONAR_PING;
    static const QString CMD_SONAR_ECHO;
    static const QString CMD_FILE_TRANSFER;
    static const QString CMD_CHECK_TURN;
    static const QString CMD_START_DIR;

    // A get request with a fresh UUID as id (ids of awaited answers must not be
    // guessable from a counter).
    QadCommandIq();
    ~QadCommandIq() override;

    static const Version& qadProtocolVersion();
    static const Version& lumovProtocolVersion();
    // 0 same major and same or newer minor (or newer major), 1 same major and
    // older minor, 3 older major, 4 malformed.
    static int compareQadProtocolVersion(const QString& peerVersion);
    static int compareQadProtocolVersion(const Version& peerVersion);
    static bool isCompatibleQadProto(const QString& peerVersion);
    static bool isQadCommandIq(const QDomElement& element);

    const QString& body() const { return m_body; }
    void setBody(const QString& body) { m_body = body; }
    const QString& command() const { return m_command; }
    void setCommand(const QString& command) { m_command = command; }
    void setData(const QJsonObject& data);
    QJsonObject bodyToJson() const;

    QadResponseIq makeResponse(const QJsonObject& data) const;
    QadResponseIq makeResponse(const QString& body) const;

    QString toXmlString() const;

    // 0 built or received; 1 made locally after the answer timed out; 2 made
    // locally because the client was not connected.
    int internalError = 0;
    // Answer timeout in ms used when the sender passes none; not transmitted.
    int timeout = -1;

protected:
    void parseElementFromChild(const QDomElement& element) override;
    void toXmlElementFromChild(QXmlStreamWriter* writer) const override;

private:
    QString m_body;
    QString m_command;
};

// The body of a received command as a JSON object; empty (with a debug line
// that leaves secrets out) when it is not one.
QJsonObject commandBodyToJson(const QadCommandIq& iq);

// The "qad" child of commands, their answers and messages.
const CommandElement& qadCommandElement();

// Writes the "qad" element with its command attribute and body child.
void writeQadElement(QXmlStreamWriter* writer, const QString& command, const QString& body);

Q_DECLARE_METATYPE(QadCommandIq)
