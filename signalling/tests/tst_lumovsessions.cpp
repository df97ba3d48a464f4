// Viewer-channel takeovers on the host side: admission by JID and token,
// the approval then authentication steps, the signals back to the XMPP
// layer and the channel events passed to the info handler.

#include "signalling/qad/LumovSessionManager.h"
#include "signalling/tests/QadTestSupport.h"
#include "testsupport/TestMain.h"

#include <QSignalSpy>
#include <QtTest>

using namespace remote::qad;
using namespace remote::proto;
using namespace qadtest;

namespace {

const QString kViewer = QStringLiteral("viewer-x@kv.test/lumov");

// The declaration order carries the set-up: both interfaces come before the manager, whose
// constructor takes their addresses, and the spies come after it because they attach to
// manager.get(). Members are destroyed in reverse, so the interfaces outlive the Rig's own
// reference to the manager.
struct Rig
{
    Rig()
        : manager(std::make_shared<LumovSessionManager>(SessionManager::ROLE_HOST, &approval, &authentication))
        , approved(manager.get(), &LumovSessionManager::sigLumovSessionApproved)
        , rejected(manager.get(), &LumovSessionManager::sigLumovSessionRejected)
        , shutdown(manager.get(), &LumovSessionManager::sigLumovSessionShutdown)
    {
        // The two steps are recorded in separate lists, so a test can tell an approval request
        // from an authentication request. The lambdas hold this, which ties them to one Rig at a
        // fixed address.
        QObject::connect(&approval, &remote::signaling::AuthRemoteInterface::sigSendToHost,
                         [this](const QJsonObject& json) { toApproval.append(json); });
        QObject::connect(&authentication, &remote::signaling::AuthRemoteInterface::sigSendToHost,
                         [this](const QJsonObject& json) { toAuthentication.append(json); });
    }
    // Installs the acceptor that the manager consults for a new session. It attaches the recording
    // handler and returns the verdict through the reference argument; without this call a session
    // is refused with "autherr", as the "no acceptor" row shows.
    void accept(SessionManager::SessionVerdict verdict = SessionManager::ACCEPT)
    {
        manager->setSessionAcceptor([this, verdict](const std::shared_ptr<Session>& session,
                                                    SessionManager::SessionVerdict& v) {
            session->setInfoHandler(handler);
            v = verdict;
        });
    }
    // Plays the host's answer to one step. The event loop runs once afterwards, so that anything
    // queued by the answer is delivered before the caller checks states and spies.
    void result(remote::signaling::AuthRemoteInterface& from, const QJsonObject& json)
    {
        from.sendToClient(json);
        QCoreApplication::processEvents();
    }
    // Looks the session up anew on each call, so the result is null after a refusal or a removal.
    // A closed session is still found until removeSessionBySid takes it out.
    std::shared_ptr<LumovSession> session() const { return manager->getSessionByJid(kViewer); }

    remote::signaling::AuthRemoteInterface approval;
    remote::signaling::AuthRemoteInterface authentication;
    std::shared_ptr<LumovSessionManager> manager;
    std::shared_ptr<RecordingInfoHandler> handler = std::make_shared<RecordingInfoHandler>();
    QSignalSpy approved;
    QSignalSpy rejected;
    QSignalSpy shutdown;
    QList<QJsonObject> toApproval;
    QList<QJsonObject> toAuthentication;
};

} // namespace

class TestLumovSessions : public QObject
{
    Q_OBJECT

private slots:
    void admissionByVerdict_data()
    {
        QTest::addColumn<int>("verdict"); // -1: no acceptor
        QTest::addColumn<QString>("rejection"); // empty: admitted
        QTest::addColumn<int>("closedWith");
        // Verdicts are raw SessionVerdict numbers, cast back in the acceptor. The -1 in closedWith
        // is a filler: admitted rows return before that column is compared.
        QTest::newRow("accept") << 0 << "" << -1;
        QTest::newRow("viewer channel admits") << 3 << "" << -1;
        QTest::newRow("overload") << 2 << "busy" << int(HOST_OVERLOAD);
        QTest::newRow("reject") << 1 << "autherr" << int(SESSION_REJECTED);
        QTest::newRow("no acceptor") << -1 << "autherr" << int(SESSION_REJECTED);
    }
    void admissionByVerdict()
    {
        QFETCH(int, verdict);
        QFETCH(QString, rejection);
        QFETCH(int, closedWith);
        Rig rig;
        // Holds a reference of its own, so the error code can still be read after the manager has
        // dropped the refused session. It stays null when no acceptor is installed, which is why
        // the last check is conditional.
        std::shared_ptr<Session> seen;
        if (verdict >= 0) {
            rig.manager->setSessionAcceptor([&](const std::shared_ptr<Session>& session,
                                                SessionManager::SessionVerdict& v) {
                seen = session;
                v = SessionManager::SessionVerdict(verdict);
            });
        }
        rig.manager->onLumovSessionStarted(kViewer, "tok-1", "ann", "pc7.corp.local");
        if (rejection.isEmpty()) {
            QCOMPARE(rig.rejected.size(), 0);
            QVERIFY(rig.session());
            QCOMPARE(rig.toApproval.size(), 1);
            QCOMPARE(rig.toApproval.first().value("token").toString(), QStringLiteral("tok-1"));
            QCOMPARE(rig.toApproval.first().value("protocol").toString(), QStringLiteral("lumov"));
            // The label joins the user with the host name cut at its first dot and put in upper
            // case: "pc7.corp.local" becomes "PC7", giving "ann / PC7".
            QCOMPARE(rig.toApproval.first().value("user").toString(), QStringLiteral("ann / PC7"));
            QCOMPARE(rig.shutdown.size(), 0);
            return;
        }
        // A refusal is reported twice, under different keys: the rejected signal carries the token
        // and the reason, while the shutdown signal carries the viewer's JID.
        QCOMPARE(rig.rejected.size(), 1);
        QCOMPARE(rig.rejected.first(), (QVariantList{"tok-1", rejection}));
        QVERIFY(!rig.session());
        QCOMPARE(rig.shutdown.size(), 1);
        QCOMPARE(rig.shutdown.first().first().toString(), kViewer);
        if (seen)
            QCOMPARE(int(seen->error()), closedWith);
    }

