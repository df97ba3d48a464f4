// The host program of the end-to-end tests: a device that signs in over XMPP
// and serves remote sessions with this tree's host role. Never installed or
// shipped. Prints "HOSTPEER READY <full JID>" once serving; on SIGTERM it
// ends every session with END_SESSION and exits 0.

#include "testsupport/hostpeer/HostPeer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    testsupport::hostpeer::HostPeerOptions options;
    QString error;
    if (!testsupport::hostpeer::HostPeerOptions::parse(app.arguments().mid(1), options, error)) {
        std::fprintf(stderr, "kv_hostpeer: %s\n", qPrintable(error));
        return 2;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        std::perror("kv_hostpeer: socketpair");
        return 1;
    }
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);

    testsupport::hostpeer::HostPeer peer(options);
    QSocketNotifier notifier(g_signalPipe[1], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        notifier.setEnabled(false);
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_signalPipe[1], &byte, 1);
        peer.stop();
        // Give the session ends time to leave before the connection goes.
        QTimer::singleShot(500, &app, [] { QCoreApplication::exit(0); });
    });
    QObject::connect(&peer, &testsupport::hostpeer::HostPeer::sigReady, &app, [](const QString& jid) {
        std::printf("HOSTPEER READY %s\n", qPrintable(jid));
        std::fflush(stdout);
    });
    QObject::connect(&peer, &testsupport::hostpeer::HostPeer::sigFailed, &app, [](const QString& reason) {
        std::fprintf(stderr, "kv_hostpeer: %s\n", qPrintable(reason));
        QCoreApplication::exit(1);
    });
    if (!peer.start(error)) {
        std::fprintf(stderr, "kv_hostpeer: %s\n", qPrintable(error));
        return 2;
    }
    return app.exec();
}
