#pragma once

#include "remote/signaling/XmppIqRequest.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

namespace remote::signaling {

// Base of the objects that consume one kind of signalling traffic; it keeps
// the connections made for it so they can be undone together.
class XmppInterfaceBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Undoes every connection made for this interface.
    void disconnectSignaller();

protected:
    QList<QMetaObject::Connection> m_connections;
};

// Receives the remote requests and replies of one XMPP client and sends
// through it.
class XmppRemoteInterface : public XmppInterfaceBase
{
    Q_OBJECT

public:
    using XmppInterfaceBase::XmppInterfaceBase;

    // Queued connections both ways between the extension and this interface.
    template <typename Extension>
    void registerSignaller(Extension* extension)
    {
        m_connections.append(connect(extension, &Extension::incomingRequest, this,
                                     &XmppRemoteInterface::onIncomingRequest, Qt::QueuedConnection));
        m_connections.append(connect(extension, &Extension::incomingReply, this,
                                     &XmppRemoteInterface::onIncomingReply, Qt::QueuedConnection));
        m_connections.append(connect(this, &XmppRemoteInterface::outgoingRequest, extension,
                                     &Extension::onOutgoingRequest, Qt::QueuedConnection));
    }

signals:
    void outgoingRequest(remote::signaling::IqRequest::_ptr request);

public slots:
    virtual void onIncomingRequest(remote::signaling::IqRequest::_ptr request) = 0;
    virtual void onIncomingReply(remote::signaling::IqRequest::_ptr reply) = 0;
};

} // namespace remote::signaling
