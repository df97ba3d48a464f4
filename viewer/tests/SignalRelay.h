/*
 * Each slot drops its first argument and passes the rest straight to the matching std::function on
 * the thread the slot runs on. All four members must be set before their signals arrive, because
 * calling an empty std::function throws std::bad_function_call.
 */
#pragma once

#include <QJsonObject>
#include <QObject>

#include <functional>

namespace testwebrtc {

// Hands the plug-ins' signalling output to callbacks of the test.
class SignalRelay : public QObject
{
    Q_OBJECT
public:
    std::function<void(const QString&, const QString&)> onViewerSdp;
    std::function<void(const QString&, const QString&)> onAgentSdp;
    std::function<void(const QJsonObject&)> onViewerCandidate;
    std::function<void(const QJsonObject&)> onAgentCandidate;

public slots:
    void viewerSdp(QString, QString type, QString sdp) { onViewerSdp(type, sdp); }
    void agentSdp(QString, QString type, QString sdp) { onAgentSdp(type, sdp); }
    void viewerCandidate(QString, QJsonObject c) { onViewerCandidate(c); }
    void agentCandidate(QString, QJsonObject c) { onAgentCandidate(c); }
};

} // namespace testwebrtc
