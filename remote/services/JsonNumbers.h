#pragma once

#include <QJsonValue>
#include <QtGlobal>

// Readers of the numbers the system-service records carry. A member that is
// absent or not a JSON number reads as 0; none of them fails.
namespace remote::services::json {

// A whole number within the signed 32-bit range; anything else is 0.
qint32 readInt32(const QJsonValue& value);
// The integral part, clamped to the signed 64-bit range.
qint64 readInt64(const QJsonValue& value);
// The integral part, clamped to 0 ... 2^64 - 1: a peer's negative or too
// large count does not wrap.
quint64 readUInt64(const QJsonValue& value);
// Narrowed to float, a finite value beyond float's range to its largest.
float readFloat(const QJsonValue& value);

// Written as a JSON number, exact up to 2^53.
QJsonValue writeUInt64(quint64 value);

} // namespace remote::services::json
