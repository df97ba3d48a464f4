#pragma once

#include "remote/base/Error.h"

#include <QString>

// The translated user text of a transfer's error code, shown in the transfer
// table, the questions and the audit records. Lives with the transfers
// because the file manager sits above them and takes it from here.
QString fileTransferErrorDescription(remote::base::ErrorCode code);
