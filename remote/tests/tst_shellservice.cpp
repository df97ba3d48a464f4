// The remote shell's handler and transmitter over scripted providers: the
// start parameters and who decides the account, the Base64 input, output
// pushed from the side that runs the shell, and the rights of each command.
#include "remote/services/shell/ShellHandler.h"
#include "remote/services/shell/ShellTransmitter.h"
#include "remote/tests/support/DataLoopback.h"
#include "remote/tests/support/ResultRecorder.h"
#include "remote/tests/support/ScriptedSysServices.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QJsonDocument>
#include <QtTest>

using namespace remote;
using namespace remote::shell;
using handler::ShellHandler;
using handler::ShellTransmitter;
using testsupport::QueryWire;
using testsupport::ResultRecorder;
using testsupport::ScriptedShellProvider;
using testsupport::ServedHandler;

namespace {

// Upper limit for the QTRY waits. They return as soon as the condition holds, so the full ten
// seconds pass only when a test fails.
const int kWaitMs = 10000;

// Malformed text or a JSON value that is not an object gives an empty object, so a typing error in
// a literal shows up as a failed comparison, not as a parse error.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

const QJsonObject kOk{{"error", 0}, {"text", "OK"}, {"code", 0}};

// Member order matters here: the handler is built from the provider and served from the handler,
// and C++ initialises members in the order they are declared.
struct ServedShell
{
    std::shared_ptr<ScriptedShellProvider> provider = std::make_shared<ScriptedShellProvider>();
    std::shared_ptr<ShellHandler> handler = std::make_shared<ShellHandler>(provider, proto::CLIENT_KORVINAL);
    ServedHandler served;

    // By default both rights are granted. A test about refusals passes a shorter list, or an empty
    // one.
    explicit ServedShell(std::initializer_list<proto::DescriptionType> granted = {proto::DESCRIPTION_LIST,
                                                                                 proto::DESCRIPTION_CONTROL})
        : served(handler, granted)
    {
        // The tests read served.answers straight after send() without running an event loop, so
        // the provider has to answer inside the call.
        provider->immediate = true;
    }
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestShellService : public QObject
{
    Q_OBJECT

private slots:
    // In each row the query's flag is the opposite of what the provider must receive, so a handler
    // that merely passed the request on would fail all of them.
    void theSessionDecidesTheAccount_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("askedAsUser");
        QTest::addColumn<bool>("asUser");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("logged-in user, not asked") << "LoggedInUser" << false << true
                                                   << "startShell asUser:true impersonation: 2";
        QTest::newRow("local system, asked") << "LocalSystem" << true << false
                                             << "startShell asUser:false impersonation: 1";
        // The empty account stands for a session that sent no content payload at all.
        QTest::newRow("none, asked") << "" << true << false << "startShell asUser:false impersonation: 0";
    }

    void theSessionDecidesTheAccount()
    {
        QFETCH(QString, account);
        QFETCH(bool, askedAsUser);
        QFETCH(bool, asUser);
        QFETCH(QString, logLine);
        ServedShell shell;
        // Without a payload the handler keeps its initial impersonation, which is the state the
        // last row checks.
        if (!account.isEmpty())
            shell.handler->setContentPayload(QJsonObject{{"impersonation", QJsonObject{{"account", account}}}});
        // The handler hands the setting on to its provider, so the two must agree before any shell
        // is started.
        QCOMPARE(shell.provider->impersonation(), shell.handler->impersonation());
        shell.provider->startAnswer = {RemoteShellStartResponse{"shell-1", "ws-7"}, base::Error()};
        // Set up before the send, because the line to be found is written while the command is
        // handled.
        testsupport::LogCapture log;
        shell.served.send(QJsonObject{
            {"cmd", "shell-start"},
            {"query", QJsonObject{{"shell-host", "ws-7"}, {"shell-name", "bash"}, {"shell-working-dir", "/home/ann"},
                                  {"shell-columns", 120}, {"shell-rows", 40}, {"shell-encode-base64", true},
                                  {"shell-as-user", askedAsUser}}}});
        QCOMPARE(shell.provider->starts.size(), 1);
        // The values come from the query except the last one, which is the session's decision
        // taken from the row.
        RemoteShellStartParams expected{"ws-7", "bash", "/home/ann", 120, 40, true, asUser};
        QVERIFY(shell.provider->starts.first() == expected);
        QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
        // The whole object is compared, so an additional member in the answer fails the test too.
        QCOMPARE(shell.served.answers.first(),
                 (QJsonObject{{"cmd", "shell-start"},
                              {"reply", QJsonObject{{"token", "shell-1"}, {"shell-host", "ws-7"}}},
                              {"error", kOk}}));
    }

