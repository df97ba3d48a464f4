#pragma once

#include "remote/base/DeclarePtr.h"
#include "remote/proto/ProtocolTypes.h"

#include <QDomNodeList>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <initializer_list>
#include <utility>

class QDomElement;
class QXmlStreamWriter;

namespace remote::proto {

// The rights of one content: per right, the items that qualify it.
class ContentDescription
{
public:
    struct DescriptionItem
    {
        ProtoType proto = PROTO_NONE;
        TransportType transport = TRANSPORT_NONE;
        int version = 0;

        bool operator==(const DescriptionItem& other) const
        {
            return proto == other.proto && transport == other.transport && version == other.version;
        }
    };
    using Items = QList<DescriptionItem>;
    using Rights = std::initializer_list<std::pair<DescriptionType, Items>>;

    ContentDescription();
    ContentDescription(Rights rights);

    // Adds each right in order; a right already present keeps its items.
    void addDesc(Rights rights);

    // A right is present when it is a key, also with an empty list.
    QMap<DescriptionType, Items> items;
    QString xmlns;
};

// One content of a session: its kind, rights, creator and free settings.
class RemoteContent
{
public:
    RemoteContent(ContentType type = REMOTE, const QString& creator = QString(), const QJsonObject& payload = {});

    bool parseXml(const QDomElement& content);
    bool parseXmlDesc(const QDomElement& description);
    void toXml(QXmlStreamWriter* writer) const;
    void toXmlDesc(QXmlStreamWriter* writer) const;

    ContentType type;
    ContentDescription description;
    QString creator;
    QJsonObject payload;
};

// A content set: at most one content per type, in ascending type order.
class RemoteConfig : public QMap<ContentType, RemoteContent>, public common::DeclarePtr<RemoteConfig>
{
public:
    RemoteConfig() = default;
    RemoteConfig(std::initializer_list<RemoteContent> contents);

    // Reads every content it can; the first content of a type wins. Always true.
    bool parseXml(const QDomNodeList& contents);
    void toXml(QXmlStreamWriter* writer) const;

    // The contents and rights both sets share, with the items equal on both
    // sides. With copyContent the type, creator and payload come from `other`
    // (fromOther) or from this set; otherwise they stay empty.
    RemoteConfig intersect(const RemoteConfig& other, bool copyContent, bool fromOther) const;

    // Whether the content of `type` grants every right and item of `required`.
    bool testContent(ContentType type, const ContentDescription& required) const;
};

} // namespace remote::proto