    void sessionShape()
    {
        Rig rig;
        rig.accept();
        // With an empty host the label is the bare user name, without the " / " separator.
        rig.manager->onLumovSessionStarted(kViewer, "tok-1", "ann", "");
        const auto session = rig.session();
        QCOMPARE(session->user(), QStringLiteral("ann"));
        QCOMPARE(session->sid().size(), 17);
        QVERIFY(!session->sid().contains('-'));
        // No approval result has been fed in, so the session is still at its first waiting state.
        QCOMPARE(session->state(), Session::ACCEPTING);
        // The takeover content must offer exactly one control entry; comparing the whole list also
        // catches an extra transport or protocol.
        const auto content = session->config()->value(REMOTE_TAKEOVER);
        QCOMPARE(content.description.items.value(DESCRIPTION_CONTROL),
                 (ContentDescription::Items{{PROTO_LUMOV, TRANSPORT_WEBRTC, 1}}));
    }

    void busyForAKeptJidOrToken_data()
    {
        QTest::addColumn<QString>("jid");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("closeFirst");
        // Each row changes one key against the first session (kViewer, "tok-1"), so the JID and
        // the token are each shown to block on their own. The empty JID comes with an unused
        // token, so its refusal can only be due to the JID.
        QTest::newRow("same jid") << kViewer << "tok-2" << false;
        QTest::newRow("same jid, closed") << kViewer << "tok-2" << true;
        QTest::newRow("same token") << "viewer-y@kv.test/lumov" << "tok-1" << false;
        QTest::newRow("empty jid") << "" << "tok-3" << false;
    }
    void busyForAKeptJidOrToken()
    {
        QFETCH(QString, jid);
        QFETCH(QString, token);
        QFETCH(bool, closeFirst);
        Rig rig;
        rig.accept();
        rig.manager->onLumovSessionStarted(kViewer, "tok-1", "ann", "h");
        // Closing does not free the JID: the closed session stays registered, and a second start
        // with the same JID is still answered "busy".
        if (closeFirst)
            rig.session()->closeSession(OK);
        rig.manager->onLumovSessionStarted(jid, token, "bob", "h");
        QCOMPARE(rig.rejected.last(), (QVariantList{token, "busy"}));
        // One request means that only the first session reached approval; the refused start was
        // stopped before anything was sent.
        QCOMPARE(rig.toApproval.size(), 1);
    }

    void approvalThenAuthentication()
    {
        Rig rig;
        rig.accept();
        rig.manager->onLumovSessionStarted(kViewer, "tok-1", "ann", "h");
        const auto session = rig.session();
        // A result carrying a token is matched by token alone.
        rig.result(rig.approval, {{"token", "other"}, {"sid", session->sid()}, {"status", "ok"}});
        QCOMPARE(session->state(), Session::ACCEPTING);

        // Without a token the sid is enough to find the session. The result before this had the
        // right sid but a foreign token, and had no effect.
        rig.result(rig.approval, {{"sid", session->sid()}, {"status", "ok"}});
        QCOMPARE(session->state(), Session::AUTHENTICATING);
        QCOMPARE(rig.handler->calls, QStringList{"init"});
        // The approval's "ok" initialises the handler and sends a single authentication request.
        // The approved signal has to wait for the second "ok", otherwise a viewer would be let in
        // after half of the steps.
        QCOMPARE(rig.toAuthentication.size(), 1);
        QCOMPARE(rig.approved.size(), 0);

        rig.result(rig.authentication, {{"token", "tok-1"}, {"status", "ok"}, {"status_reason", "by_rules"}});
        QCOMPARE(session->state(), Session::AUTHENTICATED);
        QCOMPARE(rig.approved.size(), 1);
        QCOMPARE(rig.approved.first().first().toString(), QStringLiteral("tok-1"));
        QCOMPARE(rig.handler->calls, (QStringList{"init", "start"}));
        // The handler is started with the session's token as its key, and the status_reason of the
        // final result is kept as the accepting reason.
        QCOMPARE(rig.handler->startKey, QStringLiteral("tok-1"));
        QCOMPARE(session->acceptingReason(), QStringLiteral("by_rules"));
        // Reports from the host have nowhere to go on this channel.
        rig.handler->report({{"Pellor", QJsonObject{{"status", "ready"}}}});
    }

