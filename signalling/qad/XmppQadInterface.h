#pragma once

#include "remote/signaling/XmppRemoteInterface.h"
#include "signalling/stanzas/QadCommandIq.h"
#include "signalling/stanzas/QadResponseIq.h"

#include <QString>

namespace remote::signaling {

// What a brokered-takeover manager sends and receives over signalling; its
// owner connects these to a signalling client.
class XmppQadInterface : public XmppInterfaceBase
{
    Q_OBJECT

public:
    using XmppInterfaceBase::XmppInterfaceBase;

signals:
    void sigSendQadCommand(QadCommandIq iq);
    void sigSendQadResponse(QadResponseIq iq);
    // Offer a local file to a JID; description carries the task id.
    void sigStartQadFileTransferJob(QString jid, QString filePath, QString description);

public slots:
    virtual void onQadCommandReceived(QadCommandIq iq) = 0;
    virtual void onQadResponseReceived(QadCommandIq iq) = 0;
    virtual void onQadFileTransferJobFinished(QString jid, QString filePath, QString description, bool status) = 0;
};

} // namespace remote::signaling
