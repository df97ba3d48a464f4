/*
 * Checks text of the form host or host:port by its shape, without a name lookup. Both public
 * functions first let split() separate the host and check the port, then judge the host: brackets
 * demand IPv6, while a bare host is tried as IPv4 or, where names are allowed, as a DNS name. Text
 * that split() refuses gives false in both.
 */
#include "foundation/environment/HostAddress.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace common::net {

namespace {

struct HostPort
{
    QString host;
    bool bracketed = false;
    bool valid = false;
};

// The valid flag is set in the last step alone, so an early return means refusal even when host is
// already filled.
HostPort split(const QString& text)
{
    HostPort result;
    QString portText;
    if (text.startsWith(QLatin1Char('['))) {
        const int close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return result;
        result.host = text.mid(1, close - 1);
        result.bracketed = true;
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return result;
            portText = rest.mid(1);
            if (portText.isEmpty())
                return result;
        }
    } else {
        // Two or more colons without brackets are refused because host and port could not be told
        // apart: "::1" has to be written "[::1]".
        const int colons = text.count(QLatin1Char(':'));
        if (colons > 1)
            return result;
        result.host = text.section(QLatin1Char(':'), 0, 0);
        if (colons == 1) {
            portText = text.section(QLatin1Char(':'), 1);
            if (portText.isEmpty())
                return result;
        }
    }
    if (!portText.isEmpty()) {
        // The digits are checked one by one because toInt() would also take a sign, as in "+80".
        for (const QChar c : portText) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return result;
        }
        bool ok = false;
        const int port = portText.toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return result;
    }
    result.valid = !result.host.isEmpty();
    return result;
}

bool isDnsName(const QString& host)
{
    // A label holds at most 1 + 61 + 1 = 63 characters, with hyphens only inside. Splitting "a..b"
    // or "a." yields an empty label, which fails here.
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    if (host.size() > 253)
        return false;
    const QStringList labels = host.split(QLatin1Char('.'));
    for (const QString& part : labels) {
        if (!label.match(part).hasMatch())
            return false;
    }
    return true;
}

bool isIpv4(const QString& host)
{
    QHostAddress address;
    static const QRegularExpression dotted(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
    return dotted.match(host).hasMatch() && address.setAddress(host)
           && address.protocol() == QAbstractSocket::IPv4Protocol;
}

bool isIpv6(const QString& host)
{
    QHostAddress address;
    // setAddress() also takes a scope id, as in "fe80::1%eth0"; the test for '%' keeps that form
    // out.
    return !host.contains(QLatin1Char('%')) && address.setAddress(host)
           && address.protocol() == QAbstractSocket::IPv6Protocol;
}

} // namespace

bool isHostWithOptionalPort(const QString& text)
{
    const HostPort parts = split(text);
    if (!parts.valid)
        return false;
    if (parts.bracketed)
        return isIpv6(parts.host);
    return isIpv4(parts.host) || isDnsName(parts.host);
}

bool isAddressLiteral(const QString& hostWithPort)
{
    const HostPort parts = split(hostWithPort);
    if (!parts.valid)
        return false;
    return parts.bracketed ? isIpv6(parts.host) : isIpv4(parts.host);
}

} // namespace common::net
