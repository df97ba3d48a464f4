/*
 * Runs the sign-in comparison as a series of child processes and prints one table from their
 * results. Each round hands its settings to the console program through environment variables and
 * reads back one JSON line from its standard output. The figures go into vectors where one index
 * means one round, so the ratios between the two sides pair values from the same process. Rounds
 * run one after another, and the first one without a usable line ends the run before the table is
 * printed.
 */
#include "bench/journeys/SignInJourney.h"

#include "bench/support/Figures.h"
#include "foundation/http/ExtraTrust.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <vector>

namespace bench::journeys {

namespace {

constexpr int ROUND_LIMIT_MS = 180000;

// The round's "BENCH {json}" line; empty when the round failed.
QJsonObject runRound(const QString& descriptionFile, const QString& consoleProgram, bool baselineFirst, int devices)
{
    QProcess round;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KV_BENCH_DEMO"), descriptionFile);
    // The console trusts the fake portal's CA as the demo's console does.
    QFile description(descriptionFile);
    description.open(QIODevice::ReadOnly);
    environment.insert(QLatin1String(transport::CERT_FILE_VARIABLE), QJsonDocument::fromJson(description.readAll())
                                                                         .object()
                                                                         .value("portal")
                                                                         .toObject()
                                                                         .value("ca")
                                                                         .toString());
    environment.insert(QStringLiteral("KV_BENCH_BASELINE_FIRST"), baselineFirst ? "1" : "0");
    environment.insert(QStringLiteral("KV_BENCH_DEVICES"), QString::number(devices));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    round.setProcessEnvironment(environment);
    round.start(consoleProgram, {QStringLiteral("-silent")});
    // False on a timeout and also when the program could not start. The wait after kill() lets the
    // process end before its output is read; a BENCH line printed before the limit still counts.
    if (!round.waitForFinished(ROUND_LIMIT_MS)) {
        round.kill();
        round.waitForFinished();
    }
    const QByteArray out = round.readAllStandardOutput();
    const int at = out.indexOf("BENCH ");
    if (at < 0) {
        fprintf(stderr, "a sign-in round failed:\n%s\n%s\n", out.constData(), round.readAllStandardError().right(4000).constData());
        return {};
    }
    // Skips the 6 characters of the marker and stops before the line end: with at 10 and the
    // newline at 50, 34 bytes are parsed. Text that isn't a JSON object gives an empty one, which
    // the caller takes as a failed round.
    return QJsonDocument::fromJson(out.mid(at + 6, out.indexOf('\n', at) - at - 6)).object();
}

} // namespace

bool runSignIn(const QString& descriptionFile, const QString& consoleProgram, int rounds, int listed)
{
    // Names starting with a hold the console window's figures, those with b the bare requests'.
    // Signed-in time and the two memory figures exist for a alone.
    std::vector<double> aPassword, aSignedIn, aList, aTotal, aTurn, aResident, aHeld, bPassword, bList, bTotal, bTurn;
    int devices = 0;
    bool madeHere = false;
    for (int r = 0; r < rounds; ++r) {
        // Even rounds start with the window, odd ones with the baseline, so an advantage of
        // running second is shared.
        const QJsonObject line = runRound(descriptionFile, consoleProgram, r % 2 == 1, listed);
        if (line.isEmpty())
            return false;
        const QJsonObject a = line.value("console").toObject();
        const QJsonObject b = line.value("baseline").toObject();
        aPassword.push_back(a.value("password").toDouble());
        aSignedIn.push_back(a.value("signedIn").toDouble());
        aList.push_back(a.value("list").toDouble());
        // Summed per round, since a median of sums can differ from the sum of medians. signedIn
        // stays out: its clock starts with the code, so it already lies within list.
        aTotal.push_back(aPassword.back() + aList.back());
        aTurn.push_back(a.value("turn").toDouble());
        aResident.push_back(a.value("resident").toDouble());
        aHeld.push_back(a.value("held").toDouble());
        bPassword.push_back(b.value("password").toDouble());
        bList.push_back(b.value("list").toDouble());
        bTotal.push_back(bPassword.back() + bList.back());
        bTurn.push_back(b.value("turn").toDouble());
        devices = a.value("devices").toInt();
        madeHere = a.value("madeHere").toBool();
        fprintf(stderr, "sign-in: round %d of %d done\n", r + 1, rounds);
    }
    printf("Sign-in to a list of %d devices: (a) the console's window, (b) the same requests with the HTTP "
           "client base alone\nmedian [min-max] of %d rounds, ms; a/b of each round\n\n",
           devices, rounds);
    printf("%-34s  %-22s  %-22s  %s\n", "stage", "(a)", "(b)", "a/b");
    // The ratio is taken round by round and spread afterwards, so the last column need not equal
    // the quotient of the two medians.
    auto row = [](const char* name, const std::vector<double>& a, const std::vector<double>& b) {
        printf("%-34s  %-22s  %-22s  %s\n", name, shown(spreadOf(a)).c_str(), shown(spreadOf(b)).c_str(),
               shown(spreadOf(bench::ratios(a, b)), 2).c_str());
    };
    row("password to verification step", aPassword, bPassword);
    printf("%-34s  %-22s\n", "  of which code to signed in", shown(spreadOf(aSignedIn)).c_str());
    row("code to the full device list", aList, bList);
    row("longest event-loop turn (list)", aTurn, bTurn);
    row("sign-in in total", aTotal, bTotal);
    printf("%-34s  %-22s\n", "(a) resident after 8 s still, MiB", shown(spreadOf(aResident)).c_str());
    printf("%-34s  %-22s\n", "  of it held (free heap let go)", shown(spreadOf(aHeld)).c_str());
    if (madeHere)
        printf("\nThe signed-in window's device page holds no device list yet: the device page's collection was "
               "made in the console's engine when the page turned active.\n");
    return true;
}

} // namespace bench::journeys
