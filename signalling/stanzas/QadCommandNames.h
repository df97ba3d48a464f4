/*
 * Holds the strings that both ends of the signalling exchange must spell alike: JSON keys, values
 * that go under them, and protocol versions. A changed value is no longer understood by a peer
 * that still has the old one. Several constants share a text while standing for different things,
 * and some are aliases that follow another constant, so a change has to be weighed by constant and
 * not by text. As inline members they are one object each across the program, initialised in the
 * order written, so an alias copies a value that is ready.
 */
#pragma once

#include <QString>

// The signalling vocabulary: protocol versions, JSON field names, statuses
// and actions. The command names are the CMD_ constants of QadCommandIq.
class QadCommandNames
{
public:
    // Versions and viewer-link statuses.
    static inline const QString QAD_PROTOCOL_VER_0_0 = QStringLiteral("0.0");
    static inline const QString QAD_PROTOCOL_VER_1_0 = QStringLiteral("1.0");
    static inline const QString QAD_PROTOCOL_VER_1_1 = QStringLiteral("1.1");
    static inline const QString QAD_PROTOCOL_VER_1_2 = QStringLiteral("1.2");
    // Version 0.0 has a lower major than QAD_PROTOCOL_VER, so as a peer's version it gets 3 from
    // compareQadProtocolVersion and counts as incompatible.
    static inline const QString QAD_DEFAULT_VER = QAD_PROTOCOL_VER_0_0;
    // Parsed by QadCommandIq::qadProtocolVersion() as our own side of the comparison. Raising it
    // to 1.3 would still admit peers at 1.2; raising it to 2.0 would shut them out.
    static inline const QString QAD_PROTOCOL_VER = QAD_PROTOCOL_VER_1_2;
    static inline const QString LUMOV_DEFAULT_VER = QStringLiteral("0.0");
    static inline const QString LUMOV_PROTOCOL_RTC_VER = QStringLiteral("0.0");
    // lumovProtocolVersion() parses this into major 0 and minor 0; compareQadProtocolVersion does
    // not look at it.
    static inline const QString LUMOV_PROTOCOL_VER = LUMOV_PROTOCOL_RTC_VER;
    static inline const QString LUMOV_STATUS_BUSY = QStringLiteral("busy");
    static inline const QString LUMOV_STATUS_AUTHERR = QStringLiteral("autherr");

    // Takeover connection of the remote-session client.
    static inline const QString RT_STATUS_FIELD = QStringLiteral("status");
    // Same text as QAD_SESSION_KEY_FIELD but a constant of its own, so changing one leaves the
    // other as it was.
    static inline const QString RT_SESSION_KEY_FIELD = QStringLiteral("session_key");
    static inline const QString RT_TIMEOUT_FIELD = QStringLiteral("timeout");
    // QAD_STATUS_REASON_FIELD is an alias of this constant, so a change here changes both.
    static inline const QString RT_STATUS_REASON_FIELD = QStringLiteral("status_reason");
    // Not interchangeable with QAD_TOKEN_FIELD, whose key is "qad_token".
    static inline const QString RT_TOKEN_FIELD = QStringLiteral("token");
    static inline const QString RT_PROTOCOL_FIELD = QStringLiteral("protocol");
    static inline const QString RT_STATUS_OK = QStringLiteral("ok");
    static inline const QString RT_STATUS_DENIED = QStringLiteral("denied");
    static inline const QString RT_STATUS_APPROVING = QStringLiteral("approving");
    // The by_user, by_timeout and by_rules values also serve the QAD_APPROVAL_BY_ constants
    // through aliases, whereas ok, denied and approving are repeated there as separate literals.
    static inline const QString RT_APPROVAL_BY_USER = QStringLiteral("by_user");
    static inline const QString RT_APPROVAL_BY_TIMEOUT = QStringLiteral("by_timeout");
    static inline const QString RT_APPROVAL_BY_RULES = QStringLiteral("by_rules");