    void inputArrivesAsBytes_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QByteArray>("bytes");
        // The explicit length 5 keeps the zero byte, at which a plain C string would end. The 0xff
        // byte is not valid UTF-8, so a detour through text would also show.
        QTest::newRow("five bytes") << QString::fromLatin1(QByteArray("ls\0\xff\n", 5).toBase64())
                                    << QByteArray("ls\0\xff\n", 5);
        // Dropping the star, the line break and the exclamation mark leaves bHMgLWw=, which
        // decodes to "ls -l".
        QTest::newRow("outside the alphabet is skipped") << "bHM*gLW\nw=!" << QByteArray("ls -l");
        QTest::newRow("nothing") << "" << QByteArray();
    }

    void inputArrivesAsBytes()
    {
        QFETCH(QString, sequence);
        QFETCH(QByteArray, bytes);
        ServedShell shell;
        shell.served.send(
            QJsonObject{{"cmd", "shell-input"}, {"query", QJsonObject{{"token", "shell-1"}, {"shell-sequence", sequence}}}});
        // Holds for the row without bytes too: empty input is still passed to the provider as one
        // call.
        QCOMPARE(shell.provider->inputs.size(), 1);
        QCOMPARE(shell.provider->inputs.first().first, QString("shell-1"));
        QCOMPARE(shell.provider->inputs.first().second, bytes);
        QCOMPARE(shell.served.answers.first().value("reply").toObject(), parse(R"({"token":"shell-1"})"));
    }

    // Output comes from the side that runs the shell, so it is accepted without any granted right,
    // and its answer holds the command name alone.
    void outputNeedsNoRightAndIsAnsweredEmpty()
    {
        ServedShell shell({});
        // Missing members are no failure: the provider gets an empty token, no bytes and the error
        // OK.
        shell.served.send(parse(R"({"cmd":"shell-output","query":{}})"));
        // Unlike input, the output sequence is plain text and not Base64; it reaches the provider
        // as UTF-8. The error stands beside the query, not inside it.
        shell.served.send(parse(R"({"cmd":"shell-output","query":{"token":"t","shell-sequence":"déjà"},)"
                                R"("error":{"error":1,"text":"FAIL","code":0}})"));
        QCOMPARE(shell.provider->outputs.size(), 2);
        QCOMPARE(shell.provider->outputs[0].first, QString());
        QCOMPARE(shell.provider->outputs[0].second.first, QByteArray());
        QCOMPARE(shell.provider->outputs[0].second.second.errorCode(), base::OK);
        QCOMPARE(shell.provider->outputs[1].second.first, QString("déjà").toUtf8());
        QCOMPARE(shell.provider->outputs[1].second.second.errorCode(), base::FAIL);
        // The FAIL in the second query describes the shell's output, so it is not echoed as the
        // result of the command.
        for (const QJsonObject& answer : shell.served.answers)
            QCOMPARE(answer, parse(R"({"cmd":"shell-output"})"));
    }

