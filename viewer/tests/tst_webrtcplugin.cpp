// The WebRTC plug-in over webrtcbin: two copies in one process open a real
// data channel over loopback, move bytes both ways in order, report the
// selected candidate pair, and go through a TURN relay when told to. The
// ICE agent under each peer is set up as the plug-in sets it.

#include "testsupport/TestMain.h"
#include "viewer/webrtcplugin/IceAgentSetup.h"
#include "viewer/webrtcplugin/IceServerList.h"
#include "testsupport/TurnServer.h"
#include "viewer/tests/PluginPair.h"

#include <QJsonArray>

#include <gst/webrtc/webrtc.h>

using namespace testwebrtc;

// The slots go from a plain server list, through a bare webrtcbin element, to sessions between two
// loaded plug-ins held in a PluginPair. The session tests check that the pair has loaded, open it
// and drive it through the plug-in interface, while signal spies collect what comes out. Qt Test
// runs the slots in declaration order in one process, so GStreamer's state carries over from one
// to the next. The slot that checks what initialisation loads therefore stands ahead of those that
// create elements or peers.
class TestWebRtcPlugin : public QObject
{
    Q_OBJECT

private:
    // A reply may come before ICE has selected a pair, so the request is repeated up to 50 times;
    // the pauses alone then add up to 5 s. An empty object means that one reply took over 2 s or
    // that no reply held a pair.
    static QJsonObject waitForPair(QObject* plugin, WebRtcPluginInterface* iface, const QString& peer)
    {
        // The string form of SIGNAL is looked up in the run-time meta-object, so a plain QObject
        // pointer to the loaded plug-in is enough.
        QSignalSpy stats(plugin, SIGNAL(statsReceived(QString, QJsonObject)));
        for (int i = 0; i < 50; ++i) {
            iface->requestStats(peer);
            // wait() notices only emissions made after it starts, so this relies on the reply
            // arriving through the event loop and not from inside requestStats().
            if (!stats.wait(2000))
                return {};
            const QJsonObject obj = stats.takeLast().at(1).toJsonObject();
            if (obj.contains(QStringLiteral("googCandidatePair")))
                return obj.value(QStringLiteral("googCandidatePair")).toObject();
            // qWait() goes on delivering events during the pause, which a plain sleep would hold
            // back.
            QTest::qWait(100);
        }
        return {};
    }

private slots:
    // The peer's "cred" bodies add to the list: it stops growing at the cap,
    // keeping the servers that came first.
    void iceServerListIsCapped()
    {
        IceServerList list;
        // The STUN server has a field of its own and takes no place under the TURN cap, so it is
        // left out of the count.
        list.addUrl(QStringLiteral("stun:stun.kv.test:3478"));
        int added = 0;
        for (int body = 0; body < 3; ++body) {
            // All 3000 URLs differ, so a refusal here cannot be put down to a duplicate.
            for (int i = 0; i < 1000; ++i)
                added += list.addUrl(QStringLiteral("turn://u:p@turn-%1-%2.kv.test:3478").arg(body).arg(i)) ? 1 : 0;
        }
        QCOMPARE(added, IceServerList::kMaxTurnServers);
        QCOMPARE(list.turnServers.size(), IceServerList::kMaxTurnServers);
        QCOMPARE(list.turnServers.first(), QStringLiteral("turn://u:p@turn-0-0.kv.test:3478"));
        // addTurn() is the second way into the list and has to obey the same cap.
        QVERIFY(!list.addTurn(QStringLiteral("turn:x.kv.test:3478"), QStringLiteral("u"), QStringLiteral("p")));
        QCOMPARE(list.stunServer, QStringLiteral("stun://stun.kv.test:3478"));
        // A full TURN list must not block a STUN address, and clear() must make room for TURN
        // servers again.
        QVERIFY(list.addUrl(QStringLiteral("stun:other.kv.test:1")));
        list.clear();
        QVERIFY(list.addTurn(QStringLiteral("turn:x.kv.test:3478"), QStringLiteral("u"), QStringLiteral("p")));
    }

