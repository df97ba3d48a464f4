/*
 * Asks the question, counts down on the default button and reports the answer through dialogEvent.
 * The constructor stores the form's texts as templates, the setters fill them in, and show()
 * starts the one-second timer. Each tick lowers mCountDown until printCountdown finds it below 1
 * and reports the default decision. The click and timeout handlers only report and leave the
 * window to the owner. Set the count, policy and user name before show().
 */
#include "widgets/connection/ApproveRemoteConnectionDialog.h"

#include "foundation/common/Version.h"
#include "widgets/connection/OrigText.h"

#include "ui_ApproveRemoteConnectionDialog.h"

namespace {
const QString kTitleSeparator = QStringLiteral(" - ");
}

ApproveRemoteConnectionDialog::ApproveRemoteConnectionDialog(QWidget* parent)
    : BaseDialog(parent)
    , ui(std::make_unique<Ui::ApproveRemoteConnectionDialog>())
    , mCountdownTimer(new QTimer(this))
{
    ui->setupUi(this);
    ui->productNameLabel->setText(common::ver::PRODUCT_NAME);
    mMessage = ui->messageTextEdit->toHtml();
    // setMessage fills this stored HTML afresh; filling the shown text instead would leave no "%1"
    // for a second call.
    ui->messageTextEdit->setProperty(P_ORIG_TEXT, mMessage);
    ui->allowButton->setProperty(P_ORIG_TEXT, ui->allowButton->text());
    ui->cancelButton->setProperty(P_ORIG_TEXT, ui->cancelButton->text());
    mCountdownTimer->setInterval(1000);
    connect(mCountdownTimer, &QTimer::timeout, this, &ApproveRemoteConnectionDialog::slCountdownTimerTick);
    ApproveRemoteConnectionDialog::doSetupView();
}

ApproveRemoteConnectionDialog::~ApproveRemoteConnectionDialog() = default;

void ApproveRemoteConnectionDialog::doSetupView()
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Remote Control"));
}

void ApproveRemoteConnectionDialog::setUsername(const QString& name)
{
    mUsername = name;
    // The last part is the fixed title, so a new name replaces the old one: "Ann - Remote Control"
    // becomes "Bob - Remote Control", even if the old name held the separator.
    const QString product = windowTitle().split(kTitleSeparator).constLast();
    setWindowTitle(name + kTitleSeparator + product);
}

void ApproveRemoteConnectionDialog::setPolicyMode(ePolicyModes mode)
{
    mPolicyMode = mode;
    ui->allowButton->setDefault(mode == eAllowByDefault);
    ui->cancelButton->setDefault(mode != eAllowByDefault);
}

void ApproveRemoteConnectionDialog::setMessage(const QString& text)
{
    mMessage = text;
    // The name comes from the remote side: it is shown as typed, never as markup.
    const QString filled = text.toHtmlEscaped().arg(mUsername.toHtmlEscaped());
    ui->messageTextEdit->setHtml(ui->messageTextEdit->property(P_ORIG_TEXT).toString().arg(filled));
}

void ApproveRemoteConnectionDialog::show()
{
    BaseDialog::show();
    // A count below 1 reports the default decision right here and the timer stays off. From 2, the
    // button shows (2), then (1), and the second tick reports.
    printCountdown();
    if (mCountDown >= 1)
        mCountdownTimer->start();
}

void ApproveRemoteConnectionDialog::hide()
{
    mCountdownTimer->stop();
    BaseDialog::hide();
}

void ApproveRemoteConnectionDialog::done(int result)
{
    mCountdownTimer->stop();
    // Sent whatever the result value is; hide() here emits nothing.
    emit dialogEvent(this, eDenied);
    BaseDialog::done(result);
}

void ApproveRemoteConnectionDialog::slCountdownTimerTick()
{
    --mCountDown;
    printCountdown();
}

void ApproveRemoteConnectionDialog::on_allowButton_clicked()
{
    mCountdownTimer->stop();
    emit dialogEvent(this, eAllowed);
}

void ApproveRemoteConnectionDialog::on_cancelButton_clicked()
{
    mCountdownTimer->stop();
    emit dialogEvent(this, eDenied);
}

QWidget* ApproveRemoteConnectionDialog::defaultButton() const
{
    return mPolicyMode == eAllowByDefault ? static_cast<QWidget*>(ui->allowButton) : ui->cancelButton;
}

void ApproveRemoteConnectionDialog::printCountdown()
{
    if (mCountDown < 1) {
        // Stopped before the signal, so that no further tick can report the timeout again.
        mCountdownTimer->stop();
        emit dialogEvent(this, mPolicyMode == eAllowByDefault ? eTimedOutAllowed : eTimedOutDenied);
        return;
    }
    QWidget* button = defaultButton();
    button->setProperty("text", QStringLiteral("%1 (%2)")
                                    .arg(button->property(P_ORIG_TEXT).toString())
                                    .arg(mCountDown));
}
