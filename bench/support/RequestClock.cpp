/*
 * Records the send time of each matching request, then fills in arrival time and size when its
 * reply finishes.
 */
#include "bench/support/RequestClock.h"

#include <QNetworkReply>

namespace bench {

RequestClock::RequestClock(RequestTimes& times, QObject* parent)
    : QNetworkAccessManager(parent)
    , m_times(times)
{
}

QNetworkReply* RequestClock::createRequest(Operation op, const QNetworkRequest& request, QIODevice* data)
{
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, data);
    // An empty suffix turns recording off; endsWith alone would match every path.
    if (m_times.pathSuffix.isEmpty() || !request.url().path().endsWith(m_times.pathSuffix))
        return reply;
    // An index stays valid when a later push_back moves the elements; a reference would not.
    const size_t index = m_times.requests.size();
    m_times.requests.push_back({m_times.nowMs(), -1, 0});
    // Connected before the caller can connect: runs first.
    connect(reply, &QNetworkReply::finished, this, [this, index, reply] {
        if (index >= m_times.requests.size())
            return;
        m_times.requests[index].arrivedMs = m_times.nowMs();
        m_times.requests[index].bytes = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    });
    return reply;
}

} // namespace bench
