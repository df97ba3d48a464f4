#pragma once

#include <QMetaType>
#include <QString>
#include <QXmppIq.h>

class QDomElement;
class QXmlStreamWriter;

// An IQ whose one child is <rtc xmlns="urn:xmpp:rtc" command="..."><body/></rtc>:
// the signalling stanza between the viewer and the device agent.
class RtcIq : public QXmppIq
{
public:
    // A new request gets an id nobody can guess: an answer is matched to its
    // request by the id (and the sender).
    RtcIq();
    ~RtcIq() override = default;

    QString command() const { return m_command; }
    void setCommand(const QString& command) { m_command = command; }
    QString body() const { return m_body; }
    void setBody(const QString& body) { m_body = body; }

    // True when the IQ element's first "rtc" child is in the rtc namespace.
    static bool isRtcIq(const QDomElement& element);

    // The IQ type for log lines: "Error", "Get", "Set", "Result" or "?".
    QString typeAsString() const;
    static QString typeAsString(int type);

protected:
    void parseElementFromChild(const QDomElement& element) override;
    void toXmlElementFromChild(QXmlStreamWriter* writer) const override;

private:
    QString m_body;
    QString m_command;
};

Q_DECLARE_METATYPE(RtcIq)
