#pragma once

#include <QByteArray>
#include <QString>

// HMAC-SHA256 (RFC 2104) of the message's UTF-8 bytes: the raw 32-byte digest.
QByteArray HmacSha256(const QString& message, const QByteArray& key);