    // Takeover job and host sessions.
    static inline const QString QAD_PROTOCOL_VER_FIELD = QStringLiteral("qad_protocol_ver");
    static inline const QString LUMOV_PROTOCOL_VER_FIELD = QStringLiteral("lumov_protocol_ver");
    static inline const QString QAD_CONNECTION_TYPE_FIELD = QStringLiteral("conn_type");
    static inline const QString QAD_FEATURES_FIELD = QStringLiteral("features");
    static inline const QString LUMOV_VER_FIELD = QStringLiteral("ver");
    static inline const QString QAD_TAKEOVER_POLICY = QStringLiteral("takeover_policy");
    static inline const QString QAD_DESCRIPTION_FIELD = QStringLiteral("description");
    static inline const QString QAD_TASKID_FIELD = QStringLiteral("task_id");
    // The trailing underscore belongs to the value.
    static inline const QString QAD_PRINT_FILEID__FIELD = QStringLiteral("print_file_id_");
    static inline const QString QAD_PRINTER_TYPE_FIELD = QStringLiteral("printer_type");
    static inline const QString QAD_PRINTER_TYPE_PDF = QStringLiteral("pdf");
    static inline const QString QAD_PRINTER_TYPE_XPS = QStringLiteral("xps");
    static inline const QString QAD_CONNECTION_TYPE_LUMOV = QStringLiteral("lumov");
    // The value is "hux", not "qad": a connection type given as "qad" fails isValidTakeoverType.
    static inline const QString QAD_CONNECTION_TYPE_QAD = QStringLiteral("hux");
    // A different key from QAD_USER_FIELD; a lookup under one does not find a value stored under
    // the other.
    static inline const QString QAD_USERNAME_FIELD = QStringLiteral("vesk_user");
    static inline const QString QAD_USER_FIELD = QStringLiteral("user");
    static inline const QString QAD_HOST_FIELD = QStringLiteral("host");
    static inline const QString QAD_ACTION_RESULT_ERROR = QStringLiteral("error");
    static inline const QString QAD_ACTION_RESULT_DENIED = QStringLiteral("denied");
    // The text equals the command name CMD_QAD_STATUS, but here it is a key inside the JSON body.
    static inline const QString QAD_STATUS_FIELD = QStringLiteral("qad_status");
    static inline const QString QAD_SESSION_KEY_FIELD = QStringLiteral("session_key");
    static inline const QString QAD_TIMEOUT_FIELD = QStringLiteral("timeout");
    static inline const QString QAD_STATUS_REASON_FIELD = RT_STATUS_REASON_FIELD;
    // One letter apart from QAD_TOKENS_FIELD, and a separate key.
    static inline const QString QAD_TOKEN_FIELD = QStringLiteral("qad_token");
    static inline const QString QAD_TOKENS_FIELD = QStringLiteral("qad_tokens");
    static inline const QString QAD_TOKEN_DEBUG_IF_ANY = QStringLiteral("");
    static inline const QString QAD_STATUS_OK = QStringLiteral("ok");
    static inline const QString QAD_STATUS_APPROVING = QStringLiteral("approving");
    static inline const QString QAD_STATUS_BUSY = QStringLiteral("busy");
    static inline const QString QAD_STATUS_ERROR = QStringLiteral("error");
    static inline const QString QAD_STATUS_READY = QStringLiteral("ready");
    static inline const QString QAD_STATUS_START = QStringLiteral("start");
    static inline const QString QAD_STATUS_RESTART = QStringLiteral("restart");
    static inline const QString QAD_STATUS_RESTART_WITH_LUMOV = QStringLiteral("restart_with_lumov");
    static inline const QString QAD_STATUS_FINISH = QStringLiteral("finish");
    static inline const QString QAD_STATUS_DENIED = QStringLiteral("denied");
    static inline const QString QAD_ACTION_FIELD = QStringLiteral("action");
    static inline const QString QAD_ACTION_APPROVAL_CANCEL = QStringLiteral("approval_cancel");
    // This is an action name, while QAD_KEY_CODE_FIELD has the same text as a key, so one body can
    // hold key_code both as the value of "action" and as a field of its own.
    static inline const QString QAD_ACTION_KEY_CODE = QStringLiteral("key_code");
    static inline const QString QAD_ACTION_PRINT_ACTIVATE = QStringLiteral("print_activate");
    static inline const QString QAD_ACTION_PRINT_FILE = QStringLiteral("print_file");
    static inline const QString QAD_APPROVAL_BY_USER = RT_APPROVAL_BY_USER;
    static inline const QString QAD_APPROVAL_BY_TIMEOUT = RT_APPROVAL_BY_TIMEOUT;
    static inline const QString QAD_APPROVAL_BY_RULES = RT_APPROVAL_BY_RULES;
    static inline const QString QAD_ACTION_RESULT_FIELD = QStringLiteral("action_result");
    static inline const QString QAD_KEY_CODE_FIELD = QStringLiteral("key_code");
    static inline const QString QAD_APPROVAL_CANCELLED = QStringLiteral("cancelled");
    static inline const QString QAD_ACTION_RESULT_OK = QStringLiteral("ok");
    static inline const QString QAD_ACTION_RESULT_INPROGRESS = QStringLiteral("in_progres");
    static inline const QString QAD_ACTION_RESULT_NOT_SUPPORTED = QStringLiteral("not_supported");

    // File transfer and relay checks.
    static inline const QString QAD_TRF_COMMAND_FIELD = QStringLiteral("command");
    static inline const QString QAD_TRF_AUTHTOKEN_FIELD = QStringLiteral("auth");
    static inline const QString QAD_TRF_DIR_FIELD = QStringLiteral("dir");
    static inline const QString QAD_TRF_COMMAND_GET_ROOTS = QStringLiteral("get_roots");
    // The value is "get_files", shorter than the constant's name suggests.
    static inline const QString QAD_TRF_COMMAND_GET_FILE_LIST = QStringLiteral("get_files");
    static inline const QString QAD_CHECK_TURN_CHECK_TYPE_FIELD = QStringLiteral("type");
    static inline const QString QAD_CHECK_TURN_CHECK_IP_FIELD = QStringLiteral("ip");
    static inline const QString QAD_CHECK_TURN_CHECK_PORT_FIELD = QStringLiteral("port");
    static inline const QString QAD_CHECK_TURN_CHECK_USER_FIELD = QStringLiteral("user");
    static inline const QString QAD_CHECK_TURN_CHECK_PWD_FIELD = QStringLiteral("password");
    static inline const QString QAD_CHECK_TURN_CHECK_TYPE_TURN = QStringLiteral("turn");
    static inline const QString QAD_CHECK_TURN_CHECK_TYPE_STUN = QStringLiteral("stun");

    // True for the two connection types a takeover may name (exact case).
    static bool isValidTakeoverType(const QString& type)
    {
        // The comparison is exact: "lumov" and "hux" pass, while "Lumov", "qad" and empty text do
        // not. A new connection type needs both a constant and a place in this test.
        return type == QAD_CONNECTION_TYPE_LUMOV || type == QAD_CONNECTION_TYPE_QAD;
    }
};
