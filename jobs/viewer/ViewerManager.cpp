/*
 * Runs an external viewer process for each job and talks to it over a local socket. startViewer()
 * opens the server if needed, files an entry under a new serial and starts the process; the viewer
 * then connects, onMessage() hands its AUTH to authenticate(), and later messages go to
 * dispatch(). An entry is given up in two steps: closeViewer() or lose() marks it released, which
 * hides it from current(), and onProcessEnded() erases it once the process is gone. Goodbye,
 * socket loss and process end can all arrive for one viewer; the released mark lets just the first
 * of them finish the job.
 */
#include "jobs/viewer/ViewerManager.h"

#include "foundation/environment/CEnvironment.h"
#include "foundation/ipc/IpcLocalServer.h"
#include "foundation/ipc/PeerCredentials.h"
#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "foundation/telemetry/RmmLogger.h"
#include "jobs/audit/AuditKeys.h"
#include "jobs/audit/AuditTypes.h"
#include "jobs/host/JobHost.h"
#include "jobs/ipc/IPCArg.h"
#include "jobs/ipc/IPCCommand.h"
#include "jobs/ipc/IPCCommands.h"
#include "jobs/ipc/ViewerConnectionType.h"
#include "jobs/link/LumovLink.h"
#include "portal/account/UserAccount.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <optional>

