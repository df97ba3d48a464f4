// Brokered takeovers on the host side: start_qad admission, the
// authorisation steps and their answers, qad_status reports, closing, and
// action_qad routing.

#include "remote/proto/RemoteConfig.h"
#include "signalling/qad/QadSessionManager.h"
#include "signalling/tests/QadTestSupport.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QSignalSpy>
#include <QtTest>

using namespace remote::qad;
using namespace remote::proto;
using namespace qadtest;

// Lets the enumeration travel in a QVariant. The macro specialises a template, so it stands
// outside every namespace and spells the type in full.
Q_DECLARE_METATYPE(remote::proto::SessionError)

namespace {

// A host-side manager with everything around it recorded: commands and responses it sends,
// requests passed to the authorisation side, and calls on the info handler. Members are built in
// the order they are declared, so auth must stay before the manager that takes its pointer, and
// the manager before the spies that watch it.
struct Rig
{
    // Without authorisation the manager gets a null pointer, which is the case the "no
    // authorisation" row covers.
    explicit Rig(bool withAuth = true)
        : auth(withAuth ? new remote::signaling::AuthRemoteInterface : nullptr)
        , manager(std::make_shared<QadSessionManager>(SessionManager::ROLE_HOST, auth.get()))
        , commands(manager.get(), &QadSessionManager::sigSendQadCommand)
        , responses(manager.get(), &QadSessionManager::sigSendQadResponse)
    {
        // The lambda holds this, so a Rig must stay at the address where it was built.
        if (auth)
            QObject::connect(auth.get(), &remote::signaling::AuthRemoteInterface::sigSendToHost,
                             [this](const QJsonObject& json) { toAuth.append(json); });
    }

    // Sets the info handler before giving the verdict, so the session has it when it goes on.
    // Sessions of one Rig share the same handler, and its recorded calls add up. Without this call
    // there is no acceptor and a start is denied.
    void accept(SessionManager::SessionVerdict verdict = SessionManager::ACCEPT)
    {
        manager->setSessionAcceptor([this, verdict](const std::shared_ptr<Session>& session,
                                                    SessionManager::SessionVerdict& v) {
            session->setInfoHandler(handler);
            v = verdict;
        });
    }
    void start(const QJsonObject& body, const QString& from = kConsole)
    {
        manager->onQadCommandReceived(command(QadCommandIq::CMD_START_QAD, body, from));
    }
    // Plays the authorisation side's answer, then runs the event loop so that anything queued is
    // delivered before the caller checks the outcome.
    void authorise(const QJsonObject& result)
    {
        auth->sendToClient(result);
        QCoreApplication::processEvents();
    }
    // These helpers read the first argument of the newest recorded signal. Something must have
    // been recorded before they are called, since last() on an empty list is not allowed.
    QJsonObject lastResponse() const { return bodyOf(responses.last().at(0).value<QadResponseIq>()); }
    QJsonObject lastCommand() const { return bodyOf(commands.last().at(0).value<QadCommandIq>()); }
    QString lastCommandName() const { return commands.last().at(0).value<QadCommandIq>().command(); }

    std::unique_ptr<remote::signaling::AuthRemoteInterface> auth;
    std::shared_ptr<QadSessionManager> manager;
    std::shared_ptr<RecordingInfoHandler> handler = std::make_shared<RecordingInfoHandler>();
    QSignalSpy commands;
    QSignalSpy responses;
    QList<QJsonObject> toAuth;
};

} // namespace

