// Feeds arbitrary lines to the line parser, its log form and the
// supervisor's dispatch (no process is started: without a connection
// nothing is sent, and every state change still runs).
//
// The input is split at NUL bytes into lines, as the IPC server splits its
// stream.

#include "signalling/hostprocess/RavuzeCommand.h"
#include "signalling/hostprocess/RavuzeHostTransmitter.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

class Handler : public remote::host::HostTransmitter::StateHandler
{
public:
    void onHostSignalingConnected(bool) override {}
    void onHostSignalingDisconnected() override {}
    void onHostClientConnected() override {}
    void onHostClientDisconnected(int) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fz_ravuzeline";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = [] {
        qInstallMessageHandler(quietMessages);
        return new QCoreApplication(argc, argv);
    }();
    Q_UNUSED(app);

    // Port 1 is never opened: startHostSession is not called.
    remote::host::RavuzeHostTransmitter host("1.0", QString(), 1, QStringLiteral("/nonexistent/Pellor"));
    const QList<QByteArray> lines = QByteArray(reinterpret_cast<const char*>(data), int(size)).split('\0');
    for (const QByteArray& bytes : lines) {
        const QString line = QString::fromUtf8(bytes);
        const remote::host::RavuzeCommand command(line);
        (void)command.toDebugString();
        (void)remote::host::RavuzeCommand(command.command, command.value).encode();
        host.dispatchLine(0, line);
    }
    host.onConsoleUserChanged(QString::fromUtf8(lines.value(0).left(16)));
    QCoreApplication::processEvents();
    return 0;
}
