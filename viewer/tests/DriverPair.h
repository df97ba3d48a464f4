/*
 * Lets a test run an rtc exchange between two drivers without a server. Each driver's
 * sendRtcMessage ends in carry(), which passes the stanza through XML, notes its command in
 * commandsSeen, and then posts a request to the other driver or matches an answer against the ids
 * that driver still waits for. The connections name the pair as context, so carry() runs on the
 * pair's thread, which needs a running event loop when the drivers emit from another one.
 */
#pragma once

// A viewer-role and an agent-role driver in one process, each over its own
// copy of the real WebRTC plug-in, with the rtc stanzas between them written
// to XML and read back as the XMPP stream would carry them. Answers to a
// side's own requests go through its handleRtcAnswer first, as the rtc
// extension does.

#include "viewer/xmpp/RtcIq.h"
#include "viewer/tests/PluginCopies.h"
#include "viewer/webrtc/WebRtcHelper.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QSet>
#include <QXmlStreamWriter>

#include <memory>

namespace testwebrtc {

inline const QString VIEWER_SIDE_JID = QStringLiteral("viewer-7@kv.test/vistrel");
inline const QString AGENT_SIDE_JID = QStringLiteral("agent@kv.test/device");
inline const QString VIEWER_LABEL = QStringLiteral("viewer-7");

inline RtcIq throughXml(const RtcIq& iq)
{
    QByteArray xml;
    QBuffer buffer(&xml);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    iq.toXml(&writer);
    QDomDocument doc;
    // The true turns on namespace processing; without it namespaceURI(), which RtcIq::isRtcIq()
    // tests, stays empty on the parsed elements.
    doc.setContent(xml, true);
    RtcIq read;
    read.parse(doc.documentElement());
    return read;
}

class DriverPair : public QObject
{
public:
    explicit DriverPair(ProtocolVersion version)
    {
        // The current directory belongs to the whole process, so it is saved here, pointed at each
        // side's folder while that driver is made and started, and then put back.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(viewerFolder.path());
        viewer = std::make_unique<WebRtcHelper>();
        viewer->start();
        QDir::setCurrent(agentFolder.path());
        agent = std::make_unique<WebRtcHelper>();
        agent->start();
        QDir::setCurrent(previous);

        viewer->setUser(VIEWER_SIDE_JID);
        viewer->setUserName(QStringLiteral("portal.user"));
        viewer->setPeer(AGENT_SIDE_JID);
        viewer->setProtocolVersion(version);
        agent->setUser(AGENT_SIDE_JID);
        agent->setChannelMode(2);
        agent->setStarPause(0);
        agent->setPeer(VIEWER_SIDE_JID);
        agent->setProtocolVersion(version);
        connect(viewer.get(), &WebRtcHelper::sendRtcMessage, this,
                [this](RtcIq iq) { carry(iq, viewerPending, *agent, agentPending); });
        connect(agent.get(), &WebRtcHelper::sendRtcMessage, this,
                [this](RtcIq iq) { carry(iq, agentPending, *viewer, viewerPending); });
    }

    ~DriverPair() override
    {
        // Disconnecting first keeps stanzas sent while the drivers stop from reaching carry().
        disconnect(viewer.get(), nullptr, this, nullptr);
        disconnect(agent.get(), nullptr, this, nullptr);
        viewer->stop();
        agent->stop();
    }

    QStringList commandsSeen;
    std::unique_ptr<WebRtcHelper> viewer;
    std::unique_ptr<WebRtcHelper> agent;

private:
    // A viewer request with id "a" enters viewerPending and is posted to the agent. The agent's
    // Result "a" comes back with viewerPending as receiverPending, is removed from it and goes to
    // the viewer.
    void carry(const RtcIq& sent, QSet<QString>& senderPending, WebRtcHelper& receiver, QSet<QString>& receiverPending)
    {
        const RtcIq iq = throughXml(sent);
        commandsSeen << iq.command();
        const bool answer = iq.type() == QXmppIq::Result || iq.type() == QXmppIq::Error;
        if (!answer) {
            senderPending.insert(iq.id());
            QMetaObject::invokeMethod(&receiver, "onRtcMessage", Qt::QueuedConnection, Q_ARG(RtcIq, iq));
            return;
        }
        // remove() is false for an id the receiver never sent and for a second answer to the same
        // id, so both are dropped.
        if (!receiverPending.remove(iq.id()))
            return;
        // This is a direct call on the pair's thread; an answer the driver declines is queued to
        // it like a request.
        if (receiver.handleRtcAnswer(iq.id(), iq))
            return;
        QMetaObject::invokeMethod(&receiver, "onRtcMessage", Qt::QueuedConnection, Q_ARG(RtcIq, iq));
    }

    PluginFolder viewerFolder;
    PluginFolder agentFolder;
    QSet<QString> viewerPending;
    QSet<QString> agentPending;
};

} // namespace testwebrtc
