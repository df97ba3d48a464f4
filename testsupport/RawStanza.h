#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QXmlStreamWriter>
#include <QXmppStanza.h>

namespace testsupport {

// A stanza written as the given bytes, untouched.
class RawStanza : public QXmppStanza
{
public:
    explicit RawStanza(QByteArray xml) : m_xml(std::move(xml)) {}
    void toXml(QXmlStreamWriter* writer) const override
    {
        if (writer->device())
            writer->device()->write(m_xml);
    }

private:
    QByteArray m_xml;
};

} // namespace testsupport
