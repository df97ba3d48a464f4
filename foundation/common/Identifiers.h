#pragma once

#include <QString>

// Identifiers, tokens and hex digests shared by sessions, favourites and the
// portal client.
namespace common {

// A new random UUID in lower-case hex, 8-4-4-4-12 dashed (36 characters), or
// without the dashes (32 characters).
QString createUniqueId(bool withDashes = true);

// Characters 2 to 21 of a new dashed id (20 characters, three of them
// dashes), or those 20 without the dashes (17 characters).
QString createUniqueIdShort(bool withDashes = true);

// SHA-1 of a new dashed id: 40 lower-case hex digits.
QString createToken();

// Digests of the text's Latin-1 bytes (a character outside Latin-1 counts as
// "?") as lower-case hex.
QString getMd5String(const QString& text);
QString getSha1String(const QString& text);
QString getSha256String(const QString& text);

} // namespace common
