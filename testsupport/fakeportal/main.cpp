// kv_fakeportal --fixture FILE [--environment NAME] [--ca-out FILE]
//
// Serves the fake portal of the tests as a program: it reads the fixture
// (the format of PortalData::readFixture), starts the HTTPS server and its
// CONNECT proxy on loopback ports, optionally writes the test CA that signed
// its certificate to a file, and prints one JSON line:
//
//   {"https": 41234, "proxy": 41235, "portal": "test.veskportal.example",
//    "suite": "test.q8suite.example", "ca": "/path/ca.pem"}
//
// It then serves until a signal ends it. Exit codes before that: 1 the
// servers did not start, 2 bad arguments or fixture.

#include "testsupport/FakePortal.h"
#include "testsupport/TestCertificates.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

int fail(int code, const QString& text)
{
    QTextStream(stderr) << "kv_fakeportal: " << text << '\n';
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kv_fakeportal"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A loopback stand-in of the portal for tests and demonstrations."));
    parser.addHelpOption();
    const QCommandLineOption fixture(QStringLiteral("fixture"), QStringLiteral("The data to serve (JSON)."),
                                     QStringLiteral("file"));
    const QCommandLineOption environment(QStringLiteral("environment"),
                                         QStringLiteral("Whose domains to serve (TEST, STAGING, PREVIEW, "
                                                        "PRODUCTION, US1); TEST by default."),
                                         QStringLiteral("name"), QStringLiteral("TEST"));
    const QCommandLineOption caOut(QStringLiteral("ca-out"),
                                   QStringLiteral("Where to write the CA certificate (PEM) clients must trust."),
                                   QStringLiteral("file"));
    parser.addOptions({fixture, environment, caOut});
    if (!parser.parse(app.arguments()))
        return fail(2, parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (!parser.isSet(fixture))
        return fail(2, QStringLiteral("--fixture is required"));

    testsupport::FakePortal portal;
    if (!portal.setEnvironment(parser.value(environment)) || !portal.loadFixtureFile(parser.value(fixture)))
        return fail(2, portal.lastError());
    if (!portal.start())
        return fail(1, portal.lastError());

    QJsonObject ports{{QStringLiteral("https"), portal.httpsPort()},
                      {QStringLiteral("proxy"), portal.proxyPort()},
                      {QStringLiteral("portal"), portal.portalDomain()},
                      {QStringLiteral("suite"), portal.suiteDomain()}};
    if (parser.isSet(caOut)) {
        QFile file(parser.value(caOut));
        const QByteArray pem = testsupport::TestCertificates::instance().caCertificate.toPem();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(pem) != pem.size())
            return fail(1, QStringLiteral("cannot write %1").arg(file.fileName()));
        ports.insert(QStringLiteral("ca"), file.fileName());
    }
    QTextStream out(stdout);
    out << QJsonDocument(ports).toJson(QJsonDocument::Compact) << '\n';
    out.flush();
    return app.exec();
}
