// Times sequential data queries of one authenticated data session: provider
// -> transmitter -> handler -> dispatcher -> session -> manager -> extension ->
// prosody -> scripted agent, and the answer back to the provider's caller.
// Usage: bench_remotesession [queries]  (default 1000); --quick: 20 queries
#include "bench/support/QuickMode.h"
#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/client/RemotingClient.h"
#include "remote/proto/RemoteSessionManager.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "remote/tests/TestHandlers.h"
#include "testsupport/FakeAgent.h"
#include "testsupport/FakeHost.h"
#include "testsupport/ProsodyServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace remote;
using namespace remote::proto;

namespace {

// Debug lines would measure the terminal, not the protocol.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type >= QtWarningMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Handles events until `done` holds or the time is up. The last call of `done` lets an answer
// count that arrived in the final slice. With a condition that never holds it serves as a plain
// pause.
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(share * double(values.size() - 1) + 0.5));
    return values[index];
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    // Set before the application object exists, so whatever looks up the home folder from then on
    // gets the temporary one and leaves the user's files alone.
    qputenv("HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const QStringList given = bench::arguments(app.arguments().mid(1), {QStringLiteral("20")});
    // Text that is no number becomes 0 and is raised to 1, so percentile always has a value to
    // work on.
    const int queries = std::max(1, given.value(0, QStringLiteral("1000")).toInt());

    testsupport::ProsodyServer server;
    // The order matters: accounts are added only once the server runs, and both must exist before
    // the agent and the console log in.
    if (!testsupport::ProsodyServer::isAvailable() || !server.start() || !server.addAccount("console", "pw-console")
        || !server.addAccount("agent", "pw-agent")) {
        std::fprintf(stderr, "prosody could not be started: %s\n", qPrintable(server.lastError()));
        return 1;
    }
    testsupport::FakeAgent agent;
    if (!agent.connectTo(server, "agent", "pw-agent"))
        return 1;
    testsupport::FakeHost host(agent);

    QXmppClient console;
    auto* extension = new signaling::XmppRemotingExtension;
    // The client takes ownership of the extension. The session manager below uses the same
    // pointer, and being declared later it is let go before `console` is destroyed.
    console.addExtension(extension);
    QXmppConfiguration config;
    config.setJid(server.jid("console"));
    config.setPassword("pw-console");
    config.setHost(server.host());
    config.setPort(server.port());
    // No TLS on the loopback connection, so the figures hold no encryption of the stream.
    config.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
    config.setResource("console");
    console.connectToServer(config);
    // connectToServer returns at once; the login itself happens in the event loop that waitFor
    // runs.
    if (!waitFor([&] { return console.isConnected(); }, 10000))
        return 1;

    testhandlers::registerTestHandlers();
    auto manager = std::make_shared<RemoteSessionManager>(SessionManager::ROLE_CLIENT);
    // The manager gets its authenticators and its signaller before the client is built on it and
    // any session starts.
    manager->setAuthenticatorFactory(std::make_unique<VeskClientAuthFactory>());
    manager->registerSignaller(extension);
    auto client = std::make_shared<client::RemotingClient>(manager);
    client->initialize(CLIENT_KORVINAL, "bench");
    const ContentDescription::Items plain{ContentDescription::DescriptionItem()};
    RemoteContent info(REMOTE_INFO);
    info.description = ContentDescription{{DESCRIPTION_LIST, plain}};
    RemoteContent file(REMOTE_FILE);
    file.description = ContentDescription{{DESCRIPTION_LIST, plain}};
    client->setRemoteConfig(CLIENT_NONE, std::make_shared<RemoteConfig>(RemoteConfig{info, file}));

    auto connection = std::dynamic_pointer_cast<client::RemoteConnectionToHost>(
        client->startRemoteFileConnection(agent.jid(), nullptr, {{"token", "bench-token"}}, {}));
    // A connection of another type comes out of the cast as null and ends here as well. Waiting
    // for CONNECTED also keeps the cost of setting up and authenticating out of the measured
    // times.
    if (!connection || !waitFor([&] { return connection->state() == client::ConnectionToHost::CONNECTED; }, 10000)) {
        std::fprintf(stderr, "the session did not authenticate\n");
        return 1;
    }
    auto provider = connection->getProvider<testhandlers::InfoProvider>();

    std::vector<double> micros;
    micros.reserve(size_t(queries));
    QElapsedTimer total;
    // Runs across the whole loop, bookkeeping included, and gives the queries per second; `one`
    // times each round trip by itself.
    total.start();
    for (int i = 0; i < queries; ++i) {
        bool answered = false;
        bool ok = false;
        QElapsedTimer one;
        one.start();
        provider->ask("system-info", {{"n", i}}, [&](const QJsonObject& reply, const base::Error& error) {
            answered = true;
            // The agent's echo must carry this query's number, so an answer that belongs to
            // another query fails the run.
            ok = error.errorCode() == base::OK && reply.value("echo").toObject().value("n").toInt() == i;
        });
        // The next query is sent only after this answer, so there is never more than one under
        // way. The callback writes to locals of this iteration, which is why nothing goes on
        // before it has run; a timeout ends the program.
        if (!waitFor([&] { return answered; }, 10000) || !ok) {
            std::fprintf(stderr, "query %d failed\n", i);
            return 1;
        }
        micros.push_back(double(one.nsecsElapsed()) / 1000.0);
    }
    const double seconds = double(total.nsecsElapsed()) / 1e9;
    std::printf("%d sequential data round trips over loopback prosody\n", queries);
    std::printf("median %.1f us, p99 %.1f us, max %.1f us, %.0f queries/s\n", percentile(micros, 0.5),
                percentile(micros, 0.99), *std::max_element(micros.begin(), micros.end()), double(queries) / seconds);
    client->shutdown();
    // The condition never holds, so this simply runs the event loop for 100 ms, giving what the
    // shutdown left pending a chance to go out before the objects are destroyed.
    waitFor([] { return false; }, 100);
    return 0;
}
