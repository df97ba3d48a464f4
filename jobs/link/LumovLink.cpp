/*
 * Splits a session link into scheme, address, query and a map of decoded parameters, and writes
 * changed parameters back into the text. Parsing matches the whole text and decodes the Base64
 * item before it stores the parts. Setting a parameter runs the other way: the stored query is
 * decoded again, the list edited and encoded, and query and text rebuilt. The ICE getters hand the
 * turnParams parameter to a static parser that also works without a link object.
 */
#include "jobs/link/LumovLink.h"

#include "jobs/link/LinkParams.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <QtDebug>

using namespace link_params;

namespace {

const QString kMask = QStringLiteral("***");

// scheme "://" authority [ "/" ] [ "?" query ]; the authority has no blanks,
// slashes or query marks.
const QRegularExpression& linkPattern()
{
    // Groups 1 to 3 are scheme, authority and query. Both ends are anchored and "#" is excluded,
    // so a link with a fragment does not match.
    static const QRegularExpression pattern(
        QStringLiteral("^(lumovc|lumov|huxc|hux)://([^\\s/?#]+)/?(?:\\?([^\\s#]*))?$"));
    return pattern;
}

// Accepts an authority without "@", or with exactly one that has text on both sides: "a@b" passes,
// "@b", "a@" and "a@b@c" do not.
bool isWellFormedAuthority(const QString& authority)
{
    const int at = authority.indexOf(QLatin1Char('@'));
    if (at < 0)
        return true;
    return at > 0 && at < authority.size() - 1 && authority.indexOf(QLatin1Char('@'), at + 1) < 0;
}

// A null result means there is no params item, an empty but non-null one means the item is there
// without a value. Callers tell the two apart with isNull(), so the last line must not return a
// null string.
QString queryParamsItem(const QString& query)
{
    const QUrlQuery items(query);
    if (!items.hasQueryItem(QUERY_PARAMS))
        return QString();
    const QString value = items.queryItemValue(QUERY_PARAMS, QUrl::FullyDecoded);
    return value.isNull() ? QString(QLatin1String("")) : value;
}

} // namespace

LumovLink::LumovLink(const QString& text)
{
    parse(text);
}

bool LumovLink::parse(const QString& text)
{
    // Text and validity change before anything can fail. After a failed parse text() is the new
    // text, while scheme, address, query and parameters are still the earlier ones, so check
    // isValid() first. The warning below also needs the new text in place for maskedText().
    m_text = text.trimmed();
    m_valid = false;

    const QRegularExpressionMatch match = linkPattern().match(m_text);
    if (!match.hasMatch() || !isWellFormedAuthority(match.captured(2)))
        return false;

    const QString query = match.captured(3);
    Params params;
    // A link without the item is valid; one whose item cannot be decoded is not.
    const QString encoded = queryParamsItem(query);
    if (!encoded.isNull() && !decodeParams(encoded, params)) {
        qWarning() << "Session link parameters are unreadable:" << maskedText();
        return false;
    }

    m_scheme = match.captured(1);
    m_address = match.captured(2);
    m_query = query;
    // For a name that occurs twice the last value wins. Entries from an earlier parse stay unless
    // overwritten.
    for (const auto& item : qAsConst(params))
        m_params.insert(item.first, item.second);
    m_valid = true;
    return true;
}

QString LumovLink::maskedText() const
{
    return maskedText(m_text);
}

QString LumovLink::maskedText(const QString& text)
{
    static const QRegularExpression params(QStringLiteral("(params=)[^&#\\s]*"));
    QString masked = text;
    masked.replace(params, QStringLiteral("\\1") + kMask);
    return masked;
}

bool LumovLink::isViewerLink() const
{
    return m_scheme == SCHEME_LUMOV || m_scheme == SCHEME_LUMOVC;
}

bool LumovLink::isSignallingLink() const
{
    return m_scheme == SCHEME_HUX || m_scheme == SCHEME_HUXC;
}

QString LumovLink::deviceId() const
{
    return m_address.section(QLatin1Char('.'), 0, 0);
}

QString LumovLink::token() const { return param(TOKEN); }
QString LumovLink::version() const { return param(VERSION); }
QString LumovLink::turnParams() const { return param(TURN_PARAMS); }
QString LumovLink::osType() const { return param(OS_TYPE); }
QString LumovLink::host() const { return param(HOST); }
QString LumovLink::port() const { return param(PORT); }
QString LumovLink::password() const { return param(PASSWORD); }
QString LumovLink::tlsMode() const { return param(TLS_MODE); }
QString LumovLink::qadToken() const { return param(QAD_TOKEN); }
QString LumovLink::toolType() const { return param(TOOL_TYPE); }
QString LumovLink::linkVersion() const { return param(LINK_VER); }
QString LumovLink::rbac() const { return param(RBAC); }
QString LumovLink::features() const { return param(FEATURES); }
QString LumovLink::jid() const { return param(JID); }

