#pragma once

#include <QProcess>

namespace testsupport::demo {

// Ends a child: SIGTERM, then SIGKILL after `graceMs`.
inline void endProcess(QProcess& process, int graceMs = 5000)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(graceMs)) {
        process.kill();
        process.waitForFinished(graceMs);
    }
}

} // namespace testsupport::demo
