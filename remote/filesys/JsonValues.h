#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

// Readers of the JSON members of file-system records and commands. They never
// fail: a missing, mistyped or out-of-range member gives the fallback.
namespace remote::filesys::json {

// A JSON number (its integral part, held within the 64-bit range) or a
// decimal string.
qint64 readInt64(const QJsonValue& value, qint64 fallback = 0);
// Only a decimal string: an optional "-" and digits that fit 64 bits.
qint64 readDecimalString(const QJsonValue& value, qint64 fallback);
bool parseDecimal(const QString& text, qint64& number);
// An integral JSON number within the 32-bit range.
qint32 readInt32(const QJsonValue& value, qint32 fallback = 0);
quint32 readUInt32(const QJsonValue& value, quint32 fallback = 0);
// An offset or count: a JSON number, its integral part, at most 2^32 - 1;
// negative and non-numbers give the fallback.
quint32 readCount(const QJsonValue& value, quint32 fallback);
// Hexadecimal text as bytes; anything that is not whole hexadecimal gives empty.
QByteArray readHash(const QJsonValue& value);
QString writeHash(const QByteArray& hash);
QString writeDecimal(qint64 number);

} // namespace remote::filesys::json
