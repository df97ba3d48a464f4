#pragma once

#include "portal/bridge/PortalRequests.h"

#include <QJsonObject>
#include <QList>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace jobstest {

// A session link as the portal gives it, its parameters Base64 encoded in
// "params".
inline QString sessionLink(const QString& address, const QList<QPair<QString, QString>>& params,
                           const QString& scheme = QStringLiteral("hux"))
{
    QStringList items;
    for (const auto& param : params)
        items << QString::fromLatin1(QUrl::toPercentEncoding(param.first)) + QLatin1Char('=')
                     + QString::fromLatin1(QUrl::toPercentEncoding(param.second));
    const QByteArray encoded = QUrl::toPercentEncoding(QString::fromLatin1(items.join(QLatin1Char('&')).toUtf8().toBase64()));
    return scheme + QStringLiteral("://") + address + QStringLiteral("?params=") + QString::fromLatin1(encoded);
}

// The portal of the tests: answers on a later turn, as the bridge does,
// with the link of token "tok-1" (naming a host and JID of its own, which
// the console must not use) and a relay address. Takeover links are "hux"
// links for variants 1 and 3 and "lumov" links for 2 and 4, with takeover
// policy 3, unless `takeoverAnswer` is set. With `holding` the answers wait
// until release().
class TestPortal : public portal::PortalRequests
{
public:
    ~TestPortal() override { release(); }

    void relayUrl(RelayUrlCallback callback) override
    {
        ++relayRequests;
        answer([callback, url = relay] { callback(url); });
    }

    void deviceDetails(const QString& token, DeviceDetailsCallback callback) override
    {
        detailTokens.append(token);
        answer([callback, json = details] {
            qmltransport::DeviceDetailDataResponse response(json);
            callback(response);
        });
    }

    void takeoverLink(const QString& token, int variant, LinkCallback callback) override
    {
        takeoverRequests.append(qMakePair(token, variant));
        answer([callback, json = takeoverAnswer.isEmpty() ? takeoverLinkAnswer(variant) : takeoverAnswer] {
            callback(qmltransport::QmlResponse(json));
        });
    }

    static QJsonObject takeoverLinkAnswer(int variant)
    {
        const bool signalling = variant % 2 == 1;
        const QString link = sessionLink("dev1.acme@kv.test",
                                         {{"token", "tok-t"}, {"turnParams", "stun:127.0.0.1:9"}, {"os_type", "3"}},
                                         signalling ? "hux" : "lumov");
        return success(QJsonObject{
            {"status", 1}, {"link", link}, {"conn_type", signalling ? "hux" : "lumov"}, {"takeover_policy", 3}});
    }

    void toolLink(const QString& token, int tool, LinkCallback callback) override
    {
        linkRequests.append(qMakePair(token, tool));
        answer([callback, json = linkAnswer] { callback(qmltransport::QmlResponse(json)); });
    }

    // Gives every held answer.
    void release()
    {
        const auto held = std::move(m_held);
        m_held.clear();
        for (const auto& call : held)
            call();
    }

    static QJsonObject success(const QJsonValue& data)
    {
        return QJsonObject{{"status", 1}, {"code", 1}, {"data", data}};
    }

    QJsonObject linkAnswer = success(QJsonObject{
        {"link", sessionLink("elsewhere.other@evil.kv.test",
                             {{"token", "tok-1"}, {"host", "evil.kv.test"}, {"jid", "evil@evil.kv.test/windows"}})}});
    QString relay = QStringLiteral("https://relay.kv.test/transfer");
    QJsonObject details = success(QJsonObject{{"device_info", QJsonObject{{"name", "dev1"}, {"id", 41}}}});
    QJsonObject takeoverAnswer;
    bool holding = false;
    int relayRequests = 0;
    QList<QPair<QString, int>> linkRequests;
    QList<QPair<QString, int>> takeoverRequests;
    QStringList detailTokens;

private:
    void answer(std::function<void()> call)
    {
        if (holding)
            m_held.append(std::move(call));
        else
            QTimer::singleShot(0, std::move(call));
    }

    QList<std::function<void()>> m_held;
};

} // namespace jobstest
