#include "viewer/window/FenViewerWindow.h"

#include "foundation/common/Version.h"

#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

FenViewerWindow::FenViewerWindow(QWidget* parent)
    : QWidget(parent)
{
    registerViewerConnectionType();
    qRegisterMetaType<remote::ipc::IPCCommands::ViewerTerminationReason>(
        "remote::ipc::IPCCommands::ViewerTerminationReason");
    auto* layout = new QVBoxLayout(this);
    mStateLabel = new QLabel(this);
    mStateLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(mStateLabel);
    resize(800, 600);
    updateTitle();
}

FenViewerWindow::~FenViewerWindow() = default;

void FenViewerWindow::setData(const LumovLink& link, const settings::XmppOptions& options)
{
    mLink = link;
    mXmppOptions = options;
    qDebug().noquote() << "FenViewerWindow: session link" << link.maskedText() << "valid:" << link.isValid();
}

void FenViewerWindow::setUserName(const QString& name)
{
    mUserName = name;
}

void FenViewerWindow::setHostPolicy(int policy)
{
    mHostPolicy = policy;
}

void FenViewerWindow::slotRemoteHostNameChanged(QString name)
{
    mRemoteHostName = name;
    updateTitle();
}

void FenViewerWindow::setConnectionState(FenViewer::ConnectionState state)
{
    if (state == mConnectionState)
        return;
    mConnectionState = state;
    if (state == FenViewer::Connected_P2P)
        emit signalConnectionTypeChanged(ViewerConnectionType::P2P);
    else if (state == FenViewer::Connected_Relay)
        emit signalConnectionTypeChanged(ViewerConnectionType::Relay);
    emit signalUpdateStatus();
}

void FenViewerWindow::slotCloseAll()
{
    mClosingAll = true;
    close();
}

void FenViewerWindow::updateTitle()
{
    const QString product = common::ver::PRODUCT_NAME;
    setWindowTitle(mRemoteHostName.isEmpty() ? product : mRemoteHostName + QStringLiteral(" - ") + product);
}

void FenViewerWindow::showEvent(QShowEvent* event)
{
    qInfo().noquote() << "FenViewerWindow shown";
    QWidget::showEvent(event);
}

void FenViewerWindow::closeEvent(QCloseEvent* event)
{
    if (!mAboutToCloseSent) {
        mAboutToCloseSent = true;
        emit signalAboutToClose(mClosingAll ? remote::ipc::IPCCommands::TERMINATION_SESSION_CLOSED
                                            : remote::ipc::IPCCommands::TERMINATION_WINDOW_CLOSED);
    }
    QWidget::closeEvent(event);
}
