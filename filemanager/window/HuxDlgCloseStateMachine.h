#pragma once

#include "transfer/controller/TransferManagerController.h"
#include "widgets/confirm/ConfirmDlg.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class TransferPaneHost;

// Decides whether the file manager window may close while transfers are
// listed, and closes it itself once the transfers the user chose to wait
// for are done (after a final question that answers itself Ok in 30 s).
// A transfer manager or controller that is gone never blocks closing.
// Child of the window's controller, which is also the host that tells the
// connection state. GUI thread only.
class HuxDlgCloseStateMachine : public QObject
{
    Q_OBJECT
public:
    enum State : int { Idle = 0, Scheduled = 1, Confirmed = 2, CloseNow = 3 };

    static const ConfirmDlg::Buttons closeAfterTransfersCompleted;
    static constexpr int kFinalQuestionSeconds = 30;

    // `controller` is the parent; `host` is the same object seen as the
    // pane's host (its connection state).
    HuxDlgCloseStateMachine(TransferManagerController* transferManager, QObject* controller,
                            const TransferPaneHost* host);

    // Every close attempt of the window: true lets it close now.
    bool requestForClose();
    State state() const { return m_state; }

signals:
    void sigForceClose();

public slots:
    // The session is being suspended: a scheduled close is dropped.
    void terminateSheduledClose();

protected slots:
    void doCloseAfterTransfersCompleted();

private:
    void handleFirstCloseRequest();
    void handleSecondCloseRequest();
    bool pointersGone() const { return !m_transferManager || !m_controller; }
    int askCloseSession(const ConfirmDlg::Buttons& buttons);
    void waitForTransfers();

    QPointer<TransferManagerController> m_transferManager;
    QPointer<QObject> m_controller;
    const TransferPaneHost* m_host;
    State m_state = Idle;
    QMetaObject::Connection m_scheduledClose;
};
