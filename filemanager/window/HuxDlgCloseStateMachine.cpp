/*
 * Answers the window's close attempts from a small state kept between them. requestForClose picks
 * the first or second handler by that state, and only CloseNow lets the window go. If the user
 * prefers to wait, the state becomes Scheduled and the transfer manager's signal leads to a final
 * question. An Ok there sets Confirmed and emits sigForceClose, so the close attempt that follows
 * passes without another question.
 */
#include "filemanager/window/HuxDlgCloseStateMachine.h"

#include "transfer/controller/TransferManagerController.h"
#include "transfer/controller/TransferPaneHost.h"

#include <QTimer>

// The second label is only marked for translation here, since a static is built before a
// translator can be installed. ActionSecondary is the answer handleFirstCloseRequest takes as a
// wish to wait.
const ConfirmDlg::Buttons HuxDlgCloseStateMachine::closeAfterTransfersCompleted{
    {{{ConfirmDlg::ActionPrimary, QStringLiteral("Ok")},
      {ConfirmDlg::ActionSecondary,
       QString::fromLatin1(QT_TRANSLATE_NOOP("ConfirmDlg", "Close after transfers completed"))},
      {ConfirmDlg::ActionCancel, QStringLiteral("Cancel")},
      {ConfirmDlg::ActionNone, QString()}}},
    ConfirmDlg::ActionCancel};

// The host is a plain pointer, unlike the two guarded ones, so it has to live as long as this
// object.
HuxDlgCloseStateMachine::HuxDlgCloseStateMachine(TransferManagerController* transferManager, QObject* controller,
                                                 const TransferPaneHost* host)
    : QObject(controller), m_transferManager(transferManager), m_controller(controller), m_host(host)
{
}

// Confirmed is used up by one call: it turns into CloseNow, then Idle, and the call returns true.
// A refused request returns false and keeps the state its handler left, Scheduled for example.
bool HuxDlgCloseStateMachine::requestForClose()
{
    if (m_state == Confirmed)
        m_state = CloseNow;
    else if (m_state == Scheduled)
        handleSecondCloseRequest();
    else
        handleFirstCloseRequest();
    if (m_state != CloseNow)
        return false;
    // Reset before the signal, so a slot that asks for a close again starts from Idle and not from
    // a stale CloseNow.
    m_state = Idle;
    emit sigForceClose();
    return true;
}

// Disconnecting stops the wait, and Idle makes doCloseAfterTransfersCompleted return early if it
// is still reached.
void HuxDlgCloseStateMachine::terminateSheduledClose()
{
    m_state = Idle;
    QObject::disconnect(m_scheduledClose);
}

// Blocks in a nested event loop, so the transfer manager may be gone when it returns. Callers test
// pointersGone again before they use it.
int HuxDlgCloseStateMachine::askCloseSession(const ConfirmDlg::Buttons& buttons)
{
    ConfirmDlg question(tr("File Transfer"));
    question.setHeader(tr("Close Session"), ConfirmDlg::styleWarning);
    question.setDescription(
        tr("Are you sure you want to close this File Transfer session? All file transfers will be aborted."));
    question.setButtons(buttons);
    question.finalizeDialogCreation();
    return question.exec();
}

void HuxDlgCloseStateMachine::waitForTransfers()
{
    // The old connection is dropped before a new one is made, so one finish signal cannot ask the
    // final question twice. With nothing ongoing there may be no signal to come, so the question
    // is asked at once.
    if (m_transferManager->hasOngoingTransfers()) {
        QObject::disconnect(m_scheduledClose);
        m_scheduledClose = connect(m_transferManager.data(), &TransferManagerController::sigNoMoreActiveItemsLeft,
                                   this, &HuxDlgCloseStateMachine::doCloseAfterTransfersCompleted,
                                   Qt::DirectConnection);
    } else {
        doCloseAfterTransfersCompleted();
    }
}

