#pragma once

#include "remote/base/Error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace remote::service {

struct ProcessLimits
{
    int timeoutMs = 5000;
    qint64 outputBytes = 4 * 1024 * 1024; // for each of stdout and stderr
};

struct ProcessOutput
{
    // OK once the program ran to its end within the limits, whatever its
    // exit code; otherwise why it did not, and the program is killed.
    base::Error error;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `program` with `arguments` (never through a shell), the environment
// PATH and LANG=C and nothing on stdin, and collects its output. A program
// still running after the time limit, or writing more than the output
// limit, is killed: TIMEOUT or FAIL. Polls `cancelled` every 50 ms and gives
// up with CANCELED once it holds. Blocks; any thread.
ProcessOutput runBounded(const QString& program, const QStringList& arguments, const ProcessLimits& limits,
                         const std::function<bool()>& cancelled = {});

} // namespace remote::service
