/*
 * Turns error codes into text, and Error values into JSON and back. One table pairs codes with
 * names; ErrorCodeToString searches it, and the Error constructor takes its result when given no
 * text. Reading JSON goes through the same constructor, with readInt guarding both numbers, so a
 * missing or unusable field becomes a default instead of a failure.
 */
#include "remote/base/Error.h"

#include "remote/base/KeyValue.h"

#include <QLatin1String>

#include <iterator>
#include <vector>

namespace remote::base {

namespace {

// The table is searched from the start, so the order of its rows is free. A code added to the enum
// needs a row here too, or it is shown as a number. The names also serve as default texts of
// errors and so end up in their JSON.
const KeyValuePair<ErrorCode, QLatin1String> kErrorNames[] = {
    {OK, QLatin1String("OK")},
    {FAIL, QLatin1String("FAIL")},
    {EXPIRED, QLatin1String("EXPIRED")},
    {INVALID_ARG, QLatin1String("INVALID_ARG")},
    {TIMEOUT, QLatin1String("TIMEOUT")},
    {CANCELED, QLatin1String("CANCELED")},
    {NOT_SUPPORTED, QLatin1String("NOT_SUPPORTED")},
    {NOT_FOUND, QLatin1String("NOT_FOUND")},
    {ACCESS_DENIED, QLatin1String("ACCESS_DENIED")},
    {BUSY, QLatin1String("BUSY")},
    {NAME_TOO_LONG, QLatin1String("NAME_TOO_LONG")},
    {OUT_OF_MEMORY, QLatin1String("OUT_OF_MEMORY")},
    {NO_SPACE, QLatin1String("NO_SPACE")},
    {WRITE_PROTECTED, QLatin1String("WRITE_PROTECTED")},
    {IO_FAILURE, QLatin1String("IO_FAILURE")},
    {FILE_TOO_LARGE, QLatin1String("FILE_TOO_LARGE")},
    {INTEGRITY_ERROR, QLatin1String("INTEGRITY_ERROR")},
    {CONNECTION_REFUSED, QLatin1String("CONNECTION_REFUSED")},
    {CONNECTION_ABORTED, QLatin1String("CONNECTION_ABORTED")},
    {HOST_UNREACHABLE, QLatin1String("HOST_UNREACHABLE")},
    {PROXY_CONNECTION_REFUSED, QLatin1String("PROXY_CONNECTION_REFUSED")},
    {PROXY_CONNECTION_ABORTED, QLatin1String("PROXY_CONNECTION_ABORTED")},
    {PROXY_HOST_UNREACHABLE, QLatin1String("PROXY_HOST_UNREACHABLE")},
    {PROXY_TIMEOUT, QLatin1String("PROXY_TIMEOUT")},
    {PROXY_AUTHENTICATION_REQUIR, QLatin1String("PROXY_AUTHENTICATION_REQUIR")},
    {PROXY_ERROR, QLatin1String("PROXY_ERROR")},
    {NETWORK_NOT_SUPPORTED, QLatin1String("NETWORK_NOT_SUPPORTED")},
    {NETWORK_NOT_PERMITTED, QLatin1String("NETWORK_NOT_PERMITTED")},
    {TOO_MANY_REDIRECTS, QLatin1String("TOO_MANY_REDIRECTS")},
    {INSECURE_REDIRECT, QLatin1String("INSECURE_REDIRECT")},
    {TEMPORARY_UNAVAILABLE, QLatin1String("TEMPORARY_UNAVAILABLE")},
    {SSL_HANDSHAKE_FAILED, QLatin1String("SSL_HANDSHAKE_FAILED")},
    {SSL_ERROR, QLatin1String("SSL_ERROR")},
    {CONTENT_ACCESS_DENIED, QLatin1String("CONTENT_ACCESS_DENIED")},
    {NOT_PERMITTED, QLatin1String("NOT_PERMITTED")},
    {CONTENT_NOT_FOUND, QLatin1String("CONTENT_NOT_FOUND")},
    {AUTHENTICATION_REQUIRED, QLatin1String("AUTHENTICATION_REQUIRED")},
    {CONTENT_RESEND_ERROR, QLatin1String("CONTENT_RESEND_ERROR")},
    {CONTENT_CONFLICT, QLatin1String("CONTENT_CONFLICT")},
    {CONTENT_GONE, QLatin1String("CONTENT_GONE")},
    {PROTOCOL_ERROR, QLatin1String("PROTOCOL_ERROR")},
    {INTERNAL_SERVER_ERROR, QLatin1String("INTERNAL_SERVER_ERROR")},
    {SERVICE_UNAVAILABLE, QLatin1String("SERVICE_UNAVAILABLE")},
    {SERVER_ERROR, QLatin1String("SERVER_ERROR")},
    {SERVICE_NOT_FOUND, QLatin1String("SERVICE_NOT_FOUND")},
    {SERVICE_ALREADY_RUNNING, QLatin1String("SERVICE_ALREADY_RUNNING")},
    {SERVICE_DATABASE_LOCKED, QLatin1String("SERVICE_DATABASE_LOCKED")},
    {SERVICE_DEPENDENCY_DELETED, QLatin1String("SERVICE_DEPENDENCY_DELETED")},
    {SERVICE_DEPENDENCY_FAIL, QLatin1String("SERVICE_DEPENDENCY_FAIL")},
    {SERVICE_IS_DISABLED, QLatin1String("SERVICE_IS_DISABLED")},
    {SERVICE_LOGON_FAILED, QLatin1String("SERVICE_LOGON_FAILED")},
    {SERVICE_MARKED_FOR_DELETE, QLatin1String("SERVICE_MARKED_FOR_DELETE")},
    {SERVICE_NO_THREAD, QLatin1String("SERVICE_NO_THREAD")},
    {SERVICE_REQUEST_TIMEOUT, QLatin1String("SERVICE_REQUEST_TIMEOUT")},
    {SERVICE_NOT_ACTIVE, QLatin1String("SERVICE_NOT_ACTIVE")},
    {DEPENDENT_SERVICES_RUNNING, QLatin1String("DEPENDENT_SERVICES_RUNNING")},
    {INVALID_SERVICE_CONTROL, QLatin1String("INVALID_SERVICE_CONTROL")},
    {CANNOT_ACCEPT_CONTROL, QLatin1String("CANNOT_ACCEPT_CONTROL")},
    {PORTAL_CLIENT_IS_NO_LONGER_SUPPORTED, QLatin1String("PORTAL_CLIENT_IS_NO_LONGER_SUPPORTED")},
    {PORTAL_CLIENT_LOST_REFRESH_TOKEN, QLatin1String("PORTAL_CLIENT_LOST_REFRESH_TOKEN")},
    {PORTAL_REFRESH_OR_MACHINEID_IS_INVALID, QLatin1String("PORTAL_REFRESH_OR_MACHINEID_IS_INVALID")},
    {PORTAL_UNEXPECTED_ERROR, QLatin1String("PORTAL_UNEXPECTED_ERROR")},
    {PORTAL_CLIENT_IS_NOT_AUTHORIZED, QLatin1String("PORTAL_CLIENT_IS_NOT_AUTHORIZED")},
    {CLIENT_XMPP_SIGNALING_DISCONNECTED, QLatin1String("CLIENT_XMPP_SIGNALING_DISCONNECTED")},
    {AGENT_IPC_DISCONNECTED, QLatin1String("AGENT_IPC_DISCONNECTED")},
    {AGENT_XMPP_SIGNALING_DISCONNECTED, QLatin1String("AGENT_XMPP_SIGNALING_DISCONNECTED")},
    {AGENT_XMPP_SIGNALING_ERROR, QLatin1String("AGENT_XMPP_SIGNALING_ERROR")},
};

// The initialiser registers the type under its fully qualified name during static initialisation.
// Queued signal connections need a registered type to copy their arguments, and they look it up by
// name.
const int kRegisteredErrorType = qRegisterMetaType<Error>("remote::base::Error");

// A JSON number as a 32-bit integer; anything else, or a number that does not
// fit, reads as 0.
int readInt(const QJsonValue& value)
{
    // An absent key yields an undefined value, which is not a double either, so it reads as 0 as
    // well.
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The range is tested on the double, because converting a double that does not fit into an int
    // is undefined behaviour. 2147483647 passes, while 2147483648 gives 0.
    if (number < -2147483648.0 || number > 2147483647.0)
        return 0;
    // The cast drops a fraction towards zero: 4.9 becomes 4 and -1.5 becomes -1.
    return static_cast<int>(number);
}

} // namespace

QString ErrorCodeToString(ErrorCode code)
{
    // Made once: the error values of a named code share its text instead of
    // each holding a copy (a finished transfer keeps its error for hours).
    static const std::vector<QString> texts = [] {
        // Filled in table order, so that texts[i] is the name of kErrorNames[i]; the search below
        // relies on the two having equal indexes.
        std::vector<QString> made;
        for (const auto& entry : kErrorNames)
            made.emplace_back(entry.value);
        return made;
    }();
    for (std::size_t i = 0; i < std::size(kErrorNames); ++i) {
        if (kErrorNames[i].key == code)
            return texts[i];
    }
    // A code without a row keeps its value visible: 42 gives "42". The result is therefore never
    // empty, which the constructor of Error builds on.
    return QString::number(static_cast<qint32>(code));
}

// An empty text is replaced by the code's name, so Error(BUSY) has the text "BUSY" and a default
// Error has "OK". A caller cannot tell from text() whether the text was given or filled in.
Error::Error(ErrorCode code, const QString& text, int platformErrorCode)
    : m_errorCode(code)
    , m_text(text.isEmpty() ? ErrorCodeToString(code) : text)
    , m_platformErrorCode(platformErrorCode)
{
    // Only marks the constant as used; the registration takes place in its initialiser.
    Q_UNUSED(kRegisteredErrorType);
}

// The code is written as its number, not its name. Error(TIMEOUT, "", 110) becomes error 4, text
// "TIMEOUT" and code 110. The flag is true in every case, as nothing here can fail.
template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, Error>(const Error& error)
{
    return {QJsonObject{{ErrorFields::Error, static_cast<qint32>(error.errorCode())},
                        {ErrorFields::Text, error.text()},
                        {ErrorFields::Code, error.platformErrorCode()}},
            true};
}

template <>
std::pair<Error, bool> deserialize<Error, QJsonObject>(const QJsonObject& json)
{
    // A text that is missing or not a string is passed on empty, and the constructor then puts in
    // the code's name: an object with only error 1002 gives BUSY, "BUSY" and platform code 0. An
    // empty object gives OK. Numbers outside the enum's list are kept as they are, and the flag is
    // true even for such input.
    const QJsonValue text = json.value(ErrorFields::Text);
    return {Error(static_cast<ErrorCode>(readInt(json.value(ErrorFields::Error))),
                  text.isString() ? text.toString() : QString(),
                  readInt(json.value(ErrorFields::Code))),
            true};
}

} // namespace remote::base