    // Loaded and initialised, the plug-in readies what the first peer of the
    // process needs (GStreamer's DTLS plug-in among it, whose first element
    // makes the process's certificate) before any peer is asked for.
    void firstPeerIsReadiedAtInitialisation()
    {
        gst_init(nullptr, nullptr);
        const auto dtlsLoaded = [] {
            // The registry can know a plug-in that is not loaded yet, hence the separate loaded
            // check. The lookup returns a reference that the caller must drop, or null if nothing
            // is found.
            GstPlugin* dtls = gst_registry_find_plugin(gst_registry_get(), "dtls");
            const bool loaded = dtls && gst_plugin_is_loaded(dtls);
            if (dtls)
                gst_object_unref(dtls);
            return loaded;
        };
        if (dtlsLoaded())
            QSKIP("GStreamer's DTLS plug-in is loaded already: this process cannot tell");
        PluginFolder folder;
        QPluginLoader loader(folder.pluginPath());
        auto* plugin = qobject_cast<WebRtcPluginInterface*>(loader.instance());
        QVERIFY2(plugin, qPrintable(loader.errorString()));
        plugin->initialize();
        // The load may still be going on when initialize() returns, so the state is polled; the
        // empty peer list then shows that no peer caused it.
        QTRY_VERIFY_WITH_TIMEOUT(dtlsLoaded(), 10000);
        QVERIFY(plugin->peerList().isEmpty());
        // The interface pointer belongs to the library's instance and must not be used after
        // unload().
        plugin->shutdown();
        loader.unload();
    }

    // A peer's agent maps no ports by UPnP and paces its connectivity checks
    // at 5 ms rather than libnice's 20: on a path that answers at once, the
    // pacing decides how soon the channel opens.
    void iceAgentIsSetUpBeforeGathering()
    {
        gst_init(nullptr, nullptr);
        GstElement* webrtc = gst_element_factory_make("webrtcbin", nullptr);
        QVERIFY(webrtc);
        QVERIFY(ice_agent::setUp(webrtc));
        GstWebRTCICE* ice = nullptr;
        // g_object_get() hands out new references for object properties, so both the ICE object
        // and the inner agent are released below.
        g_object_get(webrtc, "ice-agent", &ice, nullptr);
        GObject* agent = nullptr;
        g_object_get(ice, "agent", &agent, nullptr);
        // Both variables start with values the test rejects, so a read that wrote nothing would
        // fail it.
        gboolean upnp = TRUE;
        guint pacing = 0;
        g_object_get(agent, "upnp", &upnp, "stun-pacing-timer", &pacing, nullptr);
        // The references go before the checks, because a failing QVERIFY returns from the function
        // at once.
        g_object_unref(agent);
        gst_object_unref(ice);
        gst_object_unref(webrtc);
        QVERIFY(!upnp);
        QCOMPARE(pacing, ice_agent::kCheckPacingMs);
    }

    void bytesTravelBothWaysInOrder()
    {
        PluginPair pair;
        QVERIFY(pair.isLoaded());
        QVERIFY(pair.open());
        QVERIFY(pair.viewer->isChannelOpen(AGENT_JID, LABEL));
        QVERIFY(pair.agent->isChannelOpen(VIEWER_JID, LABEL));

        QSignalSpy atAgent(pair.agentObject, SIGNAL(payloadReceived(QString, QString, QByteArray)));
        QSignalSpy atViewer(pair.viewerObject, SIGNAL(payloadReceived(QString, QString, QByteArray)));
        QList<QByteArray> sent;
        for (int i = 0; i < 50; ++i) {
            // Each message differs in its number and its fill byte: for i = 7 it is "7:" and 16384
            // bytes of value 7, 16386 bytes in all. A swapped, cut or merged message thus fails
            // the comparison by index.
            QByteArray message(16384, char(i));
            message.prepend(QByteArray::number(i) + ':');
            sent << message;
            QVERIFY(pair.viewer->sendData(AGENT_JID, LABEL, message));
        }
        // This goes out without waiting for the fifty messages, so both directions can be busy at
        // once.
        QVERIFY(pair.agent->sendData(VIEWER_JID, LABEL, "RFB 003.008\n"));
        QTRY_COMPARE_WITH_TIMEOUT(atAgent.count(), 50, 10000);
        for (int i = 0; i < 50; ++i) {
            // The receiver is told the sender's JID, not its own.
            QCOMPARE(atAgent.at(i).at(0).toString(), VIEWER_JID);
            QCOMPARE(atAgent.at(i).at(1).toString(), LABEL);
            QCOMPARE(atAgent.at(i).at(2).toByteArray(), sent.at(i));
        }
        QTRY_COMPARE_WITH_TIMEOUT(atViewer.count(), 1, 5000);
        QCOMPARE(atViewer.at(0).at(2).toByteArray(), QByteArray("RFB 003.008\n"));
        // The one peer and its one channel answer for an empty JID and label.
        QVERIFY(pair.viewer->isChannelOpen(QString(), QString()));
    }

