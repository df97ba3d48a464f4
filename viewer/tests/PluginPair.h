/*
 * Loads two plug-in copies and joins their signalling, so a test can open a data channel inside
 * one process. The constructor loads, initialises and wires them; a test then checks isLoaded()
 * and calls open(), which needs both sides. The viewer's offer goes to the agent and the answer
 * comes back, while ICE candidates cross in both directions, all by way of the relay.
 */
#pragma once

// Two loaded copies of the WebRTC plug-in wired to each other as viewer
// (offering) and agent (answering), with signalling done in process.

#include "viewer/tests/PluginCopies.h"
#include "viewer/tests/SignalRelay.h"
#include "viewer/webrtc/WebRtcPluginInterface.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QTest>

namespace testwebrtc {

inline const QString VIEWER_JID = QStringLiteral("viewer@kv.test/v");
inline const QString AGENT_JID = QStringLiteral("agent@kv.test/a");
inline const QString LABEL = QStringLiteral("viewer");

class PluginPair
{
public:
    PluginPair()
        : viewerLoader(viewerFolder.pluginPath())
        , agentLoader(agentFolder.pluginPath())
    {
        viewerObject = viewerLoader.instance();
        agentObject = agentLoader.instance();
        viewer = qobject_cast<WebRtcPluginInterface*>(viewerObject);
        agent = qobject_cast<WebRtcPluginInterface*>(agentObject);
        // A copy that fails to load gives a null instance, and qobject_cast turns null into null.
        // The pair then stays unwired and isLoaded() is false.
        if (!viewer || !agent)
            return;
        viewer->initialize();
        agent->initialize();
        // The viewer's plug-in talks to the agent's JID and the other way round.
        QObject::connect(viewerObject, SIGNAL(sdpReady(QString, QString, QString)), &relay,
                         SLOT(viewerSdp(QString, QString, QString)));
        relay.onViewerSdp = [this](const QString& type, const QString& sdp) {
            // Only an offer passes in this direction and only an answer in the other; a
            // description of another type is ignored.
            if (type == QLatin1String("offer"))
                agent->setRemoteOffer(VIEWER_JID, sdp, {});
        };
        relay.onAgentSdp = [this](const QString& type, const QString& sdp) {
            if (type == QLatin1String("answer"))
                viewer->setRemoteAnswer(AGENT_JID, sdp);
        };
        relay.onViewerCandidate = [this](const QJsonObject& c) {
            // The relay delivers a JSON object but addRemoteCandidate() takes text, hence the
            // compact serialising.
            agent->addRemoteCandidate(VIEWER_JID, QString::fromUtf8(QJsonDocument(c).toJson(QJsonDocument::Compact)));
        };
        relay.onAgentCandidate = [this](const QJsonObject& c) {
            viewer->addRemoteCandidate(AGENT_JID, QString::fromUtf8(QJsonDocument(c).toJson(QJsonDocument::Compact)));
        };
        // The objects are held as plain QObject pointers, so the signals are named by string; a
        // wrong signature shows up only at run time, as a failed connect.
        QObject::connect(agentObject, SIGNAL(sdpReady(QString, QString, QString)), &relay,
                         SLOT(agentSdp(QString, QString, QString)));
        QObject::connect(viewerObject, SIGNAL(iceCandidate(QString, QJsonObject)), &relay,
                         SLOT(viewerCandidate(QString, QJsonObject)));
        QObject::connect(agentObject, SIGNAL(iceCandidate(QString, QJsonObject)), &relay,
                         SLOT(agentCandidate(QString, QJsonObject)));
    }

    ~PluginPair()
    {
        if (viewer)
            viewer->shutdown();
        if (agent)
            agent->shutdown();
        // Unloading can remove the plug-in's code from the process, so both sides have to be shut
        // down before this.
        viewerLoader.unload();
        agentLoader.unload();
    }

    bool isLoaded() const { return viewer && agent; }

    // Opens the channel and waits until both ends report it open.
    bool open(int timeoutMs = 20000)
    {
        // The spies must exist before the connection starts, or an early dataChannelOpen would go
        // uncounted.
        QSignalSpy viewerOpen(viewerObject, SIGNAL(dataChannelOpen(QString, QString)));
        QSignalSpy agentOpen(agentObject, SIGNAL(dataChannelOpen(QString, QString)));
        viewer->addDataChannel(AGENT_JID, LABEL);
        if (!viewer->openPeerConnection(AGENT_JID))
            return false;
        // qWaitFor() keeps the event loop running, so queued signals arrive while it waits. Each
        // count must be exactly 1: a side that opened twice before the check would make this time
        // out and return false.
        return QTest::qWaitFor([&] { return viewerOpen.count() == 1 && agentOpen.count() == 1; }, timeoutMs);
    }

    // The order matters: the loaders take their paths from the folders, so the folders are built
    // first, and being destroyed in reverse they outlast the loaders.
    PluginFolder viewerFolder;
    PluginFolder agentFolder;
    QPluginLoader viewerLoader;
    QPluginLoader agentLoader;
    QObject* viewerObject = nullptr;
    QObject* agentObject = nullptr;
    WebRtcPluginInterface* viewer = nullptr;
    WebRtcPluginInterface* agent = nullptr;
    SignalRelay relay;
};

} // namespace testwebrtc
