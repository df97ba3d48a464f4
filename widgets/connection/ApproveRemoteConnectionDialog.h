#pragma once

#include "widgets/base/BaseDialog.h"
#include "widgets/connection/IApproveRemoteConnectionDialog.h"

#include <QTimer>

#include <memory>

namespace Ui {
class ApproveRemoteConnectionDialog;
}

// A small always-on-top question: may this remote user connect? Allow and
// Deny, and a countdown on the default button after which the default
// decision is reported once. The user name and the message are plain text.
// GUI thread only.
class ApproveRemoteConnectionDialog : public BaseDialog, public virtual IApproveRemoteConnectionDialog
{
    Q_OBJECT

public:
    explicit ApproveRemoteConnectionDialog(QWidget* parent = nullptr);
    ~ApproveRemoteConnectionDialog() override;

    qint64 countDown() const override { return mCountDown; }
    void setCountDown(qint64 seconds) override { mCountDown = seconds; }
    QString username() const override { return mUsername; }
    void setUsername(const QString& name) override;
    void setPolicyMode(ePolicyModes mode) override;
    ePolicyModes policyMode() const override { return mPolicyMode; }
    // A text whose "%1" takes the user name; set the user name first.
    void setMessage(const QString& text) override;
    QString message() const override { return mMessage; }
    void setJid(const QString& jid) override { mJid = jid; }
    QString jid() const override { return mJid; }
    void setToken(const QString& token) override { mToken = token; }
    QString token() const override { return mToken; }
    void setSid(const QString& sid) override { mSid = sid; }
    QString sid() const override { return mSid; }

    void show() override;
    void hide() override;
    // Reports a denial before the window closes.
    void done(int result) override;
    void doSetupView() override;

signals:
    void dialogEvent(IApproveRemoteConnectionDialog* pSender, IApproveRemoteConnectionDialog::TEvent eventType);

private slots:
    void slCountdownTimerTick();
    void on_allowButton_clicked();
    void on_cancelButton_clicked();

private:
    void printCountdown();
    QWidget* defaultButton() const;

    std::unique_ptr<Ui::ApproveRemoteConnectionDialog> ui;
    ePolicyModes mPolicyMode = eDenyByDefault;
    QString mUsername;
    qint64 mCountDown = 0;
    QTimer* mCountdownTimer;
    QString mMessage;
    QString mJid;
    QString mToken;
    QString mSid;
};
