#pragma once

#include "remote/base/Error.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <utility>

class QXmlStreamWriter;

// The text forms of a JSON body: "json"/"plain", "json-deflate"/"base64" and
// "binary-deflate"/"base64". The deflated forms are Qt's qCompress layout: a
// 4-byte big-endian uncompressed length, then a zlib stream.
namespace remote::proto {

// Largest uncompressed body we inflate. The declared length is checked
// against it before any inflating, and the inflated output may not pass it.
constexpr quint32 kMaxBodyBytes = 64u * 1024u * 1024u;

// A JSON object from JSON text, or from Qt binary JSON (validated); an empty
// object when the bytes hold no document or a document that is not an object.
QJsonObject parseJson(const QByteArray& bytes, bool binary);

// The object as compact JSON text, written as character data.
void jsonToXml(const QJsonObject& json, QXmlStreamWriter* writer);

// Inflates a qCompress block, refusing a declared or actual length above
// `maxBytes` and a stream that does not end cleanly.
std::pair<QByteArray, base::Error> inflateBody(const QByteArray& packed, quint32 maxBytes = kMaxBodyBytes);

// The element text of a body in the given format and encoding; an invalid
// pair is reported and gives an error.
std::pair<QString, base::Error> encodeBody(const QJsonObject& json, const QString& format, const QString& encoding);

// The body from its element text. Text that is not a JSON object reads as an
// empty object; an invalid pair, bad Base64 or a bad or over-size deflate
// stream gives an error (and an empty object); an invalid pair gives
// NOT_SUPPORTED.
std::pair<QJsonObject, base::Error> decodeBody(const QString& text, const QString& format, const QString& encoding);

} // namespace remote::proto