    void approvingWaitsAndDenialRejects_data()
    {
        QTest::addColumn<QString>("final");
        QTest::addColumn<int>("error");
        QTest::newRow("denied by timeout") << "denied" << int(SESSION_REJECTED);
        QTest::newRow("other") << "odd" << int(UNKNOWN_ERROR);
    }
    void approvingWaitsAndDenialRejects()
    {
        QFETCH(QString, final);
        Rig rig;
        rig.accept();
        rig.manager->onLumovSessionStarted(kViewer, "tok-1", "ann", "h");
        const auto session = rig.session();
        rig.result(rig.approval, {{"token", "tok-1"}, {"status", "approving"}});
        // "approving" already moves the state to AUTHENTICATING although no authentication request
        // has gone out, so the state alone does not tell which step is being waited for.
        QCOMPARE(session->state(), Session::AUTHENTICATING);
        QCOMPARE(rig.toAuthentication.size(), 0);
        // The final status picks the error: "denied" closes with SESSION_REJECTED and the unknown
        // word "odd" with UNKNOWN_ERROR. Both end as "autherr" for the XMPP layer.
        rig.result(rig.approval, {{"token", "tok-1"}, {"status", final}, {"status_reason", "by_timeout"}});
        QCOMPARE(session->state(), Session::CLOSED);
        QTEST(int(session->error()), "error");
        QCOMPARE(rig.shutdown.size(), 1);
        QCOMPARE(rig.rejected.last(), (QVariantList{"tok-1", "autherr"}));
    }

    void channelEventsReachTheHandler()
    {
        Rig rig;
        rig.accept();
        rig.manager->onLumovSessionStarted(kViewer, "tok-1", "ann", "h");
        // No approval has been given yet; channel events are passed on while the session is still
        // being accepted.
        rig.manager->onLumovChannelConnected(kViewer, "c");
        rig.manager->onLumovUserReceived(kViewer, "bob", "ws2.corp");
        rig.manager->onLumovUserReceived(kViewer, "carl", "");
        rig.manager->onLumovChannelDisconnected(kViewer, "d");
        // A JID without a session is ignored. The exact list below proves it, as a fifth entry
        // would make the comparison fail.
        rig.manager->onLumovChannelConnected("stranger@kv.test", "x");
        QCOMPARE(rig.handler->handled,
                 (QList<QJsonObject>{{{"channel", "connected"}, {"data", "c"}},
                                     {{"channel", "updated"}, {"data", "bob / WS2"}},
                                     {{"channel", "updated"}, {"data", "carl"}},
                                     {{"channel", "disconnected"}, {"data", "d"}}}));
        // Each received user replaces the label, so the last one, "carl", which came without a
        // host, is what remains.
        QCOMPARE(rig.session()->user(), QStringLiteral("carl"));
    }

    void viewerStoppingGetsNoShutdown()
    {
        Rig rig;
        rig.accept();
        rig.manager->onLumovSessionStarted(kViewer, "tok-1", "ann", "h");
        // The viewer has left by itself, so the session closes with OK and no shutdown is
        // signalled back. It can still be looked up by JID afterwards.
        rig.manager->onLumovSessionStopped(kViewer);
        QCOMPARE(rig.session()->state(), Session::CLOSED);
        QCOMPARE(int(rig.session()->error()), int(OK));
        QCOMPARE(rig.shutdown.size(), 0);
        // A closed session swallows late channel events, even though its JID is still registered.
        rig.manager->onLumovChannelConnected(kViewer, "late");
        QVERIFY(rig.handler->handled.isEmpty());

        // Removal by sid frees both the JID and the token, so the identical start that follows is
        // admitted again.
        rig.manager->removeSessionBySid(rig.session()->sid());
        rig.manager->onLumovSessionStarted(kViewer, "tok-1", "ann", "h");
        QVERIFY(rig.session());
        // Closing from the host side does signal a shutdown. The count of 1 belongs to this second
        // session alone, since the first added none.
        rig.session()->closeSession(END_SESSION);
        QCOMPARE(rig.shutdown.size(), 1);
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a source
// file and not in a header.
KV_TEST_MAIN_CORE(TestLumovSessions)
#include "tst_lumovsessions.moc"
