/*
 * Returns at once if done() holds, otherwise runs a local event loop that a polling timer quits.
 */
#include "bench/support/WaitFor.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace bench {

bool waitFor(const std::function<bool()>& done, int limitMs, int pollMs)
{
    if (done())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > limitMs)
            loop.quit();
    });
    poll.start(pollMs);
    loop.exec();
    // Asked again, so reaching the limit gives false unless done() holds now.
    return done();
}

} // namespace bench
