// The user journeys on the local demo service, each beside its bare parts
// in the same run:
//   signin    sign-in with the verification step to the list of the demo
//             account's devices (the 10,000 of "Fabrikam Fleet" among them)
//             in the console's window, against the same requests made with
//             the HTTP client base alone; and the console's resident memory
//             with the list shown (two fleet sizes give it per device);
//   takeover  takeover to first frame: from the viewer link handed to
//             Vistrel's window (in this process, on the offscreen platform
//             unless another is asked for) to its first paint of the demo
//             device's screen, stage by stage; the bare parts' sum: a
//             webrtcbin data channel opening on loopback, the RFB handshake
//             and the first full update decoded from the same VNC server,
//             through the host program's screen relay that answers its
//             password in a takeover too; and, once a run, the first
//             takeover of the process, before anything else has used
//             GStreamer, as in every new Vistrel.
//
// With a fleet size, the demo's generated company has that many devices
// (10,000 by default).
//
//   bench_journeys [signin|takeover|all=all] [rounds=5] [fleet=10000]
//   bench_journeys --quick: both journeys, one round, a fleet of 100

#include "bench/journeys/SignInJourney.h"
#include "bench/journeys/TakeoverJourney.h"
#include "bench/support/QuickMode.h"
#include "testsupport/demo/DemoService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type >= QtWarningMsg)
        fprintf(stderr, "%s\n", qPrintable(text.left(400)));
}

// The demo fixture, with `fleet` generated devices when it is above 0 (the
// fixture's own count otherwise); devices: how many the account then lists
// at the least (the generated ones).
QString fixtureWithFleet(const QTemporaryDir& dir, int fleet, int& devices)
{
    const QString builtIn = QStringLiteral(KV_SOURCE_DIR "/testsupport/demo/demo-fixture.json");
    QFile file(builtIn);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject fixture = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray companies = fixture.value("companies").toArray();
    for (int i = 0; i < companies.size(); ++i) {
        QJsonObject company = companies.at(i).toObject();
        QJsonObject generate = company.value("generate").toObject();
        if (generate.isEmpty())
            continue;
        if (fleet > 0)
            generate.insert("count", fleet);
        devices = generate.value("count").toInt();
        company.insert("generate", generate);
        companies[i] = company;
    }
    fixture.insert("companies", companies);
    QFile out(dir.filePath(QStringLiteral("demo-fixture.json")));
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(fixture).toJson()) <= 0)
        return {};
    return out.fileName();
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quiet);
    // The viewer's window needs no screen of this machine unless asked for.
    std::vector<char*> arguments(argv, argv + argc + 1);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        arguments.insert(arguments.begin() + 1, {platform, offscreen});
    int count = int(arguments.size()) - 1;
    QApplication app(count, arguments.data());
    const QStringList args = bench::arguments(app.arguments().mid(1),
                                              {QStringLiteral("all"), QStringLiteral("1"), QStringLiteral("100")});
    const QString which = args.value(0, QStringLiteral("all"));
    const int rounds = std::max(1, args.value(1, QStringLiteral("5")).toInt());
    if (which != "all" && which != "signin" && which != "takeover") {
        fprintf(stderr, "usage: bench_journeys [signin|takeover|all] [rounds] [fleet]\n");
        return 2;
    }
    QTemporaryDir dir;
    testsupport::demo::DemoService::Options options;
    options.folder = dir.filePath(QStringLiteral("demo"));
    int devices = 0;
    options.fixturePath = fixtureWithFleet(dir, args.value(2).toInt(), devices);
    if (options.fixturePath.isEmpty()) {
        fprintf(stderr, "the demo fixture could not be written\n");
        return 1;
    }
    options.programDir = QFileInfo(QStringLiteral(KV_FAKEPORTAL)).absolutePath();
    testsupport::demo::DemoService service(options);
    if (!service.start()) {
        fprintf(stderr, "the demo service did not start: %s\n", qPrintable(service.error()));
        return 1;
    }
    bool ok = true;
    if (which != "takeover")
        ok = bench::journeys::runSignIn(QDir(options.folder).filePath(QStringLiteral("service.json")),
                                        QStringLiteral(KV_BENCH_CONSOLE), rounds, devices)
             && ok;
    if (which != "signin") {
        printf("\n");
        ok = bench::journeys::runTakeover(service.description(), rounds) && ok;
    }
    service.stop();
    return ok ? 0 : 1;
}
