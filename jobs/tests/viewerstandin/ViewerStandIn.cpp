// A stand-in for the viewer program in the viewer manager's tests: it takes
// the job id, connects to the console's IPC socket and says AUTH, writes
// every message it receives as one line to the file named by
// KV_STANDIN_RECORD, sends the lines of KV_STANDIN_SEND once START came and
// those of KV_STANDIN_ON_SHOW on each SHOW ("%ID%" is the job id). CLOSE is
// answered ABOUT_TO_CLOSE:1 and ends it, unless KV_STANDIN_STAYS is set; the
// loss of the console ends it.
#include "foundation/environment/CEnvironment.h"
#include "foundation/ipc/IpcLocalClient.h"
#include "jobs/ipc/IPCCommand.h"
#include "jobs/ipc/IPCCommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace cmd = remote::ipc::IPCCommands;

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2)
        return 2;
    const QString jobId = arguments.at(1);
    QFile record(QString::fromLocal8Bit(qgetenv("KV_STANDIN_RECORD")));
    if (!record.fileName().isEmpty() && !record.open(QIODevice::Append | QIODevice::Text))
        return 3;
    const auto script = [&jobId](const char* name) {
        return QString::fromUtf8(qgetenv(name)).replace(QStringLiteral("%ID%"), jobId).split(QLatin1Char('\n'),
                                                                                          Qt::SkipEmptyParts);
    };
    const QStringList onStart = script("KV_STANDIN_SEND");
    const QStringList onShow = script("KV_STANDIN_ON_SHOW");
    const bool stays = qEnvironmentVariableIsSet("KV_STANDIN_STAYS");

    remote::ipc::IpcLocalClient client;
    QObject::connect(&client, &remote::ipc::IpcLocalClient::onIpcConnected, [&] {
        client.sendMsg(IPCCommand(cmd::AUTH, jobId).toQString());
    });
    QObject::connect(&client, &remote::ipc::IpcLocalClient::onIpcDisconnected, &application,
                     [&] { application.exit(0); });
    QObject::connect(&client, &remote::ipc::IpcLocalClient::onReceiveMessage, [&](const QString& message) {
        if (record.isOpen()) {
            record.write(message.toUtf8() + '\n');
            record.flush();
        }
        const IPCCommand command(message);
        if (command.name() == cmd::START || command.name() == cmd::SHOW) {
            for (const QString& line : command.name() == cmd::START ? onStart : onShow)
                client.sendMsg(line);
        } else if (command.name() == cmd::CLOSE && !stays) {
            client.sendMsg(IPCCommand(cmd::ABOUT_TO_CLOSE, int(cmd::TERMINATION_WINDOW_CLOSED)).toQString());
            client.waitForBytesWritten(1000);
            application.exit(0);
        }
    });
    client.doOpen(CEnvironment::getViewerIpcName());
    return application.exec();
}
