// Feeds arbitrary message and answer sequences to the host's authenticators.
// Each input line is one step: its first byte picks the target (the peer's
// message to an authenticator, an answer on the validation channel or on the
// approval channel, or the authenticator's next message), the rest is a JSON
// object. The one-step path is tried both allowed and refused.

#include "remote/auth/HostAuthFactories.h"
#include "remote/signaling/AuthRemoteInterface.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace remote;

namespace {

void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

void ensureApplication()
{
    static const int initialised = [] {
        static int argc = 1;
        static char name[] = "fz_hostauth";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        qInstallMessageHandler(quietMessages);
        return 0;
    }();
    Q_UNUSED(initialised)
}

void run(proto::AuthenticatorFactory& factory, signaling::AuthRemoteInterface& validation,
         signaling::AuthRemoteInterface& approval, const QList<QByteArray>& steps)
{
    std::unique_ptr<proto::Authenticator> authenticator =
        factory.CreateIncomingAuthenticator(QJsonObject{{"sid", "s"}, {"jid", "console@kv.test/c"}});
    if (!authenticator)
        return;
    for (const QByteArray& step : steps) {
        if (step.isEmpty())
            continue;
        const QJsonObject json = QJsonDocument::fromJson(step.mid(1)).object();
        switch (static_cast<unsigned char>(step.at(0)) % 5) {
        case 0:
            authenticator->ProcessMessage(json, [] {});
            break;
        case 1:
            validation.sendToClient(json);
            break;
        case 2:
            approval.sendToClient(json);
            break;
        case 3:
            authenticator->GetNextMessage();
            break;
        default:
            authenticator->resetAuthenticator();
            break;
        }
        QCoreApplication::processEvents();
        authenticator->state();
        authenticator->started();
        authenticator->authKey();
    }
    authenticator.reset();
    QCoreApplication::processEvents();
    // Outside an event loop deferred deletions wait for this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    // A session sees a handful of turns; longer inputs add nothing new.
    QList<QByteArray> steps = QByteArray(reinterpret_cast<const char*>(data), int(size)).split('\n');
    if (steps.size() > 32)
        steps = steps.mid(0, 32);
    signaling::AuthRemoteInterface validation;
    signaling::AuthRemoteInterface approval;
    for (bool oneStep : {false, true}) {
        proto::VeskHostAuthFactory vesk(&validation, &approval);
        vesk.setOneStepAllowed(oneStep);
        run(vesk, validation, approval, steps);
    }
    proto::HostAuthFactory access(&validation, &approval);
    run(access, validation, approval, steps);
    return 0;
}
