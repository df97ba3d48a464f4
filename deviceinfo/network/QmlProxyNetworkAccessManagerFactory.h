#pragma once

#include <QNetworkProxy>
#include <QObject>
#include <QQmlNetworkAccessManagerFactory>

#include <memory>

namespace deviceinfo {
struct NetworkRoute;
}

// The network access of the console's QML engine. The engine asks for
// managers from its own threads (the GUI thread, the image and type loaders);
// each manager takes the proxy stored here before every request it makes, so
// a change reaches the managers already made as well as those to come. The
// setters run on the GUI thread and announce the change there; create() and
// the readers may run on any thread.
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
    // and after how many milliseconds; stored together.
    void setNetworkDirectFallback(bool enabled, int timeout);
    bool networkDirectFallback() const;
    int networkDirectFallbackTimeout() const;

signals:
    void networkProxyChanged();
    void networkDirectFallbackChanged();

private:
    std::shared_ptr<deviceinfo::NetworkRoute> m_route;
};
