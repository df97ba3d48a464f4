#pragma once

#include <QString>

// Field names of the host role's token-validation channel.
namespace remote::signaling {

inline const QString kTokenField = QStringLiteral("token");
inline const QString kResultKeyField = QStringLiteral("auth_key");
inline const QString kDefaultResultKey = QStringLiteral("approved");
inline const QString kUserInfoField = QStringLiteral("user");

} // namespace remote::signaling
