#pragma once

#include <QString>

// Identifiers and digests of the session layer.
namespace remote::base {

// A new random id: the 20 characters after the first one of a dashed UUID
// text, or those 17 without their dashes.
QString createShortId(bool withDashes);
// A new random UUID as lower-case hexadecimal text, dashed or not.
QString createLongId(bool withDashes);
// Lower-case hexadecimal SHA-1 of the text's Latin-1 bytes (40 digits).
QString sha1Hex(const QString& text);
// The login name from the environment; empty when it is not set.
QString environmentUserName();

} // namespace remote::base
