#pragma once

#include "deviceinfo/settings/QmlSettingsModel.h"

#include <QString>

namespace qml::settings {

// The network proxy as the proxy page edits it. Every value has a modified
// and an error flag; the host, port and user are checked only in local mode
// (the user only with authentication). GUI thread only.
class QmlProxySettingsModel : public QmlSettingsModel
{
    Q_OBJECT
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(QString user READ user WRITE setUser NOTIFY userChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(ProxyMode proxyMode READ proxyMode WRITE setProxyMode NOTIFY proxyModeChanged)
    Q_PROPERTY(bool useAuthentication READ useAuthentication WRITE setUseAuthentication
                   NOTIFY useAuthenticationChanged)
    Q_PROPERTY(bool fallback READ fallback WRITE setFallback NOTIFY fallbackChanged)

public:
    enum ProxyMode { DoNotUse = 0, UseLocal = 1, UseSystem = 2 };
    Q_ENUM(ProxyMode)

    // The keys under which the values travel in maps; SectionKey is also the
    // model's objectName.
    static const QString SectionKey;
    static const QString ProxyModeKey;
    static const QString UseAuthenticationKey;
    static const QString FallbackKey;
    static const QString HostKey;
    static const QString PortKey;
    static const QString UserKey;
    static const QString PasswordKey;

    explicit QmlProxySettingsModel(QObject* parent = nullptr);

    QString host() const { return m_host; }
    void setHost(const QString& host);
    // "" for no port, else the decimal number; text that is no port number
    // from 0 to 65535 is taken as no port.
    QString port() const;
    void setPort(const QString& port);
    quint16 portNumber() const { return m_port; }
    QString user() const { return m_user; }
    void setUser(const QString& user);
    QString password() const { return m_password; }
    void setPassword(const QString& password);
    ProxyMode proxyMode() const { return m_proxyMode; }
    void setProxyMode(ProxyMode mode);
    bool useAuthentication() const { return m_useAuthentication; }
    void setUseAuthentication(bool use);
    bool fallback() const { return m_fallback; }
    void setFallback(bool fallback);

    static void register_type();

signals:
    void hostChanged();
    void portChanged();
    void userChanged();
    void passwordChanged();
    void proxyModeChanged();
    void useAuthenticationChanged();
    void fallbackChanged();

protected:
    bool doWrite(QVariantMap& data) override;
    void updateStaticPropertiesOrigins() override;
    void resetStaticProperties() override;

private:
    template <typename T>
    void assign(T& field, const T& value, void (QmlProxySettingsModel::*changed)(), const QString& key);
    void trackProperty(const QString& key, Validator validator = {});
    bool checkedInLocalMode(const QString& key, bool valid) const;

    QString m_host;
    QString m_user;
    QString m_password;
    ProxyMode m_proxyMode = DoNotUse;
    quint16 m_port = 0;
    bool m_useAuthentication = false;
    bool m_fallback = false;
};

} // namespace qml::settings
