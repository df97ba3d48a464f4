// Feeds arbitrary input to the brokered and viewer-channel managers: the
// input is split at newlines into steps; each step's first byte picks the
// target and the rest is a command body, an authorisation result, a host
// report or the arguments of a viewer-channel slot (split at "|").

#include "signalling/qad/LumovSessionManager.h"
#include "signalling/qad/QadPrintExtension.h"
#include "signalling/qad/QadSessionManager.h"
#include "signalling/tests/QadTestSupport.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

using remote::proto::Session;
using remote::proto::SessionManager;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fz_qadsession";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = [] {
        qInstallMessageHandler(quietMessages);
        return new QCoreApplication(argc, argv);
    }();
    Q_UNUSED(app);

    // Declared before the managers that receive its address, so it outlives these local pointers
    // to them.
    remote::signaling::AuthRemoteInterface auth;
    auto qad = std::make_shared<remote::qad::QadSessionManager>(SessionManager::ROLE_HOST, &auth);
    auto lumov = std::make_shared<remote::qad::LumovSessionManager>(SessionManager::ROLE_HOST, &auth, &auth);
    auto print = std::make_shared<remote::qad::QadPrintExtension>();
    print->init(qad);
    qad->addExtension(print);
    auto handler = std::make_shared<qadtest::RecordingInfoHandler>();
    int verdictStep = 0;
    // Both managers share this acceptor and its counter, so the verdicts run 0, 1, 2, 3, 0 in the
    // order sessions are offered, whichever manager offers them. The counter starts at 0 for each
    // input, which keeps a replayed input on the same path.
    const auto acceptor = [&](const std::shared_ptr<Session>& session, SessionManager::SessionVerdict& verdict) {
        session->setInfoHandler(handler);
        verdict = SessionManager::SessionVerdict(verdictStep++ % 4);
    };
    qad->setSessionAcceptor(acceptor);
    lumov->setSessionAcceptor(acceptor);

    const QList<QByteArray> steps = QByteArray(reinterpret_cast<const char*>(data), int(size)).split('\n');
    for (const QByteArray& step : steps) {
        // Two newlines in a row, or one at the end, give an empty step, which has no first byte
        // for at(0) to read.
        if (step.isEmpty())
            continue;
        const QString rest = QString::fromUtf8(step.mid(1));
        // Text that is not a JSON object gives an empty object, so the command still reaches its
        // target, with no fields.
        const QJsonObject json = QJsonDocument::fromJson(rest.toUtf8()).object();
        // The slots read their arguments with value(), which gives an empty string past the end:
        // "a|b" fills the first two and leaves the others empty.
        const QStringList args = rest.split(QLatin1Char('|'));
        // Without the cast a byte from 0x80 up could be negative where char is signed, and a
        // negative remainder matches no case. The characters "0" to "9" are 48 to 57 and pick
        // cases 0 to 9; ":" and ";" pick 10 and 11.
        switch (quint8(step.at(0)) % 12) {
        case 0: qad->onQadCommandReceived(qadtest::command(QadCommandIq::CMD_START_QAD, json)); break;
        case 1: qad->onQadCommandReceived(qadtest::command(QadCommandIq::CMD_ACTION_QAD, json)); break;
        case 2: qad->onQadResponseReceived(qadtest::command(QadCommandIq::CMD_ACTION_QAD, json)); break;
        case 3: auth.sendToClient(json); QCoreApplication::processEvents(); break;
        case 4: handler->report(json); break;
        case 5: lumov->onLumovSessionStarted(args.value(0), args.value(1), args.value(2), args.value(3)); break;
        case 6: lumov->onLumovSessionStopped(args.value(0)); break;
        case 7: lumov->onLumovUserReceived(args.value(0), args.value(1), args.value(2)); break;
        case 8: lumov->onLumovChannelConnected(args.value(0), args.value(1)); break;
        case 9: lumov->onLumovChannelDisconnected(args.value(0), args.value(1)); break;
        case 10: print->onStartTransferFile(qadtest::kConsole, args.value(0), args.value(1)); break;
        case 11:
            // An empty first argument reports success, so a step with nothing after its selector
            // does too.
            print->onPrintActivateFinished(qadtest::kConsole, args.value(0).isEmpty());
            qad->onQadFileTransferJobFinished(qadtest::kConsole, args.value(0), args.value(1), true);
            break;
        }
    }
    // Queued calls run here, while the managers and the handler still exist.
    QCoreApplication::processEvents();
    return 0;
}
