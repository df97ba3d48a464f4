#pragma once

#include <QMetaType>

// How an agent-style command was answered.
enum class QadCommandResponseStatus : int {
    Ok = 0,      // a result arrived
    Error = 1,   // an error arrived
    Timeout = 2, // no answer in time, or the request could not be sent
};

Q_DECLARE_METATYPE(QadCommandResponseStatus)
