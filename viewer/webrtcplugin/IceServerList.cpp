#include "viewer/webrtcplugin/IceServerList.h"

#include <QUrl>

void IceServerList::clear()
{
    stunServer.clear();
    turnServers.clear();
    relayOnly = false;
}

void IceServerList::addStun(const QString& url)
{
    QString rest = url.mid(url.indexOf(QLatin1Char(':')) + 1);
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    stunServer = QStringLiteral("stun://") + rest;
}

bool IceServerList::addTurn(const QString& url, const QString& user, const QString& password)
{
    if (turnServers.size() >= kMaxTurnServers)
        return false;
    const int colon = url.indexOf(QLatin1Char(':'));
    const QString scheme = url.left(colon);
    QString rest = url.mid(colon + 1).trimmed();
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    turnServers << scheme + QStringLiteral("://")
                       + QString::fromLatin1(QUrl::toPercentEncoding(user)) + QLatin1Char(':')
                       + QString::fromLatin1(QUrl::toPercentEncoding(password)) + QLatin1Char('@') + rest;
    return true;
}

bool IceServerList::addUrl(const QString& url)
{
    if (url.startsWith(QLatin1String("stun:"))) {
        addStun(url);
    } else if (url.startsWith(QLatin1String("turn:")) || url.startsWith(QLatin1String("turns:"))) {
        if (turnServers.size() >= kMaxTurnServers)
            return false;
        turnServers << url;
    }
    return true;
}
