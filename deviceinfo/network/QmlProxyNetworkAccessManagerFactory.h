#pragma once

#include <QNetworkProxy>
#include <QObject>
#include <QQmlNetworkAccessManagerFactory>

#include <atomic>
#include <memory>

// The network access of the console's QML engine: every manager it makes is
// a ProxyNetworkAccessManager with the proxy and direct-fallback settings
// stored here, and every later change of them reaches the managers already
// made. The engine asks for managers from its own threads (the GUI thread,
// the image and type loaders), so the settings are kept in atomics and reach
// each manager through a connection that runs on the manager's own thread.
// The setters run on the GUI thread; create() and the readers on any thread.
class QmlProxyNetworkAccessManagerFactory : public QObject, public QQmlNetworkAccessManagerFactory
{
    Q_OBJECT

public:
    explicit QmlProxyNetworkAccessManagerFactory(QObject* parent = nullptr);
    ~QmlProxyNetworkAccessManagerFactory() override;

    QNetworkAccessManager* create(QObject* parent) override;

    void setNetworkProxy(const QNetworkProxy& proxy);
    QNetworkProxy networkProxy() const;

    // Whether a request that fails through the proxy may be tried directly,
    // and for how many milliseconds the managers then stay direct; stored
    // together.
    void setNetworkDirectFallback(bool enabled, int timeout);
    bool networkDirectFallback() const;
    int networkDirectFallbackTimeout() const;

signals:
    void networkProxyChanged(const QNetworkProxy& proxy);
    void networkDirectFallbackChanged(bool enabled, int timeout);

private:
    // Read and replaced with std::atomic_load and std::atomic_store.
    std::shared_ptr<const QNetworkProxy> m_proxy;
    // The switch in bit 32, the timeout in the low 32 bits.
    std::atomic<quint64> m_directFallback {0};
};
