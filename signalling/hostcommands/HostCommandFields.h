/*
 * Names the JSON keys and fixed values that host commands and their answers carry in their bodies.
 * The strings go over the wire, so a changed text no longer matches a peer that uses the old one.
 */
#pragma once

#include <QString>

// Body fields of the agent-style host commands and their answers.
namespace hostcommands {
// Holds the id of the log_event request, both in the acknowledgement and in the later failure
// notice, so the requester can match the two.
inline const QString LOG_EVENT_ID_FIELD = QStringLiteral("logEventId");
inline const QString RESULT_FIELD = QStringLiteral("result");
inline const QString RESULT_OK = QStringLiteral("ok");
inline const QString ARGS_FIELD = QStringLiteral("args");
inline const QString TYPE_FIELD = QStringLiteral("type");
// Marks a log_event notice that reports a failed collection.
inline const QString TYPE_ERROR = QStringLiteral("error");
inline const QString INFO_FIELD = QStringLiteral("info");
// Three f, as the agents expect it.
inline const QString INFO_FILE_OFFER = QStringLiteral("file offfer");
// Numeric reason in that notice, derived from the collector's result.
inline const QString RET_CODE_FIELD = QStringLiteral("retCode");
inline const QString ID_FIELD = QStringLiteral("id");
inline const QString ERROR_FIELD = QStringLiteral("error");
// The QXmpp error condition as a number, not as its XMPP element name.
inline const QString ERROR_CONDITION_FIELD = QStringLiteral("error_condition");

// The result of a check_turn relay check.
inline const QString STUN_HOST_FIELD = QStringLiteral("stunHost");
inline const QString STUN_PORT_FIELD = QStringLiteral("stunPort");
inline const QString MAPPED_HOST_FIELD = QStringLiteral("mappedHost");
inline const QString MAPPED_PORT_FIELD = QStringLiteral("mappedPort");
inline const QString TURN_HOST_FIELD = QStringLiteral("turnHost");
inline const QString TURN_PORT_FIELD = QStringLiteral("turnPort");
inline const QString TURN_RELAYED_HOST_FIELD = QStringLiteral("turnRelayedHost");
inline const QString TURN_RELAYED_PORT_FIELD = QStringLiteral("turnRelayedPort");
inline const QString LOG_FIELD = QStringLiteral("log");
// Error value for a check_turn request that finds a check of its kind still running.
inline const QString CHECK_BUSY = QStringLiteral("busy");
inline const QString CHECK_BAD_IP = QStringLiteral("bad ip: ");
inline const QString CHECK_STUN_BIND_FAIL = QStringLiteral("stun bind fail");
inline const QString CHECK_CONNECT_FAIL = QStringLiteral("connect fail");
inline const QString CHECK_CONNECT_TIMEOUT = QStringLiteral("connect timeout");
inline const QString CHECK_EMPTY_RESOLVER = QStringLiteral("unexpected empty Resolver");
inline const QString CHECK_EMPTY_ALLOCATOR = QStringLiteral("unexpected empty Allocator");
} // namespace hostcommands
