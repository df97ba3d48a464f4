#pragma once

#include <QString>

// Checks of host names that come from outside (the portal's on-premise
// domains) before they become part of a URL.
namespace common::net {

// A DNS host name, an IPv4 address or a bracketed IPv6 address, optionally
// followed by ":port" (1 to 65535). Nothing else: no scheme, user, path,
// query or blanks.
bool isHostWithOptionalPort(const QString& text);

// True when the host part of a valid host[:port] is an IP address literal.
bool isAddressLiteral(const QString& hostWithPort);

} // namespace common::net
