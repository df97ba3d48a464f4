// Remote printing in a brokered takeover: activation checks and answers,
// print-file offers, the console's answer and the end of the transfer.

#include "remote/proto/RemoteConfig.h"
#include "signalling/qad/QadPrintExtension.h"
#include "signalling/qad/QadSessionManager.h"
#include "signalling/tests/QadTestSupport.h"
#include "testsupport/TestMain.h"

#include <QSignalSpy>
#include <QtTest>

using namespace remote::qad;
using namespace remote::proto;
using namespace qadtest;

namespace {

// Holds a session manager with the print extension and one accepted session, k1, opened by
// kConsole. The spies cover both the traffic to the console and the signals to the local side.
struct Rig
{
    explicit Rig(bool printing = true, SessionManager::SetupRole role = SessionManager::ROLE_HOST)
        : manager(std::make_shared<QadSessionManager>(role, &auth))
        , print(std::make_shared<QadPrintExtension>())
        , responses(manager.get(), &QadSessionManager::sigSendQadResponse)
        , commands(manager.get(), &QadSessionManager::sigSendQadCommand)
        , offers(manager.get(), &QadSessionManager::sigStartQadFileTransferJob)
        , activations(print.get(), &QadPrintExtension::sigPrintActivate)
        , finished(print.get(), &QadPrintExtension::sigTransferFileFinished)
    {
        // Without this block the manager gets no configuration with print content, which is the
        // case answered with "denied".
        if (printing) {
            RemoteContent content(REMOTE_TAKEOVER);
            content.description = ContentDescription{{DESCRIPTION_PRINT, {{PROTO_QAD, TRANSPORT_XMPP, 1}}}};
            manager->setConfig(CLIENT_KORVINAL, std::make_shared<RemoteConfig>(std::initializer_list<RemoteContent>{content}));
        }
        print->init(manager);
        manager->addExtension(print);
        // Accepts each session at once, so the start command below goes ahead without a decision
        // from outside.
        manager->setSessionAcceptor([](const std::shared_ptr<Session>&, SessionManager::SessionVerdict& v) {
            v = SessionManager::ACCEPT;
        });
        // The session needs both steps: the start command names the key, then the authentication
        // side confirms the same sid. The event loop is run for deliveries that are queued, and
        // the answers to the start are cleared so that cases count from zero.
        manager->onQadCommandReceived(command(QadCommandIq::CMD_START_QAD, startBody("k1")));
        auth.sendToClient({{"sid", "k1"}, {"status", "ok"}});
        QCoreApplication::processEvents();
        responses.clear();
    }
    void activate(const QString& printerType)
    {
        manager->onQadCommandReceived(command(
            QadCommandIq::CMD_ACTION_QAD, {{"session_key", "k1"}, {"action", "print_activate"}, {"printer_type", printerType}}));
    }
    // Needs at least one recorded response, as last() asserts on an empty list.
    QString lastResult() const
    {
        return bodyOf(responses.last().at(0).value<QadResponseIq>()).value("action_result").toString();
    }
    // An answer has the shape of the request and is matched by task_id. Passing another sender
    // plays a party that knows the id but does not own the session.
    void answerFile(const QString& taskId, const QString& result, const QString& from = kConsole)
    {
        manager->onQadResponseReceived(command(QadCommandIq::CMD_ACTION_QAD,
                                               {{"session_key", "k1"}, {"action", "print_file"}, {"task_id", taskId},
                                                {"action_result", result}},
                                               from));
    }

    // The order of these members matters. The manager takes the address of auth, and the spies
    // take the manager and the extension, so each must be declared after what it uses; destruction
    // then runs the other way round.
    remote::signaling::AuthRemoteInterface auth;
    std::shared_ptr<QadSessionManager> manager;
    std::shared_ptr<QadPrintExtension> print;
    QSignalSpy responses;
    QSignalSpy commands;
    QSignalSpy offers;
    QSignalSpy activations;
    QSignalSpy finished;
};

} // namespace

class TestPrintExtension : public QObject
{
    Q_OBJECT

private slots:
    void activationIsCheckedThenHandedOn_data()
    {
        QTest::addColumn<bool>("printing");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("printerType");
        QTest::addColumn<QString>("result"); // empty: handed on
        QTest::addColumn<QString>("handedOn");
        QTest::newRow("pdf") << true << int(SessionManager::ROLE_HOST) << "pdf" << "" << "pdf";
        // The type is trimmed and compared without regard to case, but handed on in the case it
        // came in: " PDF " becomes "PDF", not "pdf".
        QTest::newRow("padded upper case") << true << int(SessionManager::ROLE_HOST) << " PDF " << "" << "PDF";
        QTest::newRow("xps") << true << int(SessionManager::ROLE_HOST) << "Xps" << "" << "Xps";
        QTest::newRow("bmp") << true << int(SessionManager::ROLE_HOST) << "bmp" << "not_supported" << "";
        QTest::newRow("no print right") << false << int(SessionManager::ROLE_HOST) << "pdf" << "denied" << "";
        QTest::newRow("client side") << true << int(SessionManager::ROLE_CLIENT) << "pdf" << "error" << "";
    }
    void activationIsCheckedThenHandedOn()
    {
        QFETCH(bool, printing);
        QFETCH(int, role);
        QFETCH(QString, printerType);
        QFETCH(QString, result);
        QFETCH(QString, handedOn);
        // The role travels through the data table as an int, because a column type has to be known
        // to Qt's meta-type system.
        Rig rig(printing, SessionManager::SetupRole(role));
        rig.activate(printerType);
        if (result.isEmpty()) {
            // No answer yet: a handed-on activation is answered later, through
            // onPrintActivateFinished.
            QCOMPARE(rig.responses.size(), 0);
            QCOMPARE(rig.activations.size(), 1);
            // The display name is not part of the activate command; it belongs to the session
            // opened by the rig.
            QCOMPARE(rig.activations.first(), (QVariantList{kConsole, "ann / PC7", handedOn}));
            return;
        }
        QCOMPARE(rig.activations.size(), 0);
        QCOMPARE(rig.responses.size(), 1);
        QCOMPARE(rig.lastResult(), result);
        const QJsonObject answer = bodyOf(rig.responses.last().at(0).value<QadResponseIq>());
        // A refusal repeats the printer type as it was sent, so the console can tell which request
        // it concerns.
        QCOMPARE(answer.value("printer_type").toString(), printerType);
    }

