/*
 * Defines the error value passed around as a code, a text and a platform code, with the hooks that
 * carry it through JSON and Qt's meta-type system. The codes are plain 32-bit numbers, and those
 * numbers are what goes into JSON. The conversion templates are open to other types by
 * specialisation.
 */
#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <utility>

namespace remote::base {

// The numbers are written out because serialised errors carry them: changing one alters the
// meaning of stored or sent data. The fixed underlying type lets the enum hold any 32-bit value,
// also one not listed. Each group starts at a round number, leaving room to append.
enum ErrorCode : qint32 {
    // general
    OK = 0,
    FAIL = 1,
    EXPIRED = 2,
    INVALID_ARG = 3,
    TIMEOUT = 4,
    CANCELED = 5,
    NOT_SUPPORTED = 6,
    // file and I/O
    NOT_FOUND = 1000,
    ACCESS_DENIED = 1001,
    BUSY = 1002,
    NAME_TOO_LONG = 1003,
    OUT_OF_MEMORY = 1004,
    NO_SPACE = 1005,
    WRITE_PROTECTED = 1006,
    IO_FAILURE = 1007,
    FILE_TOO_LARGE = 1008,
    INTEGRITY_ERROR = 1009,
    // network
    CONNECTION_REFUSED = 2000,
    CONNECTION_ABORTED = 2001,
    HOST_UNREACHABLE = 2002,
    PROXY_CONNECTION_REFUSED = 2003,
    PROXY_CONNECTION_ABORTED = 2004,
    PROXY_HOST_UNREACHABLE = 2005,
    PROXY_TIMEOUT = 2006,
    PROXY_AUTHENTICATION_REQUIR = 2007,
    PROXY_ERROR = 2008,
    NETWORK_NOT_SUPPORTED = 2009,
    NETWORK_NOT_PERMITTED = 2010,
    // HTTP
    TOO_MANY_REDIRECTS = 3000,
    INSECURE_REDIRECT = 3001,
    TEMPORARY_UNAVAILABLE = 3002,
    SSL_HANDSHAKE_FAILED = 3003,
    SSL_ERROR = 3004,
    CONTENT_ACCESS_DENIED = 3005,
    NOT_PERMITTED = 3006,
    CONTENT_NOT_FOUND = 3007,
    AUTHENTICATION_REQUIRED = 3008,
    CONTENT_RESEND_ERROR = 3009,
    CONTENT_CONFLICT = 3010,
    CONTENT_GONE = 3011,
    PROTOCOL_ERROR = 3012,
    INTERNAL_SERVER_ERROR = 3013,
    SERVICE_UNAVAILABLE = 3014,
    SERVER_ERROR = 3015,
    // service control
    SERVICE_NOT_FOUND = 4000,
    SERVICE_ALREADY_RUNNING = 4001,
    SERVICE_DATABASE_LOCKED = 4002,
    SERVICE_DEPENDENCY_DELETED = 4003,
    SERVICE_DEPENDENCY_FAIL = 4004,
    SERVICE_IS_DISABLED = 4005,
    SERVICE_LOGON_FAILED = 4006,
    SERVICE_MARKED_FOR_DELETE = 4007,
    SERVICE_NO_THREAD = 4008,
    SERVICE_REQUEST_TIMEOUT = 4009,
    SERVICE_NOT_ACTIVE = 4010,
    DEPENDENT_SERVICES_RUNNING = 4011,
    INVALID_SERVICE_CONTROL = 4012,
    CANNOT_ACCEPT_CONTROL = 4013,
    // portal
    PORTAL_CLIENT_IS_NO_LONGER_SUPPORTED = 5000,
    PORTAL_CLIENT_LOST_REFRESH_TOKEN = 5001,
    PORTAL_REFRESH_OR_MACHINEID_IS_INVALID = 5002,
    PORTAL_UNEXPECTED_ERROR = 5003,
    PORTAL_CLIENT_IS_NOT_AUTHORIZED = 5004,
    // client signalling
    CLIENT_XMPP_SIGNALING_DISCONNECTED = 5200,
    // agent
    AGENT_IPC_DISCONNECTED = 5400,
    AGENT_XMPP_SIGNALING_DISCONNECTED = 5401,
    AGENT_XMPP_SIGNALING_ERROR = 5402,
};

// The fixed name of a code; a value outside the table prints as its number.
QString ErrorCodeToString(ErrorCode code);

// JSON keys of a serialised Error.
namespace ErrorFields {
// The namespace keeps this string apart from the class Error, so it has to be named with its
// qualifier.
inline const QString Error = QStringLiteral("error");
inline const QString Text = QStringLiteral("text");
inline const QString Code = QStringLiteral("code");
} // namespace ErrorFields

// The one error value of the remote layer; success is the code OK.
class Error
{
public:
    // Not explicit, so a function returning Error can simply return a code. The defaults also
    // supply the default constructor that the meta-type system needs.
    Error(ErrorCode code = OK, const QString& text = QString(), int platformErrorCode = 0);

    ErrorCode errorCode() const { return m_errorCode; }
    // The reference is valid only as long as this Error lives.
    const QString& text() const { return m_text; }
    int platformErrorCode() const { return m_platformErrorCode; }

private:
    ErrorCode m_errorCode;
    QString m_text;
    int m_platformErrorCode;
};

// Only declared: a pair of types without a specialisation fails at link time. The target type must
// be named, the source is deduced, and the bool tells success.
template <typename To, typename From>
std::pair<To, bool> serialize(const From& from);
template <typename To, typename From>
std::pair<To, bool> deserialize(const From& from);

// Declared here so that callers use the definitions in the source file instead of the undefined
// general template.
template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, Error>(const Error& error);
template <>
std::pair<Error, bool> deserialize<Error, QJsonObject>(const QJsonObject& json);

} // namespace remote::base

// Has to stand outside the namespace and after the complete class.
Q_DECLARE_METATYPE(remote::base::Error)
