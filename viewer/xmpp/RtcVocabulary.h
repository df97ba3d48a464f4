#pragma once

#include <QString>

// The signalling vocabulary constants shared with the agent's side.
namespace QadCommandNames {
inline const QString QAD_USERNAME_FIELD = QStringLiteral("vesk_user");
inline const QString QAD_HOST_FIELD = QStringLiteral("host");
inline const QString LUMOV_PROTOCOL_VER_FIELD = QStringLiteral("lumov_protocol_ver");
inline const QString LUMOV_PROTOCOL_VER = QStringLiteral("0.0");
inline const QString LUMOV_VER_FIELD = QStringLiteral("ver");
} // namespace QadCommandNames
