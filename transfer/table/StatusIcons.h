#pragma once

#include <QString>

// Pictures of a transfer's state, in the transfer table and wherever else a
// transfer's state is shown (resources of initTransferResources).
namespace StatusIcons {
inline const QString TransferInProgress = QStringLiteral(":/transfer-in-progress.png");
inline const QString TransferSuccess = QStringLiteral(":/transfer-success.png");
inline const QString TransferError = QStringLiteral(":/transfer-error.png");
inline const QString TransferPause = QStringLiteral(":/transfer-pause.png");
} // namespace StatusIcons
