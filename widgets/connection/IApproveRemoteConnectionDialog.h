#pragma once

#include "widgets/base/IBaseDialog.h"

#include <QString>

// The dialog that asks the local user whether a remote party may connect, as
// its owner drives it. It decides nothing: its owner acts on dialogEvent.
class IApproveRemoteConnectionDialog : public virtual IBaseDialog
{
public:
    // Which decision the countdown reports when it runs out.
    enum ePolicyModes : int {
        eAllowByDefault = 0,
        eDenyByDefault = 1, // and every other value
    };

    // Codes of the dialog's dialogEvent signal.
    enum TEvent {
        eDenied = 0, // Deny clicked, or closed through done
        eAllowed = 1,
        eTimedOutDenied = 2,
        eTimedOutAllowed = 3,
    };

    virtual qint64 countDown() const = 0;
    virtual void setCountDown(qint64 seconds) = 0;
    virtual QString username() const = 0;
    virtual void setUsername(const QString& name) = 0;
    virtual void setPolicyMode(ePolicyModes mode) = 0;
    virtual ePolicyModes policyMode() const = 0;
    virtual void setMessage(const QString& text) = 0;
    virtual QString message() const = 0;
    virtual void setJid(const QString& jid) = 0;
    virtual QString jid() const = 0;
    virtual void setToken(const QString& token) = 0;
    virtual QString token() const = 0;
    virtual void setSid(const QString& sid) = 0;
    virtual QString sid() const = 0;
};
