/*
 * Deletes a list of paths in batches while a modal progress dialog is open. run() blocks in that
 * dialog's event loop; inside it doRun() sends one batch to the provider, and the batch's final
 * progress report schedules the next. An item that fails opens a question, whose answer goes back
 * to the provider. The run ends by closing the progress dialog with a result code, which run()
 * turns into a message, a cancellation or the finished signal. A non-empty m_token means that a
 * batch is still with the provider.
 */
#include "filemanager/deletion/MultipleEraseController.h"

#include "filemanager/deletion/MultipleItemsDeletionDlg.h"
#include "filemanager/dialogs/FileManagerConfirmDlg.h"
#include "foundation/common/Identifiers.h"
#include "remote/filesys/FileSysProvider.h"
#include "transfer/TransferErrorText.h"

#include <QJsonObject>
#include <QTimer>

using namespace remote::filesys;
using remote::base::OK;
using remote::base::RunnableTask;

namespace {

QJsonObject retryDecision()
{
    return {{EraseDecisionFields::ACTION, EraseDecisionFields::RETRY}};
}

// With remember true this is the Skip All answer, with false a skip of one item.
QJsonObject skipDecision(bool remember)
{
    return {{EraseDecisionFields::ACTION, EraseDecisionFields::SKIP}, {EraseDecisionFields::REMEMBER, remember}};
}

} // namespace

MultipleEraseController::MultipleEraseController(QStringList paths, FileSysProvider* provider)
    : m_paths(std::move(paths)), m_provider(provider)
{
}

MultipleEraseController::~MultipleEraseController()
{
    // The question is a child of the progress dialog, so it goes first. Both pointers clear on
    // deletion, which makes a second delete harmless.
    delete m_question.data();
    delete m_progress.data();
}

// ---- the run -------------------------------------------------------------

void MultipleEraseController::run()
{
    delete m_progress.data();
    m_progress = new MultipleItemsDeletionDlg();
    m_progress->setWindowModality(Qt::ApplicationModal);
    // Queued before exec() blocks; the timer fires inside the dialog's event loop, so doRun()
    // finds a dialog it can close.
    scheduleNextBatch();

    const int result = m_progress->exec();
    switch (result) {
    case Cancelled:
        // Empty when no batch is running or when the question's Cancel has already cancelled it;
        // then there is no report to wait for.
        if (!m_token.isEmpty()) {
            // The provider's final report of the cancelled batch ends the run.
            m_provider->eraseMultipleCancel(m_token);
            if (!m_cancelGrace) {
                m_cancelGrace = new QTimer(this);
                m_cancelGrace->setSingleShot(true);
                connect(m_cancelGrace, &QTimer::timeout, this, &MultipleEraseController::scheduleFinished);
            }
            // Ends the run if the final report does not arrive in time; a report that does arrive
            // stops the timer.
            m_cancelGrace->start(m_cancelGraceMs);
        } else {
            scheduleFinished();
        }
        break;
    case AllDone:
        scheduleFinished();
        break;
    case RequestFailed:
        showEndMessage(fileTransferErrorDescription(m_error.errorCode()));
        scheduleFinished();
        break;
    case SessionLost:
        showEndMessage(tr("Session disconnected, deletion aborted"));
        scheduleFinished();
        break;
    default:
        break;
    }
    delete m_question.data();
    delete m_progress.data();
}

void MultipleEraseController::disconnect()
{
    if (m_disconnected)
        return;
    m_disconnected = true;
    // With a question open, only the question is closed. Its SessionLost answer returns to
    // onBatchProgress(), which then closes the progress dialog, so the nested event loops end from
    // the inside out.
    if (m_question)
        m_question->done(SessionLost);
    else
        closeProgress(SessionLost);
}

void MultipleEraseController::doRun()
{
    if (m_disconnected)
        return;
    // The dialog is gone if the run was cancelled after this step had been scheduled.
    if (!m_progress) {
        scheduleFinished();
        return;
    }
    // Moves past the previous batch. With 25 paths, a last batch of 5 starting at 20 gives start
    // 25 and size 0, which ends the run as AllDone.
    m_batchStart += m_batchSize;
    m_batchSize = qMin(int(m_paths.size()) - m_batchStart, kBatchSize);
    if (m_batchSize <= 0) {
        m_batchSize = 0;
        closeProgress(AllDone);
        return;
    }
    m_token = common::createUniqueIdShort(false);
    const MultipleItemsEraseRequest request{m_token, m_paths.mid(m_batchStart, m_batchSize)};
    // The callbacks hold no ownership, so reports arriving after the controller is gone are
    // dropped. This needs a controller managed by a shared_ptr; otherwise the weak pointer is
    // empty from the start.
    const std::weak_ptr<MultipleEraseController> weak = weak_from_this();
    auto resultCb = common::makeCallback<MultipleItemsEraseResponseResult>(
        [weak](const MultipleItemsEraseResponseResult& result) {
            if (auto self = weak.lock())
                self->onBatchResult(result);
        });
    auto progressCb = common::makeCallback<MultipleItemsEraseResponseResult>(
        [weak](const MultipleItemsEraseResponseResult& progress) {
            if (auto self = weak.lock())
                self->onBatchProgress(progress);
        });
    m_provider->eraseMultiple(request, resultCb, progressCb);
}