void HuxDlgCloseStateMachine::handleFirstCloseRequest()
{
    if (pointersGone() || !m_transferManager->hasQueuedTransfers()) {
        m_state = CloseNow;
        return;
    }
    m_state = Idle;
    // Waiting is offered only on a live connection. With no host or in another state the user gets
    // just Ok and Cancel.
    const bool connected = m_host && m_host->currentState() == TransferPaneHost::Connected;
    const int answer = askCloseSession(connected ? closeAfterTransfersCompleted : ConfirmDlg::buttonsOkCancel);
    if (answer == ConfirmDlg::ActionPrimary) {
        m_state = CloseNow;
    } else if (answer == ConfirmDlg::ActionSecondary && !pointersGone()) {
        ConfirmDlg info(tr("File Transfer"));
        info.setHeader(QString(), ConfirmDlg::styleInfo);
        info.setDescription(tr("Window will be closed after on going transfers are completed"));
        info.setButtons(ConfirmDlg::buttonsOk);
        info.finalizeDialogCreation();
        info.exec();
        if (pointersGone())
            return;
        // Has to precede waitForTransfers, which may run the final question right away, and that
        // question is skipped unless the state is Scheduled.
        m_state = Scheduled;
        waitForTransfers();
    }
}

void HuxDlgCloseStateMachine::handleSecondCloseRequest()
{
    // Stops the finish signal from opening the final question on top of the one asked below.
    QObject::disconnect(m_scheduledClose);
    // Nothing left to wait for: the close the user already asked for is
    // granted.
    if (pointersGone() || !m_transferManager->hasQueuedTransfers()) {
        m_state = CloseNow;
        return;
    }
    const int answer = askCloseSession(ConfirmDlg::buttonsOkCancel);
    if (answer == ConfirmDlg::ActionPrimary) {
        m_state = CloseNow;
        return;
    }
    if (pointersGone())
        return;
    // The user keeps waiting and the state is still Scheduled. If the transfers ended while the
    // question was open, the final one follows immediately.
    waitForTransfers();
}

void HuxDlgCloseStateMachine::doCloseAfterTransfersCompleted()
{
    // Makes the signal one-shot, so a repeat during the exec loop below cannot stack a second
    // question.
    QObject::disconnect(m_scheduledClose);
    if (pointersGone() || m_state != Scheduled || m_transferManager->hasOngoingTransfers())
        return;
    const int failed = m_transferManager->getFailedTransfers();
    const int paused = m_transferManager->getPausedTransfers();

    ConfirmDlg question(tr("File Transfer"));
    if (failed > 0 && paused > 0) {
        question.setHeader(tr("There are failed and paused transfers"), ConfirmDlg::styleWarning);
        // The paused count fills %1 and the failed count %2: with 2 paused and 1 failed the text
        // names 2 as paused and 1 as failed.
        question.setDescription(tr("%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you "
                                   "sure that you want to terminate the File Transfer Session?")
                                    .arg(paused)
                                    .arg(failed));
    } else if (failed > 0) {
        question.setHeader(tr("There are failed transfers"), ConfirmDlg::styleWarning);
        question.setDescription(tr("%1 of your transfer(s) is/are failed. Are you sure that you want to terminate "
                                   "the File Transfer Session?")
                                    .arg(failed));
    } else if (paused > 0) {
        question.setHeader(tr("There are paused transfers"), ConfirmDlg::styleWarning);
        question.setDescription(tr("%1 of your transfer(s) is/are paused. Are you sure that you want to terminate "
                                   "the File Transfer Session?")
                                    .arg(paused));
    } else {
        question.setHeader(tr("Close Session"), ConfirmDlg::styleInfo);
        question.setDescription(tr("Are you sure that you want to terminate the File Transfer Session?"));
    }
    question.setDownCounter(kFinalQuestionSeconds, ConfirmDlg::ActionPrimary, ConfirmDlg::downCounterOrder);
    question.setButtons(ConfirmDlg::buttonsOkCancel);
    question.finalizeDialogCreation();
    if (question.exec() == ConfirmDlg::ActionPrimary) {
        m_state = Confirmed;
        // Deferred to the event loop because this slot may be running directly inside the transfer
        // manager's signal or inside requestForClose. With this as context, the call is dropped if
        // the object dies first.
        QTimer::singleShot(0, this, [this] { emit sigForceClose(); });
    } else {
        m_state = Idle;
    }
}