    void activationIsAnsweredWhenFinished()
    {
        Rig rig;
        rig.activate("pdf");
        rig.activate("pdf");
        // A second request while the first is open is turned away at once. The value is compared
        // letter by letter, so its spelling is part of the protocol.
        QCOMPARE(rig.lastResult(), QStringLiteral("in_progres"));
        rig.print->onPrintActivateFinished(kConsole, true);
        QCOMPARE(rig.responses.size(), 2);
        QCOMPARE(rig.lastResult(), QStringLiteral("ok"));
        // Nothing is pending any more, so a repeated finish sends no further answer and the count
        // stays at 2.
        rig.print->onPrintActivateFinished(kConsole, true);
        QCOMPARE(rig.responses.size(), 2);

        // Finishing frees the console for a new activation, and a failed one is answered with
        // "error".
        rig.activate("xps");
        rig.print->onPrintActivateFinished(kConsole, false);
        QCOMPARE(rig.lastResult(), QStringLiteral("error"));
    }

    void activationAfterTheSessionEndedIsDropped()
    {
        Rig rig;
        rig.activate("pdf");
        // Ending the session drops the open activation with it, so the late finish has nobody to
        // answer.
        rig.manager->removeSessionBySid("k1");
        rig.print->onPrintActivateFinished(kConsole, true);
        QCOMPARE(rig.responses.size(), 0);
        // The JID is free again.
        rig.manager->onQadCommandReceived(command(QadCommandIq::CMD_START_QAD, startBody("k1")));
        rig.auth.sendToClient({{"sid", "k1"}, {"status", "ok"}});
        QCoreApplication::processEvents();
        rig.responses.clear();
        rig.activate("pdf");
        // The second activation is handed on. Had the old one still been pending, the count would
        // have stayed at 1.
        QCOMPARE(rig.activations.size(), 2);
    }

    void printFilesAreOfferedAndSent()
    {
        Rig rig;
        // No session belongs to this JID, so the transfer is reported as failed straight away and
        // no command goes out.
        rig.print->onStartTransferFile("nobody@kv.test", "/tmp/a.pdf", "A");
        QCOMPARE(rig.finished.size(), 1);
        QCOMPARE(rig.finished.last(), (QVariantList{"nobody@kv.test", "/tmp/a.pdf", "A", false}));

        rig.print->onStartTransferFile(kConsole, "/tmp/b.pdf", "B");
        QCOMPARE(rig.commands.size(), 1);
        const auto request = rig.commands.last().at(0).value<QadCommandIq>();
        QCOMPARE(request.command(), QStringLiteral("action_qad"));
        QCOMPARE(request.timeout, 30000);
        // The id ends in 1 although this is the second call: the file without a session used up no
        // number.
        QCOMPARE(bodyOf(request), (QJsonObject{{"action", "print_file"}, {"description", "B"},
                                                {"task_id", "print_file_id_1"}, {"session_key", "k1"}}));

        // Unknown task, exact "ok" only, and the answer must be the task's,
        // from the console the session belongs to.
        rig.answerFile("print_file_id_9", "ok");
        QCOMPARE(rig.finished.size(), 1);
        rig.answerFile("print_file_id_1", "failed", "intruder@kv.test/x");
        rig.answerFile("print_file_id_1", "ok", "intruder@kv.test/x");
        QCOMPARE(rig.offers.size(), 0);
        QCOMPARE(rig.finished.size(), 1);
        // The right answer still works after the intruder's two, which shows that neither its
        // "failed" nor its "ok" closed the task.
        rig.answerFile("print_file_id_1", "ok");
        QCOMPARE(rig.offers.size(), 1);
        QCOMPARE(rig.offers.last(), (QVariantList{kConsole, "/tmp/b.pdf", "print_file_id_1"}));
        // The job reports back with the task id, from which the extension finds the description
        // "B" for its final signal.
        rig.manager->onQadFileTransferJobFinished(kConsole, "/tmp/b.pdf", "print_file_id_1", true);
        QCOMPARE(rig.finished.last(), (QVariantList{kConsole, "/tmp/b.pdf", "B", true}));

        rig.print->onStartTransferFile(kConsole, "/tmp/c.pdf", "C");
        // The comparison is exact, so "OK" counts as a refusal: no file is offered and the
        // transfer ends as failed.
        rig.answerFile("print_file_id_2", "OK");
        QCOMPARE(rig.offers.size(), 1);
        QCOMPARE(rig.finished.last(), (QVariantList{kConsole, "/tmp/c.pdf", "C", false}));
    }
};

KV_TEST_MAIN_CORE(TestPrintExtension)
#include "tst_printextension.moc"
