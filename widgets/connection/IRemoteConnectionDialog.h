#pragma once

#include "widgets/base/IBaseDialog.h"

#include <QString>

// The status window of running remote sessions, as its owner drives it: a
// takeover panel and a remote-tool panel with the log of the tools' actions.
// It ends nothing itself: its owner acts on dialogEvent.
class IRemoteConnectionDialog : public virtual IBaseDialog
{
public:
    // Codes of the dialog's dialogEvent signal.
    enum TEvent {
        eEndTakeover = 0, // End session on the takeover panel
        eRemoteToolsEnded = 1, // the remote-tool display ended while it was counting
        eRemoteToolsClosed = 2, // Close on the remote-tool panel
    };

    virtual void startTakeoverPopup(const QString& username, bool showEndButton, const QString& sid) = 0;
    virtual void stopTakeoverPopup() = 0;
    virtual bool takeoverPopupAlive() const = 0;
    virtual void startRemoteToolPopup(const QString& username, bool flag, const QString& sid) = 0;
    virtual void stopRemoteToolPopup(const QString& text) = 0;
    virtual bool remoteToolsPopupAlive() const = 0;
    // time: milliseconds since the epoch; the last argument is not used.
    virtual void addLog(qint64 time, const QString& provider, const QString& command, const QString& text,
                        const QString& unused) = 0;
    virtual QString remoteToolsUsername(const QString& unused) const = 0;
};
