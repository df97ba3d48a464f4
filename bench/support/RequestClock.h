#pragma once

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

#include <vector>

namespace bench {

// When each request whose path ends in a given suffix was sent and when its
// answer had arrived, in milliseconds of one clock. The answer's time is
// taken before any other receiver of the reply's finished() runs.
struct RequestTimes
{
    struct Request
    {
        double sentMs = 0;
        double arrivedMs = -1;
        qint64 bytes = 0;
    };

    QElapsedTimer clock;
    QString pathSuffix;
    std::vector<Request> requests;

    RequestTimes() { clock.start(); }
    double nowMs() const { return double(clock.nsecsElapsed()) / 1e6; }
};

// A plain QNetworkAccessManager that records its matching requests.
class RequestClock : public QNetworkAccessManager
{
public:
    RequestClock(RequestTimes& times, QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override;

private:
    RequestTimes& m_times;
};

// The QML engine's managers, each a RequestClock on the same record.
class RequestClockFactory : public QQmlNetworkAccessManagerFactory
{
public:
    explicit RequestClockFactory(RequestTimes& times)
        : m_times(times)
    {
    }
    QNetworkAccessManager* create(QObject* parent) override { return new RequestClock(m_times, parent); }

private:
    RequestTimes& m_times;
};

} // namespace bench
