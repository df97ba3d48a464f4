/*
 * Stores settings as cipher text and answers proxy, XMPP and identity queries from them. A write
 * turns the value into text, enciphers it and syncs the store; a read goes through value(), which
 * deciphers the text, and the typed getters parse numbers and switches out of it. Whole subtrees
 * take another path: the tree helpers walk the store and apply the same cipher to the values, with
 * no sync here. Types do not survive storage, so each reader must know how to parse its key.
 */
#include "foundation/settings/EncryptedSettings.h"

#include "foundation/crypt/ICrypt.h"
#include "foundation/settings/EncryptedSettingsKeys.h"
#include "foundation/settings/SettingsTree.h"
#include "foundation/settings/Store.h"

#include <QtDebug>

using namespace settings::keys;
using Orm::Ifaces::ICrypt;

namespace {

// Only the text form is kept: true is stored as the cipher of "true" and 5 as that of "5". A value
// with no text form, such as a map, is enciphered as an empty text.
QVariant encipher(const QVariant& value)
{
    return ICrypt::encrypt(value.toString());
}

// A null result from the cipher becomes an empty but non-null text, so callers of value() can
// still tell an undeciphered entry from an absent one when their default is null.
QString decipher(const QString& key, const QVariant& stored)
{
    const QString clear = ICrypt::decryptSetting(key, stored.toString());
    return clear.isNull() ? QString(QLatin1String("")) : clear;
}

} // namespace

// The store opener takes the organization first, the reverse of this constructor's order; both are
// plain strings, so the compiler would not notice a swap.
EncryptedSettings::EncryptedSettings(const QString& application, const QString& organization, QObject* parent)
    : QObject(parent)
    , m_store(settings::openUserStore(organization, application))
{
    setChangedSection(SECTION_ALL);
}

void EncryptedSettings::setValue(const QString& key, const QVariant& value)
{
    m_store->setValue(key, encipher(value));
    m_store->sync();
}

QVariant EncryptedSettings::value(const QString& key, const QVariant& defaultValue) const
{
    const QVariant stored = m_store->value(key, QVariant());
    // The test is made on the cipher text before deciphering, so the default stands in only for a
    // missing or null entry, never for one that fails to decipher.
    if (stored.isNull())
        return defaultValue;
    return decipher(key, stored);
}

void EncryptedSettings::setStructure(const QVariantMap& tree)
{
    setStructure(QString(), tree);
}

void EncryptedSettings::setStructure(const QString& group, const QVariantMap& tree)
{
    settings::tree::write(*m_store, group, tree, encipher);
}

QVariantMap EncryptedSettings::structure() const
{
    return structure(QString());
}

QVariantMap EncryptedSettings::structure(const QString& group) const
{
    // Unlike value(), a text that does not decipher is handed to the tree reader as an invalid
    // QVariant, not as an empty text.
    return settings::tree::read(*m_store, group, [](const QString& key, const QVariant& stored) -> QVariant {
        const QString clear = ICrypt::decryptSetting(key, stored.toString());
        return clear.isNull() ? QVariant() : QVariant(clear);
    });
}

QByteArray EncryptedSettings::getAuthData() const
{
    return value(KEY_AUTH_DATA, QVariant()).toString().toUtf8();
}

// The bytes travel as UTF-8 text, so only valid UTF-8 comes back unchanged from getAuthData();
// other byte sequences are replaced during the conversion.
void EncryptedSettings::setAuthData(const QByteArray& data)
{
    setValue(KEY_AUTH_DATA, QString::fromUtf8(data));
}

void EncryptedSettings::setProxyData(bool use, const QString& host, quint16 port, const QString& user,
                                     const QString& password, QNetworkProxy::ProxyType type)
{
    // Stored as 1 or 0 because getProxy() parses a number; a bool would be stored as "true", which
    // toInt() rejects.
    setValue(KEY_PROXY_USE, use ? 1 : 0);
    setValue(KEY_PROXY_TYPE, int(type));
    setValue(KEY_PROXY_HOST, host);
    setValue(KEY_PROXY_PORT, int(port));
    setValue(KEY_PROXY_USER, user);
    setValue(KEY_PROXY_PASSWORD, password);
}

