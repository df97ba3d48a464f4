#pragma once

#include <QMetaType>

// Outcome of probing a device: it answered, or it did not.
enum QadCheckResult : int {
    QadCheckAnswered = 0,
    QadCheckNoAnswer = 1,
};

Q_DECLARE_METATYPE(QadCheckResult)
