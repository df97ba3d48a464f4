// A portal server event's body is outside input: any bytes, as the body of
// a "server_event" message, must be handled by the main window without a
// crash or a stall, and a device's JID may change only to one of the
// observers' domain.
#include "console/window/AssistantWindow.h"
#include "foundation/environment/CEnvironment.h"
#include "signalling/stanzas/QadCommandIq.h"
#include "signalling/stanzas/QadMessage.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmppUtils.h>

#include <cstddef>
#include <cstdint>

namespace {

const QString DOMAIN = QStringLiteral("kv.test");
const QStringList TOKENS = {QStringLiteral("t"), QStringLiteral("dev-1"), QStringLiteral("dev-2")};

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

AssistantWindow& window()
{
    static AssistantWindow* made = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quiet);
        static int argc = 1;
        static char name[] = "fz_serverevents";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        // The observers' domain without a signed-in account.
        CEnvironment::instance()->xmppOptions.domain = DOMAIN;
        // No QML shell: the calls of the portal services are skipped, the
        // JID updates and everything before them run.
        auto* controller = new AssistantWindow(nullptr);
        QJsonArray devices;
        int id = 1;
        for (const QString& token : TOKENS)
            devices.append(QJsonObject{{"id", id++},
                                       {"name", token},
                                       {"mdm_token", token},
                                       {"os_type", 4},
                                       {"login_on_xmpp", token + ".acme@" + DOMAIN}});
        controller->devicesModel().setListData(
            QString::fromUtf8(QJsonDocument(QJsonObject{{"data", devices}}).toJson(QJsonDocument::Compact)));
        return controller;
    }();
    return *made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AssistantWindow& controller = window();
    QadMessage message;
    message.setCommand(QadCommandIq::CMD_SERVER_EVENT);
    message.QXmppMessage::setBody(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
    controller.onQadMessage(message);
    QCoreApplication::processEvents();

    for (const QString& token : TOKENS) {
        const auto device = controller.getDeviceInfo(token);
        if (!device || device->id == -1)
            __builtin_trap();
        if (QXmppUtils::jidToDomain(device->jid) != DOMAIN)
            __builtin_trap();
    }
    return 0;
}