QNetworkProxy EncryptedSettings::getProxy() const
{
    QNetworkProxy proxy;
    bool ok = false;
    const int use = value(KEY_PROXY_USE, QVariant()).toInt(&ok);
    // An absent or unparsable switch gives an explicit NoProxy, while a stored 0 returns the proxy
    // as constructed, whose type is DefaultProxy.
    if (!ok) {
        proxy.setType(QNetworkProxy::NoProxy);
        qDebug() << "Invalid proxy/use value";
        return proxy;
    }
    if (use == 0)
        return proxy;

    const int type = value(KEY_PROXY_TYPE, int(QNetworkProxy::NoProxy)).toInt(&ok);
    // The range check comes before the cast because the number is read from the store: 3 becomes
    // HttpProxy, while 9 is logged and leaves the type as constructed. A missing entry counts as
    // NoProxy.
    if (ok && type >= QNetworkProxy::DefaultProxy && type <= QNetworkProxy::FtpCachingProxy)
        proxy.setType(QNetworkProxy::ProxyType(type));
    else
        qDebug() << "Invalid proxy/type value";

    proxy.setHostName(text(KEY_PROXY_HOST));
    const uint port = value(KEY_PROXY_PORT, QVariant()).toUInt(&ok);
    if (ok)
        proxy.setPort(quint16(port & 0xffff));
    else
        qDebug() << "Invalid proxy/port value";
    proxy.setUser(text(KEY_PROXY_USER));
    proxy.setPassword(text(KEY_PROXY_PASSWORD));
    return proxy;
}

void EncryptedSettings::setXmppData(const QString& host, const QString& domain, const QString& port,
                                    const QString& password, const QString& passwordViewer,
                                    const QString& passwordRemoting, const QString& tlsMode)
{
    bool ok = false;
    // The port arrives as text and must fit 16 bits: "5222" is stored as 5222, while "", "abc" and
    // "70000" fail to parse and are stored as 0.
    const quint16 portNumber = port.toUShort(&ok, 10);
    // A mode text other than the two compared below, including an empty one, is stored as 0. The
    // comparison is case-sensitive.
    int mode = 0;
    if (tlsMode == QLatin1String("disabled"))
        mode = 1;
    else if (tlsMode == QLatin1String("required"))
        mode = 2;

    setValue(KEY_XMPP_HOST, host);
    setValue(KEY_XMPP_DOMAIN, domain);
    setValue(KEY_XMPP_PORT, ok ? int(portNumber) : 0);
    setValue(KEY_XMPP_PASSWORD, password);
    setValue(KEY_XMPP_PASSWORD_VIEWER, passwordViewer);
    setValue(KEY_XMPP_PASSWORD_REMOTING, passwordRemoting);
    setValue(KEY_XMPP_TLSMODE, mode);
}

// An absent key and one that does not decipher both read as an empty text, so the numeric getters
// built on this return 0 for either.
QString EncryptedSettings::text(const QString& key) const
{
    return value(key, QString()).toString();
}

QByteArray EncryptedSettings::userAgent() const { return QByteArray(); }
QByteArray EncryptedSettings::contentType() const { return QByteArray(); }
QByteArray EncryptedSettings::acceptType() const { return QByteArray(); }
QString EncryptedSettings::jid() const { return text(KEY_JID); }
QString EncryptedSettings::deviceId() const { return text(KEY_DEVICE_ID); }
QString EncryptedSettings::devicePassword() const { return text(KEY_DEVICE_PASSWORD); }
QString EncryptedSettings::xmppHost() const { return text(KEY_XMPP_HOST); }
QString EncryptedSettings::xmppDomain() const { return text(KEY_XMPP_DOMAIN); }
// The mask keeps the low 16 bits. Ports written by setXmppData() already fit, so it matters only
// for a number stored by other means: 70000 would read as 4464.
int EncryptedSettings::xmppPort() const { return int(text(KEY_XMPP_PORT).toUInt() & 0xffff); }
QString EncryptedSettings::xmppPassword() const { return text(KEY_XMPP_PASSWORD); }
QString EncryptedSettings::xmppPasswordRemoting() const { return text(KEY_XMPP_PASSWORD_REMOTING); }
QString EncryptedSettings::xmppResource() const { return text(KEY_XMPP_RESOURCE); }
int EncryptedSettings::tlsMode() const { return text(KEY_XMPP_TLSMODE).toInt(); }

// Tests the text, not a number: setProxyData() writes "1" or "0", and "false" is also taken as
// off. Any other non-empty text counts as on.
bool EncryptedSettings::useProxy() const
{
    const QString use = text(KEY_PROXY_USE);
    return !(use.isEmpty() || use == QLatin1String("0") || use == QLatin1String("false"));
}

bool EncryptedSettings::useProxyAuth() const { return !proxyUser().isEmpty(); }
QString EncryptedSettings::proxyHost() const { return text(KEY_PROXY_HOST); }
quint16 EncryptedSettings::proxyPort() const { return quint16(text(KEY_PROXY_PORT).toUInt() & 0xffff); }
QString EncryptedSettings::proxyUser() const { return text(KEY_PROXY_USER); }
QString EncryptedSettings::proxyPassword() const { return text(KEY_PROXY_PASSWORD); }
