/*
 * Lets a test play the other side of a transfer: the queue provider stores each request with its
 * task or callback, and the test decides when and in what order to emit signals or answer. The
 * recorders connect in their constructors with themselves as context, so they miss what was
 * emitted earlier and stop listening when destroyed. Requests and records pile up in order of
 * arrival, so a test reads them by position.
 */
#pragma once

// Scripted parts for the transfer tests: a queue provider whose provider
// tasks the test drives, a file-system provider that keeps the progress
// callbacks of transfers, a relay address source, recorders of task
// signals and of the loggers' records, and small file helpers.

#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "jobs/core/ConnectionJob.h"
#include "remote/tests/support/ScriptedFileSysProvider.h"
#include "transfer/relay/ServiceUrlGetter.h"
#include "transfer/tasks/TransferManagerProvider.h"
#include "transfer/tasks/TransferProviderTask.h"
#include "transfer/tasks/TransferTask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>

#include <functional>
#include <memory>

namespace transfertest {

// The same bytes for the same size.
inline QByteArray randomBytes(int size)
{
    QByteArray data(size, '\0');
    // The seed depends on the size alone, so a test can rebuild the expected bytes from the length
    // instead of keeping a copy.
    QRandomGenerator generator{quint32(size) ^ 0x5eed};
    // Fills whole 32-bit words only. For size 10 that is two words, bytes 0 to 7; the loop then
    // starts at 10 / 4 * 4 = 8 and adds bytes 8 and 9.
    generator.fillRange(reinterpret_cast<quint32*>(data.data()), size_t(size / 4));
    for (int i = size / 4 * 4; i < size; ++i)
        data[i] = char(generator.generate());
    return data;
}

// Makes the folders on the way.
inline bool writeFile(const QString& path, const QByteArray& data)
{
    // The result is not looked at: if the folder could not be made, the open below fails and the
    // function returns false.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // WriteOnly truncates, so an existing file is replaced. A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// An empty result can mean an empty file or one that could not be opened; compare with non-empty
// data to tell them apart.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A provider task that only records what it is told; the test emits its
// signals.
class ScriptedProviderTask : public TransferProviderTask
{
public:
    // None of these calls causes a signal. After pause(), for instance, the task under test hears
    // of no pause until the test emits sigPaused.
    void abort() override { calls << QStringLiteral("abort"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void resume() override { calls << QStringLiteral("resume"); }
    void forceSuspend() override { calls << QStringLiteral("forceSuspend"); }

    QStringList calls;
};

// The queue's provider with every request kept for the test to answer.
class ScriptedTransferProvider : public TransferManagerProvider
{
public:
    struct Transfer
    {
        TransferParams params;
        // The caller of transfer() owns the task. This pointer turns null once the task is
        // deleted, so a test can also use it to check that a task was dropped.
        QPointer<ScriptedProviderTask> task;
    };
    struct MakeDir
    {
        QString path;
        remote::filesys::File::Flags flags = 0;
        remote::filesys::File::Permissions permissions = 0;
        TransferSide side = TransferSide::None;
        remote::filesys::FileOperationCallback callback;

        // Reports the folder under the requested path; the default error is the same empty value
        // that TransferTask::resetError stores. The callback is dereferenced unchecked, so the
        // request must have come with one.
        void answer(const remote::base::Error& error = remote::base::Error()) const
        {
            remote::filesys::FileOperationResponse response;
            response.path = path;
            response.isDir = true;
            (*callback)({response, error});
        }
    };
    struct Listing
    {
        EntryListParams params;
        remote::filesys::FileListCallback callback;
    };

    std::unique_ptr<TransferProviderTask> transfer(const TransferParams& params) override
    {
        auto task = std::make_unique<ScriptedProviderTask>();
        // The raw pointer is recorded while the unique_ptr still holds the task; the return then
        // hands ownership to the caller.
        transfers.append(Transfer{params, task.get()});
        return task;
    }
    void makeDir(const QString& path, remote::filesys::File::Flags flags,
                 remote::filesys::File::Permissions permissions, TransferSide side,
                 remote::filesys::FileOperationCallback callback) override
    {
        dirs.append(MakeDir{path, flags, permissions, side, std::move(callback)});
    }
    void getEntryList(const EntryListParams& params, remote::filesys::FileListCallback callback) override
    {
        listings.append(Listing{params, std::move(callback)});
    }

    // Null when nothing was requested yet, and also when the newest task has been deleted; it does
    // not fall back to an earlier one.
    ScriptedProviderTask* lastTask() const { return transfers.isEmpty() ? nullptr : transfers.last().task.data(); }

    QList<Transfer> transfers;
    QList<MakeDir> dirs;
    QList<Listing> listings;
};

// A scripted file-system provider that also keeps the progress callbacks of
// uploads and downloads, so a test can send any report.
class ReportingFileSysProvider : public testsupport::ScriptedFileSysProvider
{
public:
    void upload(const remote::filesys::FileTransferRequest& request, remote::filesys::FileTransferCallback resultCb,
                remote::filesys::FileTransferCallback progressCb) override
    {
        // The base class gets its copy of the callback first. Moving it into uploadReports before
        // this call would pass on a moved-from callback.
        ScriptedFileSysProvider::upload(request, resultCb, progressCb);
        uploads.append(request);
        uploadReports = std::move(progressCb);
    }
    void download(const remote::filesys::FileTransferRequest& request,
                  remote::filesys::FileTransferCallback resultCb,
                  remote::filesys::FileTransferCallback progressCb) override
    {
        ScriptedFileSysProvider::download(request, resultCb, progressCb);
        downloads.append(request);
        downloadReports = std::move(progressCb);
    }

    QList<remote::filesys::FileTransferRequest> uploads;
    QList<remote::filesys::FileTransferRequest> downloads;
    // Each of these holds the callback of the latest request only. A second upload replaces the
    // first one's, while the request lists keep both.
    remote::filesys::FileTransferCallback uploadReports;
    remote::filesys::FileTransferCallback downloadReports;
};

// The relay address source: answers at once, or keeps the callbacks.
class ScriptedUrlGetter : public ServiceUrlGetter
{
public:
    explicit ScriptedUrlGetter(QString url, bool answerAtOnce = true)
        : m_url(std::move(url))
        , m_answerAtOnce(answerAtOnce)
    {
    }

    void getRelayUrl(const std::function<void(const QString&)>& callback) const override
    {
        // Counts requests in both modes. The method is const in the interface, hence the mutable
        // members.
        ++asked;
        // In the immediate mode the callback runs before getRelayUrl returns. Otherwise the test
        // calls the held ones itself with an address of its choice; they are not removed from the
        // list afterwards.
        if (m_answerAtOnce)
            callback(m_url);
        else
            held.append(callback);
    }

    // Affects later immediate answers only; held callbacks get whatever the test passes them.
    void setUrl(const QString& url) { m_url = url; }

    mutable int asked = 0;
    mutable QList<std::function<void(const QString&)>> held;

private:
    QString m_url;
    bool m_answerAtOnce;
};

// The signals of a provider task, by name, in order.
class ProviderTaskSignals : public QObject
{
public:
    explicit ProviderTaskSignals(TransferProviderTask* task)
    {
        // Every handler appends to names, and those with arguments also to a list of their own, so
        // the second sigPaused in names belongs to pausedWithProgress[1].
        connect(task, &TransferProviderTask::sigPreparing, this, [this] { names << "sigPreparing"; });
        connect(task, &TransferProviderTask::sigTransferring, this, [this] { names << "sigTransferring"; });
        connect(task, &TransferProviderTask::sigPaused, this, [this](bool withProgress) {
            names << "sigPaused";
            pausedWithProgress.append(withProgress);
        });
        connect(task, &TransferProviderTask::sigFinishing, this, [this] { names << "sigFinishing"; });
        connect(task, &TransferProviderTask::sigProgress, this, [this](qlonglong transferred, qlonglong total) {
            names << "sigProgress";
            progress.append({transferred, total});
        });
        connect(task, &TransferProviderTask::sigDestination, this, [this](const QString& path) {
            names << "sigDestination";
            destinations << path;
        });
        connect(task, &TransferProviderTask::sigError, this, [this](remote::base::Error error, TransferSide side) {
            names << "sigError";
            errors.append({error, side});
        });
        connect(task, &TransferProviderTask::sigCompleted, this, [this] { names << "sigCompleted"; });
    }

    // The names without sigProgress.
    QStringList milestones() const
    {
        // The number of progress reports can vary with timing, so order checks leave them out.
        // Works on a copy; names stays complete.
        QStringList kept = names;
        kept.removeAll(QStringLiteral("sigProgress"));
        return kept;
    }

    QStringList names;
    QList<bool> pausedWithProgress;
    QList<QPair<qlonglong, qlonglong>> progress;
    QStringList destinations;
    QList<QPair<remote::base::Error, TransferSide>> errors;
};

// The states a task went through.
class StateTrail : public QObject
{
public:
    explicit StateTrail(TransferTask* task)
    {
        // The signal's other two arguments are the previous states, so the new ones are read from
        // the task. A change to the same state adds a repeated entry, while a silent change, as
        // for a restart, adds none.
        connect(task, &TransferTask::sigStateChanged, this,
                [this](const TransferTask& changed, TransferState, TransferState) {
                    states.append(int(changed.state()));
                    logged.append(int(changed.loggedState()));
                });
    }

    QList<int> states;
    QList<int> logged;
};

// What the audit and log-collector loggers were given while it lives.
class LoggedRecords : public QObject
{
public:
    LoggedRecords()
    {
        // The loggers are process-wide singletons, so records of every task running meanwhile land
        // here, not just those of one.
        connect(&telemetry::audit::AuditLogger::instance(), &telemetry::internal::LogProvider::sendEvent, this,
                [this](telemetry::internal::LogProvider::_id, QJsonObject record) { audit.append(record); });
        connect(&telemetry::mirvak::MirvakLogger::instance(), &telemetry::internal::LogProvider::sendEvent, this,
                [this](telemetry::internal::LogProvider::_id, QJsonObject event) {
                    // Keeps only the inner object of the event; an event without it is recorded as
                    // an empty object, so the count still holds.
                    events.append(event.value(QStringLiteral("keyValue")).toObject());
                });
    }

    void clear()
    {
        audit.clear();
        events.clear();
    }

    QList<QJsonObject> audit;
    QList<QJsonObject> events;
};

// A file-transfer job with a device, for the records' identity.
class DeviceJob : public ConnectionJob
{
public:
    // The token is the same for every such job; only name and id tell two of them apart.
    DeviceJob(const QString& name, qint32 id) { setDevice(QStringLiteral("device-token"), name, id); }

    RemoteToolType tool() const override { return RemoteToolType::RemoteFile; }

protected:
    // The job exists for its identity, so these hooks do nothing and starting it opens no
    // connection.
    void doStart() override {}
    void doStop(remote::proto::SessionError) override {}
    void doRestart() override {}
};

} // namespace transfertest
