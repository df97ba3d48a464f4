// kv_demoservice [--folder DIR] [--fixture FILE] [-- PROGRAM [ARGUMENT...]]
//
// Starts the local demonstration service (DemoService) in a private folder,
// prints one JSON line with its ports, folders and demo account, and tells
// the user how to sign in. With a program after "--" (the console) it starts
// that program in the demo's environment and stops everything once the
// program ends, with the program's exit code; a program that restarts itself
// (ServedProgram) is served on in its new process. Without one it serves
// until a signal ends it.
//
// The service leads a process group of its own that holds every demo
// process, also what those start in turn; on every way out (the program's
// end, SIGINT, SIGTERM, SIGHUP, the death of its parent, a part that fails
// to start or ends by itself, but for the demo device and the XMPP server,
// which may be stopped and started again) it ends the whole group and
// removes the folder. Exit codes: the program's; 0 after a signal; 1 a part
// failed; 2 bad arguments.

#include "foundation/app/TerminationSignals.h"
#include "testsupport/demo/DemoService.h"
#include "testsupport/demo/ProcessGroup.h"
#include "testsupport/demo/ServedProgram.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <sys/prctl.h>

using testsupport::demo::DemoService;
using testsupport::demo::ServedProgram;

namespace {

constexpr int CHECK_PARTS_MS = 1000;
constexpr int GRACE_MS = 5000;

void say(const QString& text)
{
    QTextStream(stderr) << "kv_demoservice: " << text << '\n';
}

QString signInText(const QJsonObject& description)
{
    const QJsonObject account = description.value(QLatin1String("account")).toObject();
    // The login form's domain field takes the company's portal address.
    const QString portal = description.value(QLatin1String("portal")).toObject().value(QLatin1String("portal")).toString();
    const QString domain = account.value(QLatin1String("company")).toString() + QLatin1Char('.') + portal;
    QString text = QStringLiteral("the demo service runs in %1.\n"
                                  "  Sign in on the portal page with the domain %2, the user name %3 "
                                  "and the password %4")
                       .arg(description.value(QLatin1String("folder")).toString(), domain,
                            account.value(QLatin1String("username")).toString(),
                            account.value(QLatin1String("password")).toString());
    const QString code = account.value(QLatin1String("otpCode")).toString();
    if (!code.isEmpty())
        text += QStringLiteral("; the verification code is %1").arg(code);
    return text + QLatin1Char('.');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kv_demoservice"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Starts the local demonstration service on loopback ports, "
                                                    "optionally with a program that runs against it."));
    parser.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("folder"),
                                    QStringLiteral("The service's private folder (default: %1).")
                                        .arg(DemoService::defaultFolder()),
                                    QStringLiteral("dir"), DemoService::defaultFolder());
    const QCommandLineOption fixture(QStringLiteral("fixture"),
                                     QStringLiteral("The demo's data (default: the built-in demo)."),
                                     QStringLiteral("file"), testsupport::demo::DemoFixture::builtInPath());
    parser.addOptions({folder, fixture});
    parser.addPositionalArgument(QStringLiteral("program"), QStringLiteral("After \"--\": the program to run against "
                                                                         "the service, and its arguments."),
                                 QStringLiteral("[-- program [arguments...]]"));
    if (!parser.parse(app.arguments())) {
        say(parser.errorText());
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    const QStringList program = parser.positionalArguments();

    if (!testsupport::demo::leadOwnProcessGroup()) {
        say(QStringLiteral("cannot lead a process group of its own"));
        return 1;
    }
    // A parent that goes away (the run script killed) ends the demo too.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    bool stopRequested = false;
    common::quitOnTerminationSignals();
    common::setTerminationHandler([&stopRequested] {
        stopRequested = true;
        QCoreApplication::exit(0);
    });

    DemoService::Options options;
    options.folder = parser.value(folder);
    options.fixturePath = parser.value(fixture);
    options.programDir = QCoreApplication::applicationDirPath();
    options.cancelled = [&stopRequested] {
        QCoreApplication::processEvents();
        return stopRequested;
    };
    DemoService service(options);
    const auto endEverything = [&service] {
        service.stop();
        testsupport::demo::endOtherGroupMembers(GRACE_MS);
    };
    if (!service.start()) {
        say(service.error());
        endEverything();
        return stopRequested ? 0 : 1;
    }
    QTextStream out(stdout);
    out << QJsonDocument(service.description()).toJson(QJsonDocument::Compact) << '\n';
    out.flush();
    say(signInText(service.description()));

    ServedProgram console;
    if (!program.isEmpty()) {
        QObject::connect(&console, &ServedProgram::sigEnded, &app, [](int code) { QCoreApplication::exit(code); });
        QString why;
        if (!console.start(service.consoleEnvironment(), program.first(), program.mid(1), why)) {
            say(why);
            endEverything();
            return 1;
        }
    }
    QTimer check;
    bool deviceNoted = false;
    bool xmppNoted = false;
    QObject::connect(&check, &QTimer::timeout, &app, [&service, &deviceNoted, &xmppNoted] {
        const auto note = [](bool ended, bool& noted, const QString& part) {
            if (noted || !ended)
                return;
            noted = true;
            say(QStringLiteral("%1 ended; the demo serves on without it (service.json names its program and "
                               "arguments)").arg(part));
        };
        note(service.deviceEnded(), deviceNoted, QStringLiteral("the demo device"));
        note(service.xmppServerEnded(), xmppNoted, QStringLiteral("the XMPP server"));
        const QString ended = service.endedPart();
        if (ended.isEmpty())
            return;
        say(QStringLiteral("%1 ended by itself; the demo stops").arg(ended));
        QCoreApplication::exit(1);
    });
    check.start(CHECK_PARTS_MS);

    const int code = stopRequested ? 0 : app.exec();
    check.stop();
    console.end(GRACE_MS * 2);
    endEverything();
    return code;
}