    void refusesWhatItCannotSend()
    {
        PluginPair pair;
        QVERIFY(pair.isLoaded());
        QVERIFY(!pair.viewer->sendData(AGENT_JID, LABEL, "early"));
        QVERIFY(pair.open());
        // 65537 is one byte over 64 KiB. The channel is open by now, so the size is the only
        // ground for refusal.
        QVERIFY(!pair.viewer->sendData(AGENT_JID, LABEL, QByteArray(65537, 'x')));
        // Only an empty JID stands for the single peer; an unknown one must not fall back to it.
        QVERIFY(!pair.viewer->sendData(QStringLiteral("other@kv.test/x"), LABEL, "x"));
        QVERIFY(!pair.viewer->setRemoteAnswer(AGENT_JID, QStringLiteral("not sdp")));
        QVERIFY(!pair.agent->setRemoteOffer(QStringLiteral("x@kv.test/y"), QStringLiteral("garbage"), {}));
    }

    void closingAChannelReportsItClosedAtBothEnds()
    {
        PluginPair pair;
        QVERIFY(pair.isLoaded());
        QVERIFY(pair.open());
        QSignalSpy agentClosed(pair.agentObject, SIGNAL(dataChannelClosed(QString, QString)));
        QSignalSpy viewerClosed(pair.viewerObject, SIGNAL(dataChannelClosed(QString, QString)));
        pair.viewer->closeDataChannel(AGENT_JID, LABEL);
        QTRY_COMPARE_WITH_TIMEOUT(agentClosed.count(), 1, 10000);
        QCOMPARE(agentClosed.at(0).at(1).toString(), LABEL);
        QTRY_COMPARE_WITH_TIMEOUT(viewerClosed.count(), 1, 10000);
        QVERIFY(!pair.viewer->isChannelOpen(AGENT_JID, LABEL));
        // Closing the channel is not relied on to remove the peer; closePeer() does that, and the
        // list must be empty as soon as it returns.
        pair.viewer->closePeer(AGENT_JID);
        QVERIFY(pair.viewer->peerList().isEmpty());
    }

    void loopbackPathIsReportedAsHost()
    {
        PluginPair pair;
        QVERIFY(pair.isLoaded());
        QVERIFY(pair.open());
        const QJsonObject candidatePair = waitForPair(pair.viewerObject, pair.viewer, AGENT_JID);
        // waitForPair() gives an empty object on failure, which is caught here before the fields
        // are compared.
        QVERIFY(!candidatePair.isEmpty());
        QCOMPARE(candidatePair.value(QStringLiteral("googLocalCandidateType")).toString(), QStringLiteral("host"));
        QCOMPARE(candidatePair.value(QStringLiteral("googRemoteCandidateType")).toString(), QStringLiteral("host"));
        QVERIFY(candidatePair.value(QStringLiteral("googActiveConnection")).toBool());
    }

    void turnRelayIsReportedAsRelay()
    {
        if (!testsupport::TurnServer::isAvailable())
            QSKIP("coturn is not installed");
        // Declared before the pair, the server is destroyed after it and outlives both peers.
        testsupport::TurnServer turn;
        QVERIFY2(turn.start(), qPrintable(turn.logText()));
        PluginPair pair;
        QVERIFY(pair.isLoaded());
        const QString url = QStringLiteral("turn:127.0.0.1:%1").arg(turn.port());
        pair.viewer->addTurnServer(url, turn.user(), turn.password());
        // The agent learns the same server as the "cred" list carries it.
        const QJsonObject relayOnly{
            {QStringLiteral("ice_servers"),
             QJsonArray{QStringLiteral("turn://%1:%2@127.0.0.1:%3").arg(turn.user(), turn.password()).arg(turn.port())}},
            {QStringLiteral("ice_transport_policy"), QStringLiteral("relay")}};
        pair.agent->configure(QJsonDocument(relayOnly));
        // This second call carries only the policy, so the server added above has to survive it.
        // With relay set on both sides, the direct loopback path cannot be chosen.
        pair.viewer->configure(QJsonDocument(QJsonObject{{QStringLiteral("ice_transport_policy"), QStringLiteral("relay")}}));
        QVERIFY2(pair.open(30000), qPrintable(turn.logText()));
        QSignalSpy atAgent(pair.agentObject, SIGNAL(payloadReceived(QString, QString, QByteArray)));
        QVERIFY(pair.viewer->sendData(AGENT_JID, LABEL, "through the relay"));
        QVERIFY(atAgent.wait(10000));
        const QJsonObject candidatePair = waitForPair(pair.viewerObject, pair.viewer, AGENT_JID);
        QCOMPARE(candidatePair.value(QStringLiteral("googLocalCandidateType")).toString(), QStringLiteral("relay"));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it.
KV_TEST_MAIN_CORE(TestWebRtcPlugin)
#include "tst_webrtcplugin.moc"
