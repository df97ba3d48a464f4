/*
 * Pairs wire names with enumeration values, so that reading and writing work from the same arrays.
 * Readers pass a table to keyToValue; writers call nameOf, which gives an empty text for a value
 * without a name. Session errors have two tables because one spelling can't be derived from the
 * other by swapping hyphens and underscores: SESSION_REJECTED_BY_TIMEOUT is
 * "session-rejected-timeout" in one and "session_rejected_by_timeout" in the other. A new
 * enumeration value needs an entry here before it can be read or written by name.
 */
#pragma once

#include "remote/base/KeyValue.h"
#include "remote/proto/ProtocolTypes.h"

#include <QString>

// Wire names of the protocol's enumerations, searched from the first entry
// with remote::base::keyToValue / keyFromValue. Where a value has two names,
// the first is written and both are read.
namespace remote::proto {

// The keys are QLatin1String views that own no text, so an entry must point to characters that
// live as long as the table, as string literals do.
template <typename V>
using NameTable = base::KeyValuePair<QLatin1String, V>;

// NONE_ACTION has no entry, so no text reads as it and nameOf gives an empty text for it.
inline const NameTable<RemoteMessageTypes::ActionType> ActionsTypes[] = {
    {QLatin1String("session-initiate"), RemoteMessageTypes::SESSION_INITIATE},
    {QLatin1String("session-accept"), RemoteMessageTypes::SESSION_ACCEPT},
    {QLatin1String("session-terminate"), RemoteMessageTypes::SESSION_TERMINATE},
    {QLatin1String("session-info"), RemoteMessageTypes::SESSION_INFO},
    {QLatin1String("session-data"), RemoteMessageTypes::SESSION_DATA},
    {QLatin1String("session-suspend"), RemoteMessageTypes::SESSION_SUSPEND},
    {QLatin1String("session-resume"), RemoteMessageTypes::SESSION_RESUME},
    {QLatin1String("transport-info"), RemoteMessageTypes::TRANSPORT_INFO},
};

// CLIENT_NONE is left out: a client that is not stated has no wire name, and nameOf(CLIENT_NONE,
// ClientTypes) is empty.
inline const NameTable<ClientType> ClientTypes[] = {
    {QLatin1String("vuqa-api"), CLIENT_API},
    {QLatin1String("korvinal"), CLIENT_KORVINAL},
    {QLatin1String("brollan"), CLIENT_BROLLAN},
};

// The first name has an underscore where other names of two words have a hyphen. It is wire text,
// so changing it changes what the other end has to understand.
inline const NameTable<RemoteMessageTypes::Reason> Reasons[] = {
    {QLatin1String("unknown_reason"), RemoteMessageTypes::UNKNOWN_REASON},
    {QLatin1String("success"), RemoteMessageTypes::SUCCESS},
    {QLatin1String("decline"), RemoteMessageTypes::DECLINE},
    {QLatin1String("cancel"), RemoteMessageTypes::CANCEL},
    {QLatin1String("expired"), RemoteMessageTypes::EXPIRED},
    {QLatin1String("general-error"), RemoteMessageTypes::GENERAL_ERROR},
    {QLatin1String("failed-application"), RemoteMessageTypes::FAILED_APPLICATION},
    {QLatin1String("incompatible-parameters"), RemoteMessageTypes::INCOMPATIBLE_PARAMETERS},
    {QLatin1String("stop"), RemoteMessageTypes::STOP},
};

// Protocol (hyphen) names, used in the element "error-code".
inline const NameTable<SessionError> SessionErrors[] = {
    {QLatin1String("ok"), OK},
    {QLatin1String("peer-is-offline"), PEER_IS_OFFLINE},
    {QLatin1String("session-rejected"), SESSION_REJECTED},
    {QLatin1String("incompatible-protocol"), INCOMPATIBLE_PROTOCOL},
    {QLatin1String("authentication-failed"), AUTHENTICATION_FAILED},
    {QLatin1String("invalid-account"), INVALID_ACCOUNT},
    {QLatin1String("channel-connection-error"), CHANNEL_CONNECTION_ERROR},
    {QLatin1String("signaling-error"), SIGNALING_ERROR},
    {QLatin1String("signaling-timeout"), SIGNALING_TIMEOUT},
    {QLatin1String("host-overload"), HOST_OVERLOAD},
    {QLatin1String("max-session-length"), MAX_SESSION_LENGTH},
    {QLatin1String("host-configuration-error"), HOST_CONFIGURATION_ERROR},
    {QLatin1String("unknown-error"), UNKNOWN_ERROR},
    {QLatin1String("end-session"), END_SESSION},
    {QLatin1String("session-timeout"), SESSION_TIMEOUT},
    {QLatin1String("session-rejected-timeout"), SESSION_REJECTED_BY_TIMEOUT},
    {QLatin1String("incompatible-content"), INCOMPATIBLE_CONTENT},
};

// JSON (underscore) names, used in JSON documents.
inline const NameTable<SessionError> SessionErrorsJson[] = {
    {QLatin1String("ok"), OK},
    {QLatin1String("peer_is_offline"), PEER_IS_OFFLINE},
    {QLatin1String("session_rejected"), SESSION_REJECTED},
    {QLatin1String("incompatible_protocol"), INCOMPATIBLE_PROTOCOL},
    {QLatin1String("authentication_failed"), AUTHENTICATION_FAILED},
    {QLatin1String("invalid_account"), INVALID_ACCOUNT},
    {QLatin1String("channel_connection_error"), CHANNEL_CONNECTION_ERROR},
    {QLatin1String("signaling_error"), SIGNALING_ERROR},
    {QLatin1String("signaling_timeout"), SIGNALING_TIMEOUT},
    {QLatin1String("host_overload"), HOST_OVERLOAD},
    {QLatin1String("max_session_length"), MAX_SESSION_LENGTH},
    {QLatin1String("host_configuration_error"), HOST_CONFIGURATION_ERROR},
    {QLatin1String("unknown_error"), UNKNOWN_ERROR},
    {QLatin1String("end_session"), END_SESSION},
    {QLatin1String("session_timeout"), SESSION_TIMEOUT},
    {QLatin1String("session_rejected_by_timeout"), SESSION_REJECTED_BY_TIMEOUT},
    {QLatin1String("incompatible_content"), INCOMPATIBLE_CONTENT},
};

// The older name of each kind comes first and is the one written; the empty
// name gives 0, so a missing name reads as no kind.
inline const NameTable<MessageDataType> MessageDataTypes[] = {
    {QLatin1String(""), DATA_NONE},
    {QLatin1String("file-transfer"), DATA_FILE_TRANSFER},
    {QLatin1String("process-view"), DATA_PROCESS_VIEW},
    {QLatin1String("syslog-view"), DATA_SYSLOG_VIEW},
    {QLatin1String("system-info"), DATA_SYSTEM_INFO},
    {QLatin1String("service-view"), DATA_SERVICE_VIEW},
    {QLatin1String("remote-file"), DATA_FILE_TRANSFER},
    {QLatin1String("remote-process"), DATA_PROCESS_VIEW},
    {QLatin1String("remote-syslog"), DATA_SYSLOG_VIEW},
    {QLatin1String("remote-info"), DATA_SYSTEM_INFO},
    {QLatin1String("remote-service"), DATA_SERVICE_VIEW},
    {QLatin1String("remote-shell"), DATA_REMOTE_SHELL},
};

// There is no "none" value here: REMOTE is 0, so a failed lookup shows in keyToValue's result and
// can't be told from the value. Names such as "remote-file" also stand in MessageDataTypes with
// other numbers, 3 here and 1 there, so the two enumerations can't be cast into each other.
inline const NameTable<ContentType> ContentTypes[] = {
    {QLatin1String("remote"), REMOTE},
    {QLatin1String("remote-takeover"), REMOTE_TAKEOVER},
    {QLatin1String("remote-interaction"), REMOTE_INTERACTION},
    {QLatin1String("remote-file"), REMOTE_FILE},
    {QLatin1String("remote-process"), REMOTE_PROCESS},
    {QLatin1String("remote-service"), REMOTE_SERVICE},
    {QLatin1String("remote-syslog"), REMOTE_SYSLOG},
    {QLatin1String("remote-info"), REMOTE_INFO},
    {QLatin1String("remote-shell"), REMOTE_SHELL},
};

// Zero has a name here, so a written "none" is a successful lookup. RemoteContent leaves the
// attribute out for TRANSPORT_NONE instead of writing that name.
inline const NameTable<TransportType> TransportTypes[] = {
    {QLatin1String("none"), TRANSPORT_NONE},
    {QLatin1String("xmpp"), TRANSPORT_XMPP},
    {QLatin1String("http"), TRANSPORT_HTTP},
    {QLatin1String("webrtc"), TRANSPORT_WEBRTC},
    {QLatin1String("ice"), TRANSPORT_ICE},
};

inline const NameTable<ProtoType> ProtoTypes[] = {
    {QLatin1String("none"), PROTO_NONE},
    {QLatin1String("lumov"), PROTO_LUMOV},
    {QLatin1String("qad"), PROTO_QAD},
};

// Entries need not follow the enumeration's numbers: "kill" stands before "control" though their
// values are 5 and 4, since a lookup goes by the pair and not by the index. DESCRIPTION_NONE has
// no name.
inline const NameTable<DescriptionType> DescriptionTypes[] = {
    {QLatin1String("list"), DESCRIPTION_LIST},
    {QLatin1String("download"), DESCRIPTION_DOWNLOAD},
    {QLatin1String("upload"), DESCRIPTION_UPLOAD},
    {QLatin1String("kill"), DESCRIPTION_KILL},
    {QLatin1String("control"), DESCRIPTION_CONTROL},
    {QLatin1String("print"), DESCRIPTION_PRINT},
};

// The wire name of a value, or an empty text when the table has none.
template <typename V, std::size_t N>
QString nameOf(V value, const NameTable<V> (&table)[N])
{
    // The table is taken by reference to an array so that N is deduced; a pointer would not match.
    // DATA_FILE_TRANSFER gives "file-transfer" and not "remote-file", because the earlier entry
    // wins, while DESCRIPTION_NONE matches nothing and gives an empty text.
    QLatin1String name;
    return base::keyFromValue(value, table, name) ? QString(name) : QString();
}

} // namespace remote::proto