// The class has no members: each test builds its own Rig, so sessions, keys and counts never carry
// over and the order of the tests does not matter.
class TestQadSessions : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy stores arguments as QVariant and needs their types registered by then, so this
    // has to run before the first Rig is built.
    void initTestCase()
    {
        qRegisterMetaType<QadCommandIq>();
        qRegisterMetaType<QadResponseIq>();
    }

    // The verdict column holds raw enumeration values: 0 accepts, 1 rejects, 2 reports overload, 3
    // sends the caller to the viewer channel. The first three rows use 0 and still expect "error",
    // which shows that version and key are checked whatever the acceptor would say. An accepted
    // start has no answer yet, because that waits for the authorisation side.
    void startIsAnsweredByVerdict_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("verdict"); // -1: no acceptor
        QTest::addColumn<bool>("withAuth");
        QTest::addColumn<QString>("answer"); // empty: none yet
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("closedWith"); // -1: not closed
        QJsonObject noVersion = startBody("k1", QString());
        QTest::newRow("no version") << noVersion << 0 << true << "error" << false << -1;
        QTest::newRow("bad version") << startBody("k1", "x.y") << 0 << true << "error" << false << -1;
        QTest::newRow("no key") << startBody("", "1.2") << 0 << true << "error" << false << -1;
        QTest::newRow("accepted") << startBody("k1", "1.0") << 0 << true << "" << true << -1;
        QTest::newRow("viewer channel") << startBody("k1") << 3 << true << "restart_with_lumov" << false
                                        << int(END_SESSION);
        QTest::newRow("overload") << startBody("k1") << 2 << true << "busy" << false << int(HOST_OVERLOAD);
        QTest::newRow("rejected") << startBody("k1") << 1 << true << "denied" << false << int(SESSION_REJECTED);
        QTest::newRow("no acceptor") << startBody("k1") << -1 << true << "denied" << false << int(SESSION_REJECTED);
        QTest::newRow("no authorisation") << startBody("k1") << 0 << false << "error" << false << int(UNKNOWN_ERROR);
    }
    void startIsAnsweredByVerdict()
    {
        QFETCH(QJsonObject, body);
        QFETCH(int, verdict);
        QFETCH(bool, withAuth);
        QFETCH(QString, answer);
        QFETCH(int, closedWith);
        Rig rig(withAuth);
        // Keeps a refused session alive after the manager has let go of it, so that its state and
        // error can still be read at the end.
        std::shared_ptr<Session> seen;
        if (verdict >= 0) {
            rig.manager->setSessionAcceptor([&](const std::shared_ptr<Session>& session,
                                                SessionManager::SessionVerdict& v) {
                seen = session;
                v = SessionManager::SessionVerdict(verdict);
            });
        }
        rig.start(body);
        QCOMPARE(rig.responses.size(), answer.isEmpty() ? 0 : 1);
        if (!answer.isEmpty()) {
            const auto response = rig.responses.first().at(0).value<QadResponseIq>();
            // Failures too are sent as a result, not as an iq error; the outcome is only in
            // qad_status.
            QCOMPARE(response.type(), QXmppIq::Result);
            QCOMPARE(response.to(), kConsole);
            // The key is echoed from the request, and for the "no key" row that is an empty
            // string.
            QCOMPARE(bodyOf(response),
                     (QJsonObject{{"session_key", body.value("session_key").toString()}, {"qad_status", answer}}));
        }
        QTEST(bool(rig.manager->getSessionBySid("k1")), "kept");
        // The authorisation side is asked exactly when the start was not answered at once. A start
        // refused here must not reach it.
        QCOMPARE(rig.toAuth.size(), answer.isEmpty() ? 1 : 0);
        // Nothing but the answer: never a qad_status for a session not begun.
        QCOMPARE(rig.commands.size(), 0);
        // The "no acceptor" row expects a closing error as well, but no callback ran to capture
        // the session, so there is nothing to inspect.
        if (closedWith >= 0 && verdict >= 0) {
            QVERIFY(seen);
            QCOMPARE(seen->state(), Session::CLOSED);
            QCOMPARE(int(seen->error()), closedWith);
        }
    }

    // Checks what a session takes over from the start request. The user is name and host joined by
    // " / ", and the whole request body is kept as the payload of the takeover entry in the
    // configuration.
    void sessionCarriesTheStart()
    {
        Rig rig;
        rig.accept();
        rig.start(startBody("k1"));
        const auto session = rig.manager->getSessionBySid("k1");
        QVERIFY(session);
        QCOMPARE(session->user(), QStringLiteral("ann / PC7"));
        QCOMPARE(session->peerJid(), kConsole);
        // The state stays here until the authorisation side reports something.
        QCOMPARE(session->state(), Session::ACCEPTING);
        QCOMPARE(int(session->clientType()), int(CLIENT_KORVINAL));
        QCOMPARE(rig.toAuth.first().value("sid").toString(), QStringLiteral("k1"));
        QCOMPARE(rig.toAuth.first().value("user").toString(), QStringLiteral("ann / PC7"));
        QVERIFY(session->config()->contains(REMOTE_TAKEOVER));
        QVERIFY(!QadSession::hasConfigPrintingSupport(session->config()));
        QCOMPARE(session->config()->value(REMOTE_TAKEOVER).payload, startBody("k1"));

        // An empty host leaves the separator in place, trailing space included: "ann / ".
        QJsonObject noHost = startBody("k2");
        noHost.insert("host", "");
        rig.start(noHost);
        QCOMPARE(rig.manager->getSessionBySid("k2")->user(), QStringLiteral("ann / "));
    }

    // Closing does not free a key, only removal does. The second start is answered with an error,
    // and so is the third after closing, which makes two responses. After removal the fourth start
    // is taken and adds none, so the count stays at 2.
    void keyStaysInUseUntilRemoved()
    {
        Rig rig;
        rig.accept();
        rig.start(startBody("k1"));
        rig.start(startBody("k1"));
        QCOMPARE(rig.lastResponse().value("qad_status").toString(), QStringLiteral("error"));
        rig.manager->getSessionBySid("k1")->closeSession(OK);
        rig.start(startBody("k1"));
        QCOMPARE(rig.responses.size(), 2);
        rig.manager->removeSessionBySid("k1");
        rig.start(startBody("k1"));
        QCOMPARE(rig.responses.size(), 2);
        QVERIFY(rig.manager->getSessionBySid("k1"));
    }

    // A denial without a reason is reported as "by_user", while a given reason such as
    // "by_timeout" is passed on. A status the manager doesn't know becomes "error" with
    // "unknown_error" and closes the session, so an odd result never lets anyone in.
    void approvingThenDecided_data()
    {
        QTest::addColumn<QJsonObject>("later");
        QTest::addColumn<QJsonObject>("status"); // empty: none sent
        QTest::addColumn<int>("state");
        QTest::newRow("ok") << QJsonObject{{"sid", "k1"}, {"status", "ok"}} << QJsonObject{}
                            << int(Session::AUTHENTICATED);
        QTest::newRow("by timeout")
            << QJsonObject{{"sid", "k1"}, {"status", "denied"}, {"status_reason", "by_timeout"}}
            << QJsonObject{{"session_key", "k1"}, {"qad_status", "denied"}, {"status_reason", "by_timeout"}}
            << int(Session::CLOSED);
        QTest::newRow("by user") << QJsonObject{{"sid", "k1"}, {"status", "denied"}}
                                 << QJsonObject{{"session_key", "k1"}, {"qad_status", "denied"}, {"status_reason", "by_user"}}
                                 << int(Session::CLOSED);
        QTest::newRow("other") << QJsonObject{{"sid", "k1"}, {"status", "odd"}}
                               << QJsonObject{{"session_key", "k1"}, {"qad_status", "error"}, {"status_reason", "unknown_error"}}
                               << int(Session::CLOSED);
    }
    // The start request can be answered once, and "approving" uses that answer up. Whatever is
    // decided later therefore goes out as a qad_status command, and the number of responses stays
    // at 1. A later "ok" sends nothing by itself.
    void approvingThenDecided()
    {
        QFETCH(QJsonObject, later);
        QFETCH(QJsonObject, status);
        Rig rig;
        rig.accept();
        QJsonObject body = startBody("k1");
        // Differs from the 45 reported with "approving" so that the check can tell them apart: the
        // answer must carry 45, not the 20 from the start.
        body.insert("timeout", 20);
        rig.start(body);
        rig.authorise({{"sid", "k1"}, {"status", "approving"}, {"timeout", 45}});
        QCOMPARE(rig.responses.size(), 1);
        QCOMPARE(rig.lastResponse(), (QJsonObject{{"session_key", "k1"}, {"qad_status", "approving"}, {"timeout", 45}}));
        const auto session = rig.manager->getSessionBySid("k1");
        QCOMPARE(session->state(), Session::AUTHENTICATING);
        // The handler is initialised while approval is still pending, but not yet started.
        QCOMPARE(rig.handler->calls, QStringList{"init"});

        rig.authorise(later);
        QCOMPARE(rig.responses.size(), 1);
        QCOMPARE(rig.commands.size(), status.isEmpty() ? 0 : 1);
        if (!status.isEmpty()) {
            QCOMPARE(rig.lastCommandName(), QStringLiteral("qad_status"));
            QCOMPARE(rig.lastCommand(), status);
            QCOMPARE(rig.commands.last().at(0).value<QadCommandIq>().to(), kConsole);
        }
        QTEST(int(session->state()), "state");
    }

    // The timeout in the answer comes only from the authorisation result. When that has none the
    // field is left out, and the start's own value is not used instead, be it positive, zero or
    // negative.
    void approvingWithoutTimeoutDropsIt_data()
    {
        QTest::addColumn<int>("startTimeout");
        QTest::newRow("positive") << 20;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
    }
    void approvingWithoutTimeoutDropsIt()
    {
        QFETCH(int, startTimeout);
        Rig rig;
        rig.accept();
        QJsonObject body = startBody("k1");
        body.insert("timeout", startTimeout);
        rig.start(body);
        rig.authorise({{"sid", "k1"}, {"status", "approving"}});
        QVERIFY(!rig.lastResponse().contains("timeout"));
    }

    // The status is looked up inside the "Pellor" object and compared with its letter case.
    // "READY", or a status at the top level, is reported as "denied".
    void okStartsTheHostAndReportsReady_data()
    {
        QTest::addColumn<QJsonObject>("report");
        QTest::addColumn<QString>("status");
        QTest::newRow("ready") << QJsonObject{{"Pellor", QJsonObject{{"status", "ready"}}}} << "ready";
        QTest::newRow("restart") << QJsonObject{{"Pellor", QJsonObject{{"status", "restart"}}}} << "restart";
        QTest::newRow("upper case") << QJsonObject{{"Pellor", QJsonObject{{"status", "READY"}}}} << "denied";
        QTest::newRow("no object") << QJsonObject{{"status", "ready"}} << "denied";
    }
    // Here "ok" arrives without "approving" before it, so it becomes the answer to the start
    // itself. Then the host reports its status, which goes out as a command.
    void okStartsTheHostAndReportsReady()
    {
        QFETCH(QJsonObject, report);
        QFETCH(QString, status);
        Rig rig;
        rig.accept();
        rig.start(startBody("k1"));
        rig.authorise({{"sid", "k1"}, {"status", "ok"}, {"status_reason", "by_rules"}});
        // The reason is left out of the answer and kept on the session, where acceptingReason()
        // returns it.
        QCOMPARE(rig.lastResponse(), (QJsonObject{{"session_key", "k1"}, {"qad_status", "ok"}}));
        const auto session = rig.manager->getSessionBySid("k1");
        QCOMPARE(session->state(), Session::AUTHENTICATED);
        QCOMPARE(session->acceptingReason(), QStringLiteral("by_rules"));
        QCOMPARE(rig.handler->calls, (QStringList{"init", "start"}));
        // The key given to the host at start is 40 lower-case hex digits. The same value goes to
        // the console as qad_token, and only with "ready"; the other statuses must not carry it.
        QVERIFY(QRegularExpression("^[0-9a-f]{40}$").match(rig.handler->startKey).hasMatch());

        rig.handler->report(report);
        QCOMPARE(rig.commands.size(), 1);
        QJsonObject expected{{"session_key", "k1"}, {"qad_status", status}};
        if (status == "ready")
            expected.insert("qad_token", rig.handler->startKey);
        QCOMPARE(rig.lastCommand(), expected);
        QCOMPARE(rig.commands.last().at(0).value<QadCommandIq>().timeout, 10000);
        // Holds for the "denied" rows too: a host report changes what the console is told, not the
        // state of the session.
        QCOMPARE(session->state(), Session::AUTHENTICATED);
    }

    // The closing error selects status and reason: OK gives "finish", a rejection "denied" with
    // "by_user", a timeout "error" with its own reason. Overload gives "busy" with a reason that
    // is present but empty. Ending a 1.0 session normally sends nothing, though overload is still
    // reported to that version.
    void closingReportsByError_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("error");
        QTest::addColumn<QJsonObject>("status"); // empty: none sent
        const auto st = [](const char* s, const char* r) {
            return QJsonObject{{"session_key", "k1"}, {"qad_status", s}, {"status_reason", r}};
        };
        QTest::newRow("ok 1.2") << "1.2" << int(OK) << st("finish", "ok");
        QTest::newRow("ok 1.1") << "1.1" << int(OK) << st("finish", "ok");
        QTest::newRow("end 1.0") << "1.0" << int(END_SESSION) << QJsonObject{};
        QTest::newRow("overload") << "1.0" << int(HOST_OVERLOAD) << st("busy", "");
        QTest::newRow("timeout") << "1.2" << int(SESSION_TIMEOUT) << st("error", "session_timeout");
        QTest::newRow("rejected") << "1.2" << int(SESSION_REJECTED) << st("denied", "by_user");
    }
    void closingReportsByError()
    {
        QFETCH(QString, version);
        QFETCH(int, error);
        QFETCH(QJsonObject, status);
        Rig rig;
        rig.accept();
        rig.start(startBody("k1", version));
        rig.authorise({{"sid", "k1"}, {"status", "ok"}});
        const auto session = rig.manager->getSessionBySid("k1");
        session->closeSession(SessionError(error));
        QCOMPARE(rig.commands.size(), status.isEmpty() ? 0 : 1);
        if (!status.isEmpty())
            QCOMPARE(rig.lastCommand(), status);
        // A second close must not report again, so the count is unchanged. It does replace the
        // stored error: a session closed with SESSION_TIMEOUT reads OK afterwards.
        session->closeSession(OK);
        QCOMPARE(rig.commands.size(), status.isEmpty() ? 0 : 1);
        QCOMPARE(int(session->error()), int(OK));
    }

    // Covers an unknown sid, a missing one, and a result that arrives after its session was
    // closed. In the last case the session is still registered, so it is the closed state that has
    // to stop the late "ok" from being answered.
    void authorisationResultsThatMatchNothingAreIgnored()
    {
        Rig rig;
        rig.accept();
        rig.start(startBody("k1"));
        rig.authorise({{"sid", "other"}, {"status", "ok"}});
        rig.authorise({{"status", "ok"}});
        QCOMPARE(rig.responses.size(), 0);
        rig.manager->getSessionBySid("k1")->closeSession(OK);
        rig.authorise({{"sid", "k1"}, {"status", "ok"}});
        QCOMPARE(rig.responses.size(), 0);
    }

    void actionsComeOnlyFromTheStarter()
    {
        // Created before the manager, so messages are captured from the start. Two of the cases
        // below are visible only in the log.
        testsupport::LogCapture log;
        Rig rig;
        rig.accept();
        rig.start(startBody("k1"));
        rig.authorise({{"sid", "k1"}, {"status", "ok"}});
        const auto session = rig.manager->getSessionBySid("k1");

        // The spaces around the action are deliberate. The manager must ignore them when it
        // recognises the action, yet the echo further down returns the body unchanged, spaces
        // included.
        const QJsonObject cancel{{"session_key", "k1"}, {"action", " approval_cancel "}};
        // The key is right but the sender is not the one who started the session. The sender gets
        // an error, and the session neither changes state nor reports anything.
        rig.manager->onQadCommandReceived(command(QadCommandIq::CMD_ACTION_QAD, cancel, "intruder@kv.test/x"));
        QCOMPARE(rig.lastResponse(), (QJsonObject{{"session_key", "k1"}, {"qad_status", "error"}}));
        QCOMPARE(session->state(), Session::AUTHENTICATED);
        QCOMPARE(rig.commands.size(), 0);

        rig.manager->onQadCommandReceived(command(QadCommandIq::CMD_ACTION_QAD, {{"session_key", "nope"}}));
        QCOMPARE(rig.lastResponse().value("qad_status").toString(), QStringLiteral("error"));

        // An unknown action with a valid key gets no answer at all, only a log entry, so the count
        // is remembered first.
        const int answered = rig.responses.size();
        rig.manager->onQadCommandReceived(command(QadCommandIq::CMD_ACTION_QAD, {{"session_key", "k1"}, {"action", "dance"}}));
        QCOMPARE(rig.responses.size(), answered);
        QVERIFY(log.contains("Unexpected action request: 'dance'"));

        // The same body from the starter closes the session. Two things go out: a "finish" status
        // as a command and the echoed action as the response.
        rig.manager->onQadCommandReceived(command(QadCommandIq::CMD_ACTION_QAD, cancel));
        QCOMPARE(session->state(), Session::CLOSED);
        QCOMPARE(rig.lastCommand().value("qad_status").toString(), QStringLiteral("finish"));
        QCOMPARE(rig.lastResponse(), cancel);

        rig.manager->onQadResponseReceived(command(QadCommandIq::CMD_ACTION_QAD, {{"session_key", "k1"}, {"action", "x"}}));
        QVERIFY(log.contains("Unexpected action response: 'x'"));
        // Carries a complete start body under another command name. Only the command decides, so
        // no session may appear.
        rig.manager->onQadCommandReceived(command(QadCommandIq::CMD_CHECK_POINT, startBody("k9")));
        QVERIFY(!rig.manager->getSessionBySid("k9"));
    }

    // Nothing has been authorised yet, so closing sends no qad_status. The single response is the
    // echo, and the start itself gets no answer of its own.
    void cancelWhileAcceptingOnlyEchoes()
    {
        Rig rig;
        rig.accept();
        rig.start(startBody("k1"));
        const QJsonObject cancel{{"session_key", "k1"}, {"action", "approval_cancel"}};
        rig.manager->onQadCommandReceived(command(QadCommandIq::CMD_ACTION_QAD, cancel));
        QCOMPARE(rig.manager->getSessionBySid("k1")->state(), Session::CLOSED);
        QCOMPARE(rig.commands.size(), 0);
        QCOMPARE(rig.responses.size(), 1);
        QCOMPARE(rig.lastResponse(), cancel);
    }

    // An offer needs a path that isn't empty and a peer with a session. A session still waiting
    // for authorisation is enough here. The refused calls must not emit the signal, hence the
    // count of 1.
    void fileOffersNeedASessionAndAPath()
    {
        Rig rig;
        rig.accept();
        rig.start(startBody("k1"));
        QSignalSpy offers(rig.manager.get(), &QadSessionManager::sigStartQadFileTransferJob);
        QVERIFY(!rig.manager->startTransferFile(kConsole, "t", QString()));
        QVERIFY(!rig.manager->startTransferFile("nobody@kv.test", "t", "/tmp/x.pdf"));
        QVERIFY(rig.manager->startTransferFile(kConsole, "t", "/tmp/x.pdf"));
        QCOMPARE(offers.size(), 1);
        // The order differs from the call: the signal carries the peer, then the path, then the
        // text passed second.
        QCOMPARE(offers.first(), (QVariantList{kConsole, "/tmp/x.pdf", "t"}));
    }

    // The test holds the session beyond the life of its manager and authorisation object. Sending
    // then has nowhere to go and must do nothing, while closing still has to move the session to
    // CLOSED.
    void managerGoneDropsSessionSends()
    {
        auto rig = std::make_unique<Rig>();
        rig->accept();
        rig->start(startBody("k1"));
        rig->authorise({{"sid", "k1"}, {"status", "ok"}});
        const auto session = rig->manager->getSessionBySid("k1");
        // Destroys the manager, the spies and the authorisation object together; only the session
        // held above remains.
        rig.reset();
        session->sendQadStatus("ready", {});
        session->closeSession(OK);
        QCOMPARE(session->state(), Session::CLOSED);
    }
};

KV_TEST_MAIN_CORE(TestQadSessions)
#include "tst_qadsessions.moc"
