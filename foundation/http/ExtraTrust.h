#pragma once

#include <QString>

namespace transport {

// OpenSSL's variable naming a file of trusted certificates (PEM).
inline constexpr const char* CERT_FILE_VARIABLE = "SSL_CERT_FILE";

// Trusts the certificates of the file that SSL_CERT_FILE names beside the
// system's authorities, as programs on OpenSSL's default paths do: Qt itself
// reads only the system folders. Call on the main thread before the first
// connection. Returns why the file was not taken (for the log); empty when the
// variable is unset or the file was taken.
QString trustCertificateFileOfEnvironment();

} // namespace transport
