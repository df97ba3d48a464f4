#pragma once

#include "foundation/tasks/ImpersonationType.h"

// The enumerations of the remote-session protocol; their wire names are in
// ProtocolTables.h.
namespace remote::proto {

// The kind of program at the other end of a session; 0 means not stated.
enum ClientType : int {
    CLIENT_NONE = 0,
    CLIENT_API = 1,
    CLIENT_KORVINAL = 2,
    CLIENT_BROLLAN = 3,
};

enum SessionError : int {
    OK = 0,
    PEER_IS_OFFLINE = 1,
    SESSION_REJECTED = 2,
    INCOMPATIBLE_PROTOCOL = 3,
    AUTHENTICATION_FAILED = 4,
    INVALID_ACCOUNT = 5,
    CHANNEL_CONNECTION_ERROR = 6,
    SIGNALING_ERROR = 7,
    SIGNALING_TIMEOUT = 8,
    HOST_OVERLOAD = 9,
    MAX_SESSION_LENGTH = 10,
    HOST_CONFIGURATION_ERROR = 11,
    UNKNOWN_ERROR = 12,
    END_SESSION = 13,
    SESSION_TIMEOUT = 14,
    SESSION_REJECTED_BY_TIMEOUT = 15,
    INCOMPATIBLE_CONTENT = 16,
};

// The kind of a data body; 0 means none.
enum MessageDataType : int {
    DATA_NONE = 0,
    DATA_FILE_TRANSFER = 1,
    DATA_PROCESS_VIEW = 2,
    DATA_SYSLOG_VIEW = 3,
    DATA_SYSTEM_INFO = 4,
    DATA_SERVICE_VIEW = 5,
    DATA_REMOTE_SHELL = 6,
};

// What a session carries.
enum ContentType : int {
    REMOTE = 0,
    REMOTE_TAKEOVER = 1,
    REMOTE_INTERACTION = 2,
    REMOTE_FILE = 3,
    REMOTE_PROCESS = 4,
    REMOTE_SERVICE = 5,
    REMOTE_SYSLOG = 6,
    REMOTE_INFO = 7,
    REMOTE_SHELL = 8,
};

// Transport of a content description item.
enum TransportType : int {
    TRANSPORT_NONE = 0,
    TRANSPORT_XMPP = 1,
    TRANSPORT_HTTP = 2,
    TRANSPORT_WEBRTC = 3,
    TRANSPORT_ICE = 4,
};

// Session protocol of a content description item.
enum ProtoType : int {
    PROTO_NONE = 0,
    PROTO_LUMOV = 1,
    PROTO_QAD = 2,
};

// A right of a content; its name is also the element name of its items.
enum DescriptionType : int {
    DESCRIPTION_NONE = 0,
    DESCRIPTION_LIST = 1,
    DESCRIPTION_DOWNLOAD = 2,
    DESCRIPTION_UPLOAD = 3,
    DESCRIPTION_CONTROL = 4,
    DESCRIPTION_KILL = 5,
    DESCRIPTION_PRINT = 6,
};

// The account a handler runs its work under: ImpersonationType, shared with
// the task framework (foundation/tasks/ImpersonationType.h).

// Protocol version; 0 means not stated, sessions send 2.
enum Version : int {
    VERSION_NONE = 0,
    VERSION_1 = 1,
    VERSION_2 = 2,
};

// The enumerations that RemoteMessage names as its own.
struct RemoteMessageTypes
{
    enum ActionType : int {
        NONE_ACTION = 0,
        SESSION_INITIATE = 1,
        SESSION_ACCEPT = 2,
        SESSION_TERMINATE = 3,
        SESSION_INFO = 4,
        SESSION_DATA = 5,
        SESSION_SUSPEND = 6,
        SESSION_RESUME = 7,
        TRANSPORT_INFO = 8,
    };

    enum Reason : int {
        UNKNOWN_REASON = 0,
        SUCCESS = 1,
        DECLINE = 2,
        CANCEL = 3,
        EXPIRED = 4,
        GENERAL_ERROR = 5,
        FAILED_APPLICATION = 6,
        INCOMPATIBLE_PARAMETERS = 7,
        STOP = 8,
    };
};

} // namespace remote::proto
