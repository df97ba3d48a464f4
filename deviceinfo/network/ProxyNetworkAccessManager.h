#pragma once

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>

namespace qml::network {

class ProxyNetworkReply;

// A network access manager of the QML engine that sends through the
// configured proxy and, with direct fallback on, answers a request that
// failed on the way (a network or proxy error, never an HTTP answer) by
// switching between the proxy and a direct connection and sending it once
// more; the consumer sees only the last attempt, through a front reply
// (ProxyNetworkReply). The first wrapped request made more than the fallback
// time after the last switch switches back to the configured state. Without
// fallback or proxy the replies are Qt's own. Used on its own thread only;
// new settings arrive through the slots.
class ProxyNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit ProxyNetworkAccessManager(QObject* parent = nullptr);

    QNetworkProxy configuredProxy() const { return m_configuredProxy; }
    bool directFallback() const { return m_directFallback; }
    int fallbackTime() const { return m_fallbackTime; }

    // The front reply of an origin reply, null when it has none.
    static ProxyNetworkReply* getProxyReply(QNetworkReply* reply);
    // Whether the origin reply was sent through a proxy.
    static bool getPropProxyEnabled(QNetworkReply* reply);
    // Whether the front reply's request was already sent a second time.
    static bool getPropReplyResent(QNetworkReply* reply);

public slots:
    // The configured proxy, in effect from now on.
    void setProxy(const QNetworkProxy& proxy);
    // A time below 1 ms means no time limit.
    void setDirectFallback(bool enabled, int milliseconds);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private:
    void on_replyFinished(QNetworkReply* origin);
    bool wraps(const QNetworkRequest& request, QIODevice* outgoingData) const;
    void bindProxyReply(QNetworkReply* origin, ProxyNetworkReply* front);
    void invertProxyState(bool proxyWasOn);
    void revertProxyState();
    void resendRequest(QNetworkReply* origin, ProxyNetworkReply* front);

    bool m_directFallback = true;
    int m_fallbackTime = 0;
    QElapsedTimer m_lastInvert;
    QNetworkProxy m_configuredProxy {QNetworkProxy::NoProxy};
};

} // namespace qml::network
