#pragma once

#include <QString>

// Field names of the host role's validation channel: the channel's own
// token messages, and the authorisation service's answer to an approval
// request, {"sid", "status", "status_reason"}.
namespace remote::signaling {

inline const QString kTokenField = QStringLiteral("token");
inline const QString kResultKeyField = QStringLiteral("auth_key");
inline const QString kDefaultResultKey = QStringLiteral("approved");
inline const QString kUserInfoField = QStringLiteral("user");

inline const QString kApprovalStatusField = QStringLiteral("status");
inline const QString kApprovalReasonField = QStringLiteral("status_reason");
inline const QString kApprovalOk = QStringLiteral("ok");
inline const QString kApprovalPending = QStringLiteral("approving");
inline const QString kApprovalDenied = QStringLiteral("denied");
inline const QString kApprovalByUser = QStringLiteral("by_user");
inline const QString kApprovalByTimeout = QStringLiteral("by_timeout");

} // namespace remote::signaling