    void controlCommandsNeedControl_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("start") << "shell-start";
        QTest::newRow("stop") << "shell-stop";
        QTest::newRow("input") << "shell-input";
    }

    void controlCommandsNeedControl()
    {
        QFETCH(QString, command);
        // The right to list is granted on purpose, to show that it does not cover commands that
        // act on a shell.
        ServedShell shell({proto::DESCRIPTION_LIST});
        shell.served.send(QJsonObject{{"cmd", command}, {"query", parse(R"({"token":"shell-1"})")}});
        QCOMPARE(shell.served.answers.first().value("error").toObject().value("error"), QJsonValue(3006));
        // The refusal has to come before the provider is called; an error answer after a started
        // shell would be too late.
        QVERIFY(shell.provider->starts.isEmpty() && shell.provider->stops.isEmpty() && shell.provider->inputs.isEmpty());
    }

    void stopAnswersWithItsToken()
    {
        ServedShell shell;
        // The provider's failure becomes the answer's error, code 1000 with its own text, while
        // the reply still names the token so the asker knows which shell is meant.
        shell.provider->tokenError = base::Error(base::NOT_FOUND, "No such shell");
        shell.served.send(parse(R"({"cmd":"shell-stop","query":{"token":"gone"}})"));
        QCOMPARE(shell.provider->stops, QStringList{"gone"});
        QCOMPARE(shell.served.answers.first(),
                 parse(R"({"cmd":"shell-stop","reply":{"token":"gone"},)"
                       R"("error":{"error":1000,"text":"No such shell","code":0}})"));
    }

    void transmitterSendsAndReads()
    {
        ShellTransmitter transmitter;
        // The wire stands in for the session: it records the queries in sent and feeds answers
        // back. Answers are matched to the calls in the order sent, here start, stop, input.
        QueryWire wire(transmitter);
        auto starts = ResultRecorder<ShellStartResult>::make();
        auto tokens = ResultRecorder<ShellTokenResult>::make();
        transmitter.startShell(RemoteShellStartParams{"h", "zsh", "/", 80, 24, false, true}, starts->callback());
        QCOMPARE(wire.sent[0], parse(R"({"cmd":"shell-start","query":{"shell-host":"h","shell-name":"zsh",)"
                                     R"("shell-working-dir":"/","shell-columns":80,"shell-rows":24,)"
                                     R"("shell-encode-base64":false,"shell-as-user":true}})"));
        transmitter.stopShell("t1", tokens->callback());
        QCOMPARE(wire.sent[1], parse(R"({"cmd":"shell-stop","query":{"token":"t1"}})"));
        // The bytes 6c 73 00 give bHMA and ff 0a give /wo=, so the zero byte survives on the way
        // in.
        transmitter.sendInputSequence("t1", QByteArray("ls\0\xff\n", 5), tokens->callback());
        QCOMPARE(wire.sent[2], parse(R"({"cmd":"shell-input","query":{"token":"t1","shell-sequence":"bHMA/wo="}})"));

        // Answers without "reply" give empty tokens and host.
        wire.answer(parse(R"({"error":{"error":4,"text":"TIMEOUT","code":0}})"));
        QCOMPARE(starts->last().first.token, QString());
        QCOMPARE(starts->last().first.host, QString());
        QCOMPARE(starts->last().second.errorCode(), base::TIMEOUT);
        // This answers stopShell. An answer without an error member counts as OK.
        wire.answer(parse(R"({"reply":{"token":"t1"}})"));
        wire.answer(parse(R"({"reply":{}})"));
        QCOMPARE(tokens->results[0].first, QString("t1"));
        QCOMPARE(tokens->results[0].second.errorCode(), base::OK);
        QCOMPARE(tokens->results[1].first, QString());

        // Output goes up to its first zero byte, as text, with its error.
        transmitter.sendOutputSequence("t1", ShellOutput(QByteArray("ab\0cd", 5), base::Error(base::FAIL)));
        // The five bytes "ab\0cd" are cut to "ab", and the error travels beside the query.
        QCOMPARE(wire.sent[3], parse(R"({"cmd":"shell-output","query":{"token":"t1","shell-sequence":"ab"},)"
                                     R"("error":{"error":1,"text":"FAIL","code":0}})"));
        // sendOutputSequence takes no callback, so whatever the answer holds has nowhere to go.
        wire.answer(parse(R"({"reply":{"ignored":true}})"));
        // Subscribing is a local matter of the asking side and sends nothing, so the count stays
        // at start, stop, input and output.
        transmitter.subscribeOnOutputSequence("t1", nullptr);
        QCOMPARE(wire.sent.size(), 4);
    }

    // Follows a shell through both handlers: the start goes from asking to serving side and
    // returns the token, then output pushed by the serving provider travels back to the asking
    // provider, which passes it to the subscriber of that token.
    void outputReachesTheAskingSidesSubscription()
    {
        testsupport::DataLoopback session;
        auto asking = std::make_shared<ScriptedShellProvider>();
        auto askingHandler = std::make_shared<ShellHandler>(asking, proto::CLIENT_KORVINAL);
        session.addAsking(askingHandler);
        auto serving = std::make_shared<ScriptedShellProvider>();
        serving->startAnswer = {RemoteShellStartResponse{"shell-9", "ws-7"}, base::Error()};
        session.addServing(std::make_shared<ShellHandler>(serving, proto::CLIENT_KORVINAL),
                           {proto::DESCRIPTION_LIST, proto::DESCRIPTION_CONTROL});

        auto starts = ResultRecorder<ShellStartResult>::make();
        askingHandler->transmitter()->startShell(RemoteShellStartParams{"ws-7", "bash", "", 80, 24, false, false},
                                                 starts->callback());
        QTRY_COMPARE_WITH_TIMEOUT(starts->count(), 1, kWaitMs);
        const QString token = starts->last().first.token;
        QCOMPARE(token, QString("shell-9"));
        auto output = ResultRecorder<ShellOutput>::make();
        // The subscription needs the token from the start answer and has to be in place before the
        // push, or the output would find no subscriber.
        asking->subscribeOnOutputSequence(token, output->callback());

        // Thirteen bytes: eight up to and including the line break, the zero byte, and four behind
        // it that must not arrive.
        serving->push(token, QByteArray("total 0\n\0junk", 13));
        serving->push("another-shell", "not ours");
        // Waiting for both outputs makes the next check meaningful: the foreign shell's output has
        // arrived by then and still did not reach the subscription.
        QTRY_COMPARE_WITH_TIMEOUT(asking->outputs.size(), 2, kWaitMs);
        QCOMPARE(output->count(), 1);
        QCOMPARE(output->last().first, QByteArray("total 0\n"));
        QCOMPARE(output->last().second.errorCode(), base::OK);
    }
};

// The class with Q_OBJECT is declared in a source file, so moc's output has to be included after
// it, as the last line does.
KV_TEST_MAIN_CORE(TestShellService)
#include "tst_shellservice.moc"