namespace jobs {

namespace cmd = remote::ipc::IPCCommands;
namespace arg = remote::ipc::IPCArg;
using remote::ipc::SocketDescriptor;

namespace {

const QString kProgramName = QStringLiteral("vistrel");
// The console's own members of the device-info payload.
const QString kDeviceName = QStringLiteral("deviceName");
const QString kDeviceId = QStringLiteral("deviceId");
// Read from the JSON payload of STATUS; the two names above are written into DEVICE_INFO.
const QString kStatusCode = QStringLiteral("statusCode");
// How long shutdown waits for the viewers it told to close.
constexpr int kShutdownWaitMs = 3000;

// A command without a value: "CLOSE:".
QString bare(const QString& name)
{
    return IPCCommand(name, QVariant()).toQString();
}

// Letter case does not count: "auth" and "AUTH" are the same command.
bool isCommand(const IPCCommand& command, const QString& name)
{
    return command.name().compare(name, Qt::CaseInsensitive) == 0;
}

QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The JSON object of a payload; false (with a log line that leaves the
// payload out) when it is none.
bool payloadObject(const IPCCommand& command, QJsonObject& object)
{
    const QString text = command.valueText();
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Empty or broken text gives a null document, and an array such as [1] is no object either;
    // the caller's object is then left untouched.
    if (!document.isObject()) {
        qWarning("IPC: %s from a viewer is no JSON object (%d characters); dropped",
                 qPrintable(command.name().left(64)), text.size());
        return false;
    }
    object = document.object();
    return true;
}

} // namespace

ViewerManager::ViewerManager(JobHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_server(new remote::ipc::IpcLocalServer(this))
{
    // The server is opened later, by startViewer(), so both handlers are in place before a message
    // can arrive.
    connect(m_server, &remote::ipc::IpcLocalServer::sigMessageReceived, this, &ViewerManager::onMessage);
    connect(m_server, &remote::ipc::IpcLocalServer::sigClientDisconnected, this, &ViewerManager::onDisconnected);
}

ViewerManager::~ViewerManager()
{
    // CLOSE goes out to the connected viewers before the first wait, so that they shut down side
    // by side.
    QList<QPointer<QProcess>> running;
    for (auto& entry : m_viewers) {
        Viewer& viewer = entry.second;
        if (viewer.socket >= 0)
            m_server->sendMsg(viewer.socket, bare(cmd::CLOSE));
        if (viewer.process) {
            // waitForFinished() below emits finished(); still connected, onProcessEnded() would
            // run in the middle of the destructor, finish jobs and erase entries.
            viewer.process->disconnect(this);
            running.append(viewer.process);
        }
    }
    // Closing the sockets sends what is still buffered; a viewer also
    // closes when it loses the console.
    m_server->doClose();
    const QDeadlineTimer deadline(kShutdownWaitMs);
    for (const auto& process : qAsConst(running)) {
        // The 3000 ms are shared: if the first process takes 2000, the second has 1000 left. Once
        // they are used up, a process that still runs gets 1 ms and is then killed.
        if (process && process->state() != QProcess::NotRunning
            && !process->waitForFinished(int(qMax<qint64>(1, deadline.remainingTime())))) {
            qWarning("Viewer process %lld did not close in time; ended", process->processId());
            process->kill();
            // Lets the QProcess notice the end of the killed program before it is deleted as a
            // child of this object.
            process->waitForFinished(1000);
        }
    }
}

QString ViewerManager::programPath() const
{
    if (!m_programPath.isEmpty())
        return m_programPath;
    return QDir(QCoreApplication::applicationDirPath()).filePath(kProgramName);
}

QString ViewerManager::serverPath() const
{
    return m_server->fullServerName();
}

bool ViewerManager::openServer()
{
    if (m_server->isOpen())
        return true;
    m_server->setName(CEnvironment::getViewerIpcName());
    return m_server->doOpen();
}

// There is at most one match, as startViewer() refuses a job that has an unreleased viewer.
// Released entries of the same job can still be in the map, say serial 3 closing while serial 4
// runs, and are passed over.
ViewerManager::Viewers::iterator ViewerManager::current(quint64 jobId)
{
    return std::find_if(m_viewers.begin(), m_viewers.end(),
                        [jobId](const auto& entry) { return entry.second.jobId == jobId && !entry.second.released; });
}

ViewerManager::Viewers::const_iterator ViewerManager::current(quint64 jobId) const
{
    return std::find_if(m_viewers.cbegin(), m_viewers.cend(),
                        [jobId](const auto& entry) { return entry.second.jobId == jobId && !entry.second.released; });
}

// Unlike current(), this finds released viewers too, whose last messages still matter. Entries
// without a connection hold -1, so the argument must be a real descriptor.
ViewerManager::Viewers::iterator ViewerManager::ofSocket(SocketDescriptor socket)
{
    return std::find_if(m_viewers.begin(), m_viewers.end(),
                        [socket](const auto& entry) { return entry.second.socket == socket; });
}

bool ViewerManager::hasViewer(quint64 jobId) const
{
    return current(jobId) != m_viewers.cend();
}

qint64 ViewerManager::processId(quint64 jobId) const
{
    const auto viewer = current(jobId);
    return viewer != m_viewers.cend() && viewer->second.process ? viewer->second.process->processId() : 0;
}

// --- starting and closing ---

bool ViewerManager::startViewer(const ConnectionJob::_ptr& job, const QString& linkText, int policy)
{
    if (!job || hasViewer(job->id()))
        return false;
    // Done before the process starts, so that the viewer finds a socket to connect to, and before
    // the entry is made, so that a failure leaves nothing to undo.
    if (!openServer()) {
        qWarning("Viewer of job %llu not started: the IPC server does not open",
                 static_cast<unsigned long long>(job->id()));
        return false;
    }
    const quint64 jobId = job->id();
    const quint64 serial = ++m_serial;
    // A std::map keeps this reference valid while other entries come and go; only erasing this one
    // ends it.
    Viewer& viewer = m_viewers[serial];
    viewer.jobId = jobId;
    // Held weakly: the entry does not keep the job alive, so each use has to lock() it and check
    // the result.
    viewer.job = job;
    viewer.deviceToken = job->deviceToken();
    viewer.deviceName = job->deviceName();
    viewer.deviceId = job->deviceId();
    viewer.jobClass = QString::fromLatin1(job->className());
    viewer.link = linkText;
    viewer.policy = policy;

    auto* process = new QProcess(this);
    viewer.process = process;
    // The viewer writes its own log; its error channel stays with ours for
    // what it prints before that.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setProgram(programPath());
    process->setArguments({QString::number(jobId)});
    // QProcess emits no finished() for a program that cannot be started, so this error must lead
    // to onProcessEnded() itself. Other errors are left alone; a crash, for one, is followed by
    // finished(). Both handlers capture the serial because a job that starts over would share its
    // id with the old viewer.
    connect(process, &QProcess::errorOccurred, this, [this, serial](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            onProcessEnded(serial);
    });
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, serial](int, QProcess::ExitStatus) { onProcessEnded(serial); });
    qInfo("Viewer of job %llu starts for %s", static_cast<unsigned long long>(jobId),
          qPrintable(LumovLink::maskedText(linkText)));
    // Comes last: a failed start may be reported from within this call, and onProcessEnded() then
    // erases the entry that viewer refers to.
    process->start();
    return true;
}

// Before AUTH there is no socket to write to; the request is then dropped, not kept for later.
void ViewerManager::raiseViewer(quint64 jobId)
{
    const auto viewer = current(jobId);
    if (viewer != m_viewers.end() && viewer->second.socket >= 0)
        m_server->sendMsg(viewer->second.socket, bare(cmd::SHOW));
}

// Leaves the job itself alone; it is not finished here. A viewer that has not authenticated yet
// cannot be sent CLOSE: if it tries AUTH afterwards it is refused, and if it just keeps running
// the timer of release() kills it.
void ViewerManager::closeViewer(quint64 jobId)
{
    const auto viewer = current(jobId);
    if (viewer == m_viewers.end())
        return;
    if (viewer->second.socket >= 0)
        m_server->sendMsg(viewer->second.socket, bare(cmd::CLOSE));
    release(viewer->second);
}

void ViewerManager::release(Viewer& viewer)
{
    viewer.released = true;
    if (QProcess* process = viewer.process) {
        // The process is the timer's context object: if it is deleted within the 5000 ms, the
        // lambda does not run, so its raw pointer cannot dangle.
        QTimer::singleShot(kCloseGraceMs, process, [process] {
            if (process->state() != QProcess::NotRunning) {
                qWarning("Viewer process %lld still runs %d ms after CLOSE; ended", process->processId(), kCloseGraceMs);
                process->kill();
            }
        });
    }
}

// Finishes the job of a viewer that left by itself. It may be called several times for one
// departure, for example on ABOUT_TO_CLOSE, on the lost socket and on the process end; calls after
// the first stop at the released test.
void ViewerManager::lose(quint64 serial, bool announced)
{
    const auto viewer = m_viewers.find(serial);
    if (viewer == m_viewers.end() || viewer->second.released)
        return;
    // Decides the result below: a viewer that was ready, or that said goodbye, gives NO_ERROR; one
    // that was neither ready nor announced gives VIEWER_FAILED.
    const bool wasReady = viewer->second.ready;
    const quint64 jobId = viewer->second.jobId;
    // Must precede finish(): if the job's end leads back to closeViewer(), current() no longer
    // finds this viewer and the call does nothing.
    release(viewer->second);
    const auto job = viewer->second.job.lock();
    if (!job || job->hasEnded())
        return;
    if (!announced)
        qWarning("Viewer of job %llu went away without closing", static_cast<unsigned long long>(jobId));
    // A viewer that never showed its session did not start.
    job->finish(wasReady || announced ? JobError::NO_ERROR : JobError::VIEWER_FAILED);
}

// The one place where entries are erased, whether the viewer was closed, crashed or did not start.
void ViewerManager::onProcessEnded(quint64 serial)
{
    auto viewer = m_viewers.find(serial);
    if (viewer == m_viewers.end())
        return;
    // A viewer killed by release() is reported as crashed here too, since QProcess does not tell
    // the two apart.
    if (QProcess* process = viewer->second.process)
        qInfo("Viewer process of job %llu ended (%s, exit code %d)",
              static_cast<unsigned long long>(viewer->second.jobId),
              process->error() == QProcess::FailedToStart ? "it did not start"
              : process->exitStatus() == QProcess::CrashExit ? "crashed" : "exited",
              process->exitCode());
    lose(serial, false);
    // The job's end may have changed the list.
    viewer = m_viewers.find(serial);
    if (viewer == m_viewers.end())
        return;
    if (viewer->second.socket >= 0)
        m_server->closeSocket(viewer->second.socket, false);
    // This runs inside a signal of the same process object, so it must not be deleted on the spot.
    if (viewer->second.process)
        viewer->second.process->deleteLater();
    m_viewers.erase(viewer);
}

void ViewerManager::onDisconnected(SocketDescriptor socket)
{
    const auto viewer = ofSocket(socket);
    if (viewer == m_viewers.end())
        return;
    // Cleared first, so that nothing more is sent to the dead connection and a later one with the
    // same descriptor number is not taken for this viewer. The entry itself stays until the
    // process ends.
    viewer->second.socket = -1;
    lose(viewer->first, false);
}

// --- the conversation ---

void ViewerManager::onMessage(SocketDescriptor socket, const QString& message)
{
    const IPCCommand command(message);
    // The socket tells who is speaking; the job id is read from a message just once, in AUTH.
    const auto viewer = ofSocket(socket);
    if (viewer == m_viewers.end()) {
        if (isCommand(command, cmd::AUTH))
            authenticate(socket, command);
        else
            refuse(socket, "a message before AUTH");
        return;
    }
    if (isCommand(command, cmd::AUTH)) {
        refuse(socket, "a second AUTH");
        return;
    }
    dispatch(viewer->first, command);
}

void ViewerManager::refuse(SocketDescriptor socket, const char* why)
{
    qWarning("IPC connection %lld refused: %s", socket, why);
    m_server->sendMsg(socket, bare(cmd::CLOSE));
    m_server->closeSocket(socket, true);
}

void ViewerManager::authenticate(SocketDescriptor socket, const IPCCommand& command)
{
    bool ok = false;
    // Bad text such as "" or "12x" converts to 0, so without ok it would be looked up as job 0. A
    // released viewer is not found either and cannot authenticate any more.
    const quint64 jobId = command.valueText().toULongLong(&ok);
    const auto found = ok ? current(jobId) : m_viewers.end();
    const auto job = found != m_viewers.end() ? found->second.job.lock() : nullptr;
    if (!job || job->hasEnded()) {
        refuse(socket, "AUTH for no running viewer");
        return;
    }
    Viewer& viewer = found->second;
    // Checked before the once-only rule: another process cannot use up the
    // job's one AUTH.
    if (!viewer.process || !remote::ipc::peerIsProcess(socket, viewer.process->processId())) {
        refuse(socket, "AUTH from a process this console did not start for the job");
        return;
    }
    if (viewer.socket >= 0) {
        refuse(socket, "the job's viewer has authenticated already");
        return;
    }
    // From here on ofSocket() finds the viewer, and its next messages reach dispatch() instead of
    // being refused.
    viewer.socket = socket;
    qInfo("Viewer of job %llu authenticated on IPC connection %lld", static_cast<unsigned long long>(jobId), socket);

    // With no host or no account, the user goes out as an empty string.
    const app::UserAccount* account = m_host ? m_host->account() : nullptr;
    const QJsonObject start{{arg::START_LINK, viewer.link},
                            {arg::START_XMPP, CEnvironment::cXmppOptionsJson()},
                            {arg::START_USER, account ? account->displayUserName() : QString()},
                            {arg::START_POLICY, viewer.policy}};
    m_server->sendMsg(socket, IPCCommand(cmd::START, compact(start)).toQString());
    const QJsonObject device{{kDeviceName, viewer.deviceName}, {kDeviceId, viewer.deviceId}};
    m_server->sendMsg(socket, IPCCommand(cmd::DEVICE_INFO, compact(device)).toQString());
}

// The order of the checks matters: the three log commands and ABOUT_TO_CLOSE are handled for
// released viewers too, while the commands after the released test act for a viewer that still
// belongs to its job.
void ViewerManager::dispatch(quint64 serial, const IPCCommand& command)
{
    const auto found = m_viewers.find(serial);
    if (found == m_viewers.end())
        return;
    Viewer& viewer = found->second;
    // Telemetry of a closing viewer (its session statistics) still counts.
    QJsonObject object;
    if (isCommand(command, cmd::LOG_MIRVAK)) {
        if (payloadObject(command, object))
            telemetry::mirvak::MirvakLogger::instance().sendRawMessage(object);
        return;
    }
    if (isCommand(command, cmd::LOG_AUDIT)) {
        if (payloadObject(command, object))
            relayAudit(viewer, object);
        return;
    }
    if (isCommand(command, cmd::LOG_RMM)) {
        if (payloadObject(command, object))
            telemetry::rmm::RmmLogger::instance().sendMessage(object);
        return;
    }
    const auto jobId = static_cast<unsigned long long>(viewer.jobId);
    if (isCommand(command, cmd::ABOUT_TO_CLOSE)) {
        qInfo("Viewer of job %llu closes (reason %s)", jobId, qPrintable(command.valueText().left(8)));
        // Does nothing for a viewer that closeViewer() has released, so a goodbye sent in answer
        // to CLOSE does not finish the job.
        lose(serial, true);
        return;
    }
    if (viewer.released) {
        qDebug("IPC: %s from the closing viewer of job %llu", qPrintable(command.name().left(64)), jobId);
        return;
    }

    if (isCommand(command, cmd::READY) || isCommand(command, cmd::LUMOV_AUTH_SUCCEEDED)) {
        viewer.ready = true;
        // A viewer that sends both commands raises this signal twice, so slots must bear a repeat.
        emit sigViewerReady(viewer.jobId);
    } else if (isCommand(command, cmd::STATUS)) {
        onStatus(viewer, command.valueText());
    } else if (isCommand(command, cmd::CONNECTION_DIRECTION)) {
        ViewerConnectionType type = ViewerConnectionType::None;
        const bool known = viewerConnectionTypeFromText(command.valueText(), type);
        qInfo("Viewer of job %llu connects \"%s\"", jobId, known ? qPrintable(viewerConnectionTypeName(type)) : "Unknown");
    } else if (isCommand(command, cmd::SHOW_ABOUT_DIALOG)) {
        if (m_host)
            m_host->showAbout();
    } else {
        qDebug("IPC: %s from a viewer ignored", qPrintable(command.name().left(64)));
    }
}

void ViewerManager::onStatus(const Viewer& viewer, const QString& value)
{
    const QJsonObject status = QJsonDocument::fromJson(value.toUtf8()).object();
    // Broken JSON, a missing code and a code that is not a number all end up as -1.
    const DeviceInfoStatus code = DeviceInfoStatus(status.value(kStatusCode).toInt(-1));
    qInfo("Viewer status: %s (%d)", DeviceInfoStatusToString(code), int(code));
    std::optional<RemoteToolStatus> tool;
    switch (code) {
    case DeviceInfoStatus::Connecting: tool = RemoteToolStatus::Connecting; break;
    case DeviceInfoStatus::Connected: tool = RemoteToolStatus::Connected; break;
    case DeviceInfoStatus::Disconnected: tool = RemoteToolStatus::Disconnected; break;
    default: break;
    }
    // Other codes leave tool empty: they are logged but not passed to the host.
    if (tool && m_host)
        m_host->updateDeviceStatus(viewer.deviceToken, viewer.jobClass, *tool);
}

// Takes a copy of the record to fill its gaps. What the viewer set itself wins: a record with a
// name but no id keeps its name and gets viewer.deviceId.
void ViewerManager::relayAudit(const Viewer& viewer, QJsonObject record)
{
    // The viewer's records are about the job's device.
    namespace keys = app::audit::keys;
    if (!record.contains(keys::ObjectType))
        record.insert(keys::ObjectType, int(app::audit::ObjectType::Device));
    if (!record.contains(keys::ObjectName))
        record.insert(keys::ObjectName, viewer.deviceName);
    if (!record.contains(keys::ObjectId))
        record.insert(keys::ObjectId, viewer.deviceId);
    telemetry::audit::AuditLogger::instance().sendMessage(record);
}

} // namespace jobs
