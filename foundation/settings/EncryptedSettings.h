#pragma once

#include "foundation/http/IHttpConfig.h"
#include "foundation/settings/ISettings.h"

#include <QNetworkProxy>
#include <QObject>
#include <QSettings>
#include <QVariantMap>

#include <memory>

// Key-value access to the settings store in which every value is stored as
// the cipher text of its text form and read back as text. Also answers the
// HTTP configuration from the stored identities, XMPP and proxy values.
class EncryptedSettings : public QObject, public ISettings, public IHttpConfig
{
    Q_OBJECT
public:
    EncryptedSettings(const QString& application, const QString& organization, QObject* parent = nullptr);

    void setValue(const QString& key, const QVariant& value) override;
    // The default when the key is absent; otherwise the clear text (empty
    // when it does not decipher).
    QVariant value(const QString& key, const QVariant& defaultValue) const override;

    // Whole subtrees; written values reach the disk at the next sync.
    void setStructure(const QVariantMap& tree);
    void setStructure(const QString& group, const QVariantMap& tree);
    QVariantMap structure() const;
    QVariantMap structure(const QString& group) const;

    QByteArray getAuthData() const;
    void setAuthData(const QByteArray& data);

    void setProxyData(bool use, const QString& host, quint16 port, const QString& user, const QString& password,
                      QNetworkProxy::ProxyType type);
    QNetworkProxy getProxy() const;

    void setXmppData(const QString& host, const QString& domain, const QString& port, const QString& password,
                     const QString& passwordViewer, const QString& passwordRemoting, const QString& tlsMode);

    QByteArray userAgent() const override;
    QByteArray contentType() const override;
    QByteArray acceptType() const override;
    QString jid() const override;
    QString deviceId() const override;
    QString devicePassword() const override;
    QString xmppHost() const override;
    QString xmppDomain() const override;
    int xmppPort() const override;
    QString xmppPassword() const override;
    QString xmppPasswordRemoting() const override;
    QString xmppResource() const override;
    int tlsMode() const override;
    bool useProxy() const override;
    bool useProxyAuth() const override;
    QString proxyHost() const override;
    quint16 proxyPort() const override;
    QString proxyUser() const override;
    QString proxyPassword() const override;

private:
    QString text(const QString& key) const;

    std::unique_ptr<QSettings> m_store;
};
