// kv_demorelay
//
// Serves the loopback file relay of the tests as a program, for the local
// demonstration service: the relay in store mode on a free loopback port,
// plain HTTP, without digests. It prints one JSON line,
//
//   {"port": 41236, "url": "http://127.0.0.1:41236"}
//
// and serves until a signal ends it. Uploads are spooled under the temporary
// folder (TMPDIR). Exit code 1: the relay did not start.

#include "testsupport/LoopbackRelay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kv_demorelay"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The loopback file relay as a program, for demonstrations."));
    parser.addHelpOption();
    parser.process(app);

    testsupport::LoopbackRelay relay;
    // Nobody reads the digests of a long-running relay.
    relay.setRecordDigests(false);
    if (!relay.start(testsupport::LoopbackRelay::Store)) {
        QTextStream(stderr) << "kv_demorelay: the relay did not start\n";
        return 1;
    }
    QTextStream out(stdout);
    out << QJsonDocument(QJsonObject{{QStringLiteral("port"), relay.port()},
                                     {QStringLiteral("url"), relay.url().toString()}})
               .toJson(QJsonDocument::Compact)
        << '\n';
    out.flush();
    return app.exec();
}
