#pragma once

#include <QDomElement>
#include <QString>

class QXmlStreamWriter;

// The command child of a signalling stanza:
//   <TAG xmlns="NAMESPACE" command="NAME"><body>TEXT</body></TAG>
// The console's "qad" commands and the viewer's "rtc" commands differ only in
// tag and namespace; both are read and written here.
class CommandElement
{
public:
    static const QString COMMAND_ATTRIBUTE;
    static const QString BODY_TAG;

    CommandElement(QString tag, QString ns);

    const QString& tag() const { return m_tag; }
    const QString& ns() const { return m_ns; }

    // True when the parent's first child named TAG is in NAMESPACE.
    bool isIn(const QDomElement& parent) const;
    // The command attribute and body text of the parent's first child named
    // TAG, whatever its namespace; empty when absent.
    void read(const QDomElement& parent, QString* command, QString* body) const;
    // An empty command writes no attribute, an empty body an empty <body/>.
    void write(QXmlStreamWriter* writer, const QString& command, const QString& body) const;

private:
    QString m_tag;
    QString m_ns;
};