bool LumovLink::setAdditionalParam(const QString& key, const QString& value)
{
    if (!m_valid)
        return false;
    // Works on the decoded list and not on m_params, because the list keeps the order and repeated
    // names, and the map may hold values this link's text does not carry.
    Params params;
    const QString encoded = queryParamsItem(m_query);
    if (!encoded.isNull() && !decodeParams(encoded, params))
        return false;

    bool replaced = false;
    // Goes through the whole list so that repeated entries of the key all get the new value.
    for (auto& item : params) {
        if (item.first == key) {
            item.second = value;
            replaced = true;
        }
    }
    if (!replaced)
        params.append({key, value});

    rebuildText(encodeParams(params));
    // Keeps the getters in step with the rebuilt text.
    m_params.insert(key, value);
    return true;
}

bool LumovLink::setQadToken(const QString& token)
{
    m_params.insert(QAD_TOKEN, token);
    return setAdditionalParam(QAD_TOKEN, token);
}

QString LumovLink::lumovJid() const
{
    return m_scheme + QStringLiteral("://") + m_address;
}

// Puts the encoded parameters where the first params item stood and drops further ones, leaving
// other items alone: "a=1&params=X&b=2" becomes "a=1&params=NEW&b=2". Without such an item it is
// appended. A "/" between address and query is not written back.
void LumovLink::rebuildText(const QString& encodedParams)
{
    QStringList items;
    bool placed = false;
    for (const QString& item : m_query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        if (item.section(QLatin1Char('='), 0, 0) == QUERY_PARAMS) {
            if (!placed)
                items.append(QUERY_PARAMS + QLatin1Char('=') + encodedParams);
            placed = true;
        } else {
            items.append(item);
        }
    }
    if (!placed)
        items.append(QUERY_PARAMS + QLatin1Char('=') + encodedParams);

    m_query = items.join(QLatin1Char('&'));
    m_text = m_scheme + QStringLiteral("://") + m_address + QLatin1Char('?') + m_query;
}

bool LumovLink::decodeParams(const QString& encoded, Params& params)
{
    // Accept the standard and the URL-safe alphabet, with or without padding
    // (a "+" may also have reached us as a blank).
    QByteArray base64 = encoded.trimmed().toLatin1();
    base64.replace(' ', '+');
    base64.replace('-', '+');
    base64.replace('_', '/');
    while (base64.endsWith('='))
        base64.chop(1);
    // Four Base64 characters carry three bytes, so a single left-over character holds only 6 bits
    // and cannot form a byte. A length of 5 is refused, while 6 is padded with two "=" to 8.
    if (base64.size() % 4 == 1)
        return false;
    while (base64.size() % 4 != 0)
        base64.append('=');

    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;

    const QUrlQuery query(QString::fromUtf8(decoded.decoded));
    params = query.queryItems(QUrl::FullyDecoded);
    return true;
}

// Names and values are percent-encoded first, so a "&" or "=" inside a value does not split it
// when decoded. The URL-safe alphabet without padding then keeps "+", "/" and "=" out of the
// link's query.
QString LumovLink::encodeParams(const Params& params)
{
    QStringList items;
    for (const auto& item : params) {
        items.append(QString::fromLatin1(QUrl::toPercentEncoding(item.first)) + QLatin1Char('=')
                     + QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    }
    const QByteArray query = items.join(QLatin1Char('&')).toUtf8();
    return QString::fromLatin1(query.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

bool LumovLink::getIceServers(QStringList& servers) const
{
    if (!m_valid)
        return false;
    // The parser's result is ignored: true means the link is valid, even if no server was added.
    parseIceServers(turnParams(), servers, ICE_ALL);
    return true;
}

bool LumovLink::getStunServers(QStringList& servers) const
{
    if (!m_valid)
        return false;
    parseIceServers(turnParams(), servers, ICE_STUN);
    return true;
}

// Appends to the list without clearing it. True means only that the text was not empty; entries of
// unknown kind, excluded by the rule or malformed are skipped.
bool LumovLink::parseIceServers(const QString& text, QStringList& servers, ParseIceRule rule)
{
    if (text.isEmpty())
        return false;

    static const QString stunPrefix = QStringLiteral("stun:");
    static const QString turnPrefix = QStringLiteral("turn:");
    static const QString turnsPrefix = QStringLiteral("turns:");
    // host[:port], an optional "+", then "[user|password]". The scheme group
    // takes both "turn:" and "turns:" entries.
    static const QRegularExpression turnPattern(
        QStringLiteral("\\s*(turns?):([^+]+)\\+?\\[([^|]+)\\|([^\\]]+)\\]$"));

    for (QString part : text.split(QLatin1Char(','))) {
        if (part.startsWith(QLatin1Char('"')))
            part.remove(0, 1);
        if (part.endsWith(QLatin1Char('"')))
            part.chop(1);

        if ((rule & ICE_STUN) && part.startsWith(stunPrefix)) {
            servers.append(QStringLiteral("stun://") + part.mid(stunPrefix.size()));
        } else if ((rule & ICE_TURN) && (part.startsWith(turnPrefix) || part.startsWith(turnsPrefix))) {
            const QRegularExpressionMatch match = turnPattern.match(part);
            if (!match.hasMatch())
                continue;
            // "turns:" does not start with "turn:", since its fifth character is "s", so one
            // prefix test settles the scheme.
            const QString scheme = part.startsWith(turnPrefix) ? QStringLiteral("turn") : QStringLiteral("turns");
            servers.append(QStringLiteral("%1://%2:%3@%4")
                               .arg(scheme, match.captured(3), match.captured(4), match.captured(2).trimmed()));
        }
    }
    return true;
}
