#include "deviceinfo/network/QmlProxyNetworkAccessManagerFactory.h"

#include "deviceinfo/network/NetworkRoute.h"

#include <QNetworkAccessManager>

namespace {

// A manager of the engine: it lives on the thread that asked for it and
// brings its proxy up to date there, before each request.
class RoutedNetworkAccessManager : public QNetworkAccessManager
{
public:
    RoutedNetworkAccessManager(std::shared_ptr<deviceinfo::NetworkRoute> route, QObject* parent)
        : QNetworkAccessManager(parent)
        , m_route(std::move(route))
    {
        followRoute();
    }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override
    {
        followRoute();
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    }

private:
    void followRoute()
    {
        const quint64 generation = m_route->generation.load();
        if (m_known && generation == m_generation)
            return;
        setProxy(m_route->proxy());
        m_generation = generation;
        m_known = true;
    }

    std::shared_ptr<deviceinfo::NetworkRoute> m_route;
    quint64 m_generation = 0;
    bool m_known = false;
};

} // namespace

QmlProxyNetworkAccessManagerFactory::QmlProxyNetworkAccessManagerFactory(QObject* parent)
    : QObject(parent)
    , m_route(std::make_shared<deviceinfo::NetworkRoute>())
{
}

QmlProxyNetworkAccessManagerFactory::~QmlProxyNetworkAccessManagerFactory() = default;

QNetworkAccessManager* QmlProxyNetworkAccessManagerFactory::create(QObject* parent)
{
    return new RoutedNetworkAccessManager(m_route, parent);
}

void QmlProxyNetworkAccessManagerFactory::setNetworkProxy(const QNetworkProxy& proxy)
{
    m_route->setProxy(proxy);
    emit networkProxyChanged();
}

QNetworkProxy QmlProxyNetworkAccessManagerFactory::networkProxy() const
{
    return m_route->proxy();
}

void QmlProxyNetworkAccessManagerFactory::setNetworkDirectFallback(bool enabled, int timeout)
{
    m_route->fallback.store(deviceinfo::NetworkRoute::packFallback(enabled, timeout));
    emit networkDirectFallbackChanged();
}

bool QmlProxyNetworkAccessManagerFactory::networkDirectFallback() const
{
    return (m_route->fallback.load() >> 32) != 0;
}

int QmlProxyNetworkAccessManagerFactory::networkDirectFallbackTimeout() const
{
    return int(quint32(m_route->fallback.load()));
}
