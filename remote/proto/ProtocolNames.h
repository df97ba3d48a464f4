/*
 * Holds the element, attribute and value texts that the XML readers and writers share, so that
 * reading and writing use one spelling. The constants are inline, so the whole program has one
 * QString for each, however many sources include the header.
 */
#pragma once

#include <QString>

// Element and attribute names of the "remote" element and of its contents.
namespace remote::proto {

inline const QString REMOTE_NAMESPACE_1 = QStringLiteral("urn:xmpp:remote:1");
inline const QString REMOTE_TAG = QStringLiteral("remote");
inline const QString REMOTE_ATTR_ACTION = QStringLiteral("action");
inline const QString REMOTE_ATTR_VERSION = QStringLiteral("version");
inline const QString REMOTE_ATTR_CLIENT = QStringLiteral("client");
inline const QString REMOTE_ATTR_INITIATOR = QStringLiteral("initiator");
inline const QString REMOTE_ATTR_SID = QStringLiteral("sid");
inline const QString REMOTE_ATTR_STATUS = QStringLiteral("status");
inline const QString REMOTE_TAG_REASON = QStringLiteral("reason");
inline const QString REMOTE_TAG_ERROR_CODE = QStringLiteral("error-code");
inline const QString REMOTE_TAG_CONTENT = QStringLiteral("content");
inline const QString REMOTE_ATTR_NAME = QStringLiteral("name");
inline const QString REMOTE_ATTR_ENCODING = QStringLiteral("encoding");
inline const QString REMOTE_ATTR_FORMAT = QStringLiteral("format");
inline const QString REMOTE_TAG_DATA = QStringLiteral("data");
inline const QString REMOTE_TAG_INFO = QStringLiteral("info");
inline const QString REMOTE_TAG_AUTH = QStringLiteral("authentication");

inline const QString CONTENT_TAG = QStringLiteral("content");
inline const QString NAME_ATTR = QStringLiteral("name");
inline const QString CREATOR_ATTR = QStringLiteral("creator");
inline const QString DESC_TAG = QStringLiteral("description");
inline const QString XMLNS_ATTR = QStringLiteral("xmlns");
// A value, not an element or attribute name: a new ContentDescription starts with it as its xmlns.
inline const QString XML_SCHEME = QStringLiteral("scheme");
inline const QString PAYLOAD_TAG = QStringLiteral("payload");
inline const QString PROTO_ATTR = QStringLiteral("proto");
inline const QString TRANSPORT_ATTR = QStringLiteral("transport");
inline const QString VERSION_ATTR = QStringLiteral("version");
// RemoteContent reads a missing proto or transport attribute as this text, which ProtoTypes and
// TransportTypes map to 0, so a missing attribute and a written "none" mean the same.
inline const QString NONE_VALUE = QStringLiteral("none");

} // namespace remote::proto
