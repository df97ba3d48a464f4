#pragma once

#include "remote/base/Error.h"
#include "transfer/TransferState.h"

#include <QObject>
#include <QString>

// The bytes of one file on their way: made and started by a
// TransferManagerProvider, driven by its FileTransferTask. GUI thread only.
class TransferProviderTask : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void abort() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Stops both sides without waiting for a report (the session is
    // suspended); resume() later asks the receiving side where it stands.
    virtual void forceSuspend() = 0;

signals:
    void sigPreparing();
    void sigTransferring();
    // `pausedWithProgress` false: nothing was kept, the transfer starts over.
    void sigPaused(bool pausedWithProgress);
    void sigFinishing();
    void sigProgress(qlonglong transferred, qlonglong total);
    // Where the receiving side writes the file.
    void sigDestination(QString path);
    void sigError(remote::base::Error error, TransferSide errorSide);
    void sigCompleted();
};
