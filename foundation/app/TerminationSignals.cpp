/*
 * Carries termination signals from the signal handler into the Qt event loop through a socket
 * pair. The handler writes a byte to one end; a notifier on the other end then runs the stored
 * handler or quits.
 */
#include "foundation/app/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace common {

namespace {
int g_signalPipe[2] = {-1, -1};
std::function<void()> g_handler;

void onSignal(int)
{
    // Ordinary Qt calls are not allowed inside a signal handler, while write() is
    // async-signal-safe.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
}
} // namespace

void quitOnTerminationSignals()
{
    auto* app = QCoreApplication::instance();
    // The descriptor doubles as the mark that setup was done, so a second call changes nothing.
    if (!app || g_signalPipe[0] != -1)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char byte = 0;
        // One byte is taken per activation; bytes still waiting activate the notifier again.
        [[maybe_unused]] const ssize_t got = ::read(g_signalPipe[1], &byte, 1);
        if (g_handler)
            g_handler();
        else
            QCoreApplication::quit();
    });
    // Installed last, when the socket pair and its reader already exist.
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    // Without an event loop to end, the signals end the process again.
    QObject::connect(app, &QObject::destroyed, [] {
        g_handler = nullptr;
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
            ::signal(signal, SIG_DFL);
    });
}

void setTerminationHandler(std::function<void()> handler)
{
    g_handler = std::move(handler);
}

} // namespace common