// ---- the provider's reports ----------------------------------------------

void MultipleEraseController::onBatchResult(const MultipleItemsEraseResponseResult& result)
{
    // Success needs no action here, because the final progress report moves the run on.
    if (result.second.errorCode() == OK)
        return;
    m_error = result.second;
    closeProgress(RequestFailed);
}

void MultipleEraseController::onBatchProgress(const MultipleItemsEraseResponseResult& progress)
{
    if (m_disconnected)
        return;
    const MultipleItemsEraseResponse& report = progress.first;
    const auto& error = progress.second;
    const bool final = report.progressStage == RunnableTask::Completed || report.progressStage == RunnableTask::Failed;

    // The stage comes first: a final report that also carries an error ends
    // the run instead of asking about an item that is already behind it.
    if (final) {
        m_results.append(report.items);
        m_token.clear();
        if (m_cancelGrace)
            m_cancelGrace->stop();
        // Without a dialog the run was already cancelled, so an error is not shown. A completed
        // batch then still schedules doRun(), which sees the missing dialog and finishes.
        if (error.errorCode() != OK && m_progress) {
            m_error = error;
            closeProgress(RequestFailed);
        } else if (report.progressStage == RunnableTask::Completed) {
            scheduleNextBatch();
        } else {
            scheduleFinished();
        }
        return;
    }
    if (error.errorCode() == OK)
        return;
    if (report.current.path.isEmpty()) {
        // Nothing to ask about: a report the run cannot act on.
        m_error = error;
        closeProgress(RequestFailed);
        return;
    }

    // Copied because the question runs an event loop in which m_token may change; the answer has
    // to name the batch that asked.
    const QString token = m_token;
    switch (askAboutItem(report.current)) {
    case ConfirmDlg::ActionRetry:
        m_provider->eraseMultipleAdjust(token, retryDecision());
        break;
    case ConfirmDlg::ActionSkip:
        m_provider->eraseMultipleAdjust(token, skipDecision(false));
        break;
    case ConfirmDlg::ActionSkipAll:
        m_provider->eraseMultipleAdjust(token, skipDecision(true));
        break;
    case ConfirmDlg::ActionCancel:
        m_provider->eraseMultipleCancel(token);
        // Cleared before the dialog closes, so run() neither cancels the batch a second time nor
        // waits for its report.
        m_token.clear();
        closeProgress(Cancelled);
        break;
    case SessionLost:
        closeProgress(SessionLost);
        break;
    default:
        break;
    }
}

// ---- dialogs and steps ---------------------------------------------------

int MultipleEraseController::askAboutItem(const ItemEraseResult& item)
{
    delete m_question.data();
    m_question = new FileManagerConfirmDlg(tr("File Transfer"), m_progress);
    m_question->setHeader(tr("Failed to delete"), ConfirmDlg::styleError);
    m_question->setDescription(fileTransferErrorDescription(item.error.errorCode()));
    m_question->setPath(item.path, true, FileManagerConfirmDlg::pathFrameOrder);
    m_question->setButtons(ConfirmDlg::buttonsRetrySkipSkipallCancel);
    m_question->finalizeDialogCreation();
    // Refers to the dialog opened by this call even if m_question changes during exec(), and
    // becomes null if the dialog is deleted meanwhile.
    QPointer<FileManagerConfirmDlg> question = m_question;
    const int answer = question->exec();
    delete question.data();
    return answer;
}

void MultipleEraseController::showEndMessage(const QString& text)
{
    FileManagerConfirmDlg dialog(tr("File Transfer"));
    dialog.setHeader(tr("Failed to delete"), ConfirmDlg::styleError);
    dialog.setDescription(text);
    dialog.setButtons(ConfirmDlg::buttonsOk);
    dialog.finalizeDialogCreation();
    dialog.exec();
}

void MultipleEraseController::closeProgress(int result)
{
    // Makes exec() in run() return this result; does nothing once the dialog is gone.
    if (m_progress)
        m_progress->done(result);
}

void MultipleEraseController::scheduleNextBatch()
{
    // Goes through the event loop, so the next batch starts after the provider's callback has
    // returned rather than inside it.
    QTimer::singleShot(0, this, [this] { doRun(); });
}

void MultipleEraseController::scheduleFinished()
{
    // Several paths can end one run, such as a cancel and the final report that follows it; the
    // flag lets a single sigFinished through.
    if (m_finishScheduled)
        return;
    m_finishScheduled = true;
    QTimer::singleShot(0, this, [this] { emit sigFinished(); });
}
