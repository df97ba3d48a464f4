#pragma once

#include "remote/signaling/XmppRemoteInterface.h"

#include <QString>

namespace remote::signaling {

// Viewer-channel events by JID from the XMPP layer, and the outcome back:
// approved or rejected by token, shut down by JID.
class XmppLumovInterface : public XmppInterfaceBase
{
    Q_OBJECT

public:
    using XmppInterfaceBase::XmppInterfaceBase;

signals:
    void sigLumovSessionApproved(QString token);
    void sigLumovSessionRejected(QString token, QString reason);
    void sigLumovSessionShutdown(QString jid);

public slots:
    virtual void onLumovSessionStarted(QString jid, QString token, QString user, QString host) = 0;
    virtual void onLumovSessionStopped(QString jid) = 0;
    virtual void onLumovUserReceived(QString jid, QString user, QString host) = 0;
    virtual void onLumovChannelConnected(QString jid, QString data) = 0;
    virtual void onLumovChannelDisconnected(QString jid, QString data) = 0;
};

} // namespace remote::signaling
