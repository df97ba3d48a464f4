#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace testsupport {

// A child of this process that sleeps in pause() under a command name of its
// own (PR_SET_NAME) until a signal ends it. The constructor returns once the
// child has its name and settings; the destructor kills and reaps it.
class IdleChild
{
public:
    enum Setting {
        Plain,
        IgnoringTerm, // SIG_IGN for SIGTERM
        AsNobody,     // switched to the user "nobody" (needs root)
    };

    explicit IdleChild(const QByteArray& name, Setting setting = Plain);
    ~IdleChild();

    IdleChild(const IdleChild&) = delete;
    IdleChild& operator=(const IdleChild&) = delete;

    bool isValid() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    // Not ended (a stopped child still runs).
    bool running();
    // Waits up to `timeoutMs` for the end and reaps the child: the signal
    // that ended it, or 0 when it did not end.
    int reap(int timeoutMs = 10000);

private:
    pid_t m_pid = -1;
    int m_endSignal = 0;
    bool m_reaped = false;
};

} // namespace testsupport
