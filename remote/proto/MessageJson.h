#pragma once

#include "remote/base/Error.h"
#include "remote/signaling/XmlMessage.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace remote::proto {

// A JSON body of a remote message, carried as element text in one of the
// three format and encoding pairs.
class MessageJson : public signaling::XmlMessage
{
public:
    MessageJson(const QString& format, const QString& encoding, const QString& tag);

    bool parseXml(const QDomElement& element) override;
    void toXml(QXmlStreamWriter* writer) const override;

    // The body's text as written: encoded once, so that a size asked for
    // before the message goes out costs no second encoding when it is
    // written. A body, format or encoding changed since is encoded afresh.
    QString encodedBody() const;

    QJsonObject json;
    // Name of the body's own element; empty when the owner opens the element.
    QString tag;
    QString format;
    QString encoding;
    // Why the last reading gave an empty body (bad pair, damaged or over-size
    // deflate data); OK otherwise.
    base::Error decodeError;

protected:
    // Reads format, encoding and the text of an element already checked;
    // false for a format and encoding pair that is not one of the three.
    bool readBody(const QDomElement& element);
    // Writes format, encoding and the text inside an element already opened.
    void writeBody(QXmlStreamWriter* writer) const;

private:
    // What encodedBody() last encoded, and its text.
    struct Encoded
    {
        QJsonObject json;
        QString format;
        QString encoding;
        QString text;
    };
    mutable std::optional<Encoded> m_encoded;
};

class MessageAuth : public MessageJson
{
public:
    explicit MessageAuth(QJsonObject json = {});
};

class MessageInfo : public MessageJson
{
public:
    explicit MessageInfo(QJsonObject json = {});
};

} // namespace remote::proto
