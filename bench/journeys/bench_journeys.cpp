// The user journeys on the local demo service, each beside its bare parts
// in the same run:
//   signin    sign-in with the verification step to the list of the demo
//             account's devices (the 10,000 of "Fabrikam Fleet" among them)
//             in the console's window, against the same requests made with
//             the HTTP client base alone;
//   takeover  takeover to first frame; the bare parts' sum: a webrtcbin data
//             channel opening on loopback, the RFB handshake and the first
//             full update decoded from a VNC server on a private display.
//
//   bench_journeys [signin|takeover|all=all] [rounds=5]

#include "bench/journeys/SignInJourney.h"
#include "bench/journeys/TakeoverJourney.h"
#include "testsupport/demo/DemoService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type >= QtWarningMsg)
        fprintf(stderr, "%s\n", qPrintable(text.left(400)));
}

bool signIn(int rounds)
{
    QTemporaryDir dir;
    testsupport::demo::DemoService::Options options;
    options.folder = dir.filePath(QStringLiteral("demo"));
    options.fixturePath = QStringLiteral(KV_SOURCE_DIR "/testsupport/demo/demo-fixture.json");
    options.programDir = QFileInfo(QStringLiteral(KV_FAKEPORTAL)).absolutePath();
    testsupport::demo::DemoService service(options);
    if (!service.start()) {
        fprintf(stderr, "the demo service did not start: %s\n", qPrintable(service.error()));
        return false;
    }
    const bool ok = bench::journeys::runSignIn(QDir(options.folder).filePath(QStringLiteral("service.json")),
                                               QStringLiteral(KV_BENCH_CONSOLE), rounds);
    service.stop();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quiet);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString which = args.value(0, QStringLiteral("all"));
    const int rounds = std::max(1, args.value(1, QStringLiteral("5")).toInt());
    if (which != "all" && which != "signin" && which != "takeover") {
        fprintf(stderr, "usage: bench_journeys [signin|takeover|all] [rounds]\n");
        return 2;
    }
    bool ok = true;
    if (which != "takeover")
        ok = signIn(rounds) && ok;
    if (which != "signin") {
        printf("\n");
        ok = bench::journeys::runTakeover(rounds) && ok;
    }
    return ok ? 0 : 1;
}
