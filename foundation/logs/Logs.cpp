/*
 * Routes Qt's messages to one process-wide LoggingCustomizer held in an atomic pointer. initialize
 * publishes the object before it installs the handler, and shutdown removes the handler before it
 * deletes the object. The other functions cope with a null pointer, so they may be called outside
 * that span.
 */
#include "foundation/logs/Logs.h"

#include "foundation/common/Version.h"
#include "foundation/logs/LinkMask.h"
#include "foundation/logs/LoggingCustomizer.h"

#include <QCoreApplication>
#include <QDebug>

#include <atomic>

namespace logs {

namespace {
constexpr int PROTOCOL_VERSION = 1;

std::atomic<LoggingCustomizer*> g_customizer{nullptr};

QString folderName() { return common::ver::COMPANY_NAME + QLatin1Char('/') + common::ver::PRODUCT_NAME_SHORT; }

void forwardMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (LoggingCustomizer* customizer = g_customizer.load(std::memory_order_acquire))
        customizer->messageHandler(type, context, message);
}
} // namespace

void initialize(const QString& programName, const QString& commandLine)
{
    auto* customizer = new LoggingCustomizer(programName + QStringLiteral(".log"), folderName(), 0);
    // A repeated call gets the earlier object back here and deletes it; on the first call this
    // deletes null, which does nothing.
    delete g_customizer.exchange(customizer, std::memory_order_acq_rel);
    qInstallMessageHandler(forwardMessage);
    qInfo().noquote() << "Command line:" << maskSessionLinks(commandLine);
    qInfo().noquote() << "Product version:" << common::ver::PRODUCT_VERSION;
    qInfo().noquote() << "Protocol version:" << PROTOCOL_VERSION;
    qInfo().noquote() << "PID:" << QCoreApplication::applicationPid();
}

void shutdown()
{
    qInstallMessageHandler(nullptr);
    delete g_customizer.exchange(nullptr, std::memory_order_acq_rel);
}

void start(bool enable, int intervalMs)
{
    if (!enable)
        return;
    // Without a prior initialize nothing starts. Call it on the thread that ran initialize, since
    // a QTimer can only be started from its own thread.
    if (LoggingCustomizer* customizer = g_customizer.load())
        customizer->startRefresh(intervalMs);
}

bool keeps(QtMsgType type)
{
    LoggingCustomizer* customizer = g_customizer.load(std::memory_order_acquire);
    return !customizer || customizer->keeps(type);
}

QString getLogsDir()
{
    LoggingCustomizer* customizer = g_customizer.load();
    return customizer ? customizer->logsDirName() : QString();
}

QString generatePathToLogFile(const QString& fileName)
{
    // A temporary object builds the path by the same steps as the real log. The time suffix is
    // added only when logging is enabled in the settings.
    return LoggingCustomizer(fileName, folderName(), 0).logsFileFullName();
}

} // namespace logs
