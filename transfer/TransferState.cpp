/*
 * Gives each transfer state its translated text, and registers three types by name with Qt's
 * meta-type system, as arguments of queued signals need. The two functions do not depend on each
 * other.
 */
#include "transfer/TransferState.h"

#include "remote/base/Error.h"

#include <QCoreApplication>

QString transferStateText(TransferState state)
{
    // There is no default label, so a compiler that checks enum switches can point out a state
    // added without a text.
    switch (state) {
    case TransferState::Pending:
        return QCoreApplication::translate("QueuedTabModel", "Pending");
    case TransferState::Preparing:
        return QCoreApplication::translate("QueuedTabModel", "Preparing");
    case TransferState::InProgress:
        return QCoreApplication::translate("QueuedTabModel", "In progress");
    case TransferState::Pausing:
        return QCoreApplication::translate("QueuedTabModel", "Pausing");
    case TransferState::Paused:
        return QCoreApplication::translate("QueuedTabModel", "Paused");
    case TransferState::Resuming:
    case TransferState::ResumingQueued:
        return QCoreApplication::translate("QueuedTabModel", "Resuming");
    case TransferState::Conflict:
        return QCoreApplication::translate("QueuedTabModel", "Conflict");
    case TransferState::Finishing:
        return QCoreApplication::translate("QueuedTabModel", "Finishing");
    case TransferState::Completed:
        return QCoreApplication::translate("QueuedTabModel", "Completed");
    case TransferState::Canceled:
        return QCoreApplication::translate("QueuedTabModel", "Canceled");
    case TransferState::Error:
        return QCoreApplication::translate("QueuedTabModel", "Error");
    }
    // Reached only by a number cast to the type, such as 12, one past Error.
    return QCoreApplication::translate("QueuedTabModel", "Unknown");
}

void registerTransferMetaTypes()
{
    // A local static is initialised once, even with several threads calling, so later calls
    // register nothing again.
    static const bool registered = [] {
        qRegisterMetaType<TransferState>("TransferState");
        qRegisterMetaType<TransferSide>("TransferSide");
        qRegisterMetaType<remote::base::Error>("remote::base::Error");
        return true;
    }();
    Q_UNUSED(registered);
}
