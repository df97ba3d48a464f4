#pragma once

#include "remote/base/Error.h"

#include <QNetworkReply>

namespace remote::base {

// The error code of a Qt network error; FAIL for one it does not know.
ErrorCode QtErrorCodeToErrorCode(QNetworkReply::NetworkError error);

} // namespace remote::base
