#pragma once

#include "remote/base/Error.h"
#include "remote/filesys/FileSysResults.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace remote::filesys {
class FileSysProvider;
}
class FileManagerConfirmDlg;
class MultipleItemsDeletionDlg;
class QTimer;

// Deletes a panel's selected items through its provider in batches of at
// most 100 paths, one batch after another, under a modal busy dialog; asks
// Retry, Skip, Skip All or Cancel for every item that fails, and ends with
// sigFinished, always from a zero-delay single shot. One controller runs
// once; create it shared: the provider's callbacks hold weak references,
// and a report that arrives after the owner dropped it has no effect. The
// provider must outlive the run. GUI thread only.
class MultipleEraseController : public QObject, public std::enable_shared_from_this<MultipleEraseController>
{
    Q_OBJECT
public:
    static constexpr int kBatchSize = 100;
    // A cancelled run whose provider never sends the final report ends after
    // this long anyway, so the panel is not left blocked.
    static constexpr int kCancelGraceMs = 30000;

    // Results of the progress dialog.
    enum RunResult : int { Cancelled = 0, AllDone = 123, RequestFailed = 124, SessionLost = 125 };

    MultipleEraseController(QStringList paths, remote::filesys::FileSysProvider* provider);
    ~MultipleEraseController() override;

    // Runs the whole deletion; returns when the busy dialog has closed.
    void run();
    // The session went down: ends the run with the disconnected message;
    // nothing more is sent to the provider.
    void disconnect();
    // The top-level results of every batch that ended.
    QList<remote::filesys::ItemEraseResult> topLevelItemDeletionResults() const { return m_results; }
    // The run ended because its session went down.
    bool sessionLost() const { return m_disconnected; }

    void setCancelGraceMs(int ms) { m_cancelGraceMs = ms; }

signals:
    void sigFinished();

private:
    void doRun();
    void onBatchResult(const remote::filesys::MultipleItemsEraseResponseResult& result);
    void onBatchProgress(const remote::filesys::MultipleItemsEraseResponseResult& progress);
    int askAboutItem(const remote::filesys::ItemEraseResult& item);
    void showEndMessage(const QString& text);
    void closeProgress(int result);
    void scheduleFinished();
    void scheduleNextBatch();

    QStringList m_paths;
    QList<remote::filesys::ItemEraseResult> m_results;
    remote::filesys::FileSysProvider* m_provider;
    QString m_token;
    int m_batchStart = 0;
    int m_batchSize = 0;
    QPointer<FileManagerConfirmDlg> m_question;
    QPointer<MultipleItemsDeletionDlg> m_progress;
    remote::base::Error m_error;
    bool m_disconnected = false;
    bool m_finishScheduled = false;
    int m_cancelGraceMs = kCancelGraceMs;
    QTimer* m_cancelGrace = nullptr;
};
