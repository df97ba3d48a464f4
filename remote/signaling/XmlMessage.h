#pragma once

class QDomElement;
class QXmlStreamWriter;

namespace remote::signaling {

// Something that reads itself from a DOM element and writes itself to an
// XML stream.
class XmlMessage
{
public:
    virtual ~XmlMessage() = default;
    virtual bool parseXml(const QDomElement& element) = 0;
    virtual void toXml(QXmlStreamWriter* writer) const = 0;
};

} // namespace remote::signaling
