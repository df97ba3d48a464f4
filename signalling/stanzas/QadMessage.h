#pragma once

#include <QMetaType>
#include <QString>
#include <QXmppMessage.h>

// A message stanza that carries the signalling child inside its own "body"
// element. command() and body() are the signalling child's, not the plain
// message body (a signalling message has none).
class QadMessage : public QXmppMessage
{
public:
    QadMessage();
    ~QadMessage() override;

    const QString& command() const { return m_command; }
    void setCommand(const QString& command) { m_command = command; }
    const QString& body() const { return m_body; }
    void setBody(const QString& body) { m_body = body; }
    bool isQadMessage() const { return m_isQadMessage; }

    void parse(const QDomElement& element) override;
    void toXml(QXmlStreamWriter* writer) const override;

private:
    QString m_command;
    QString m_body;
    bool m_isQadMessage = false;
};

Q_DECLARE_METATYPE(QadMessage)
