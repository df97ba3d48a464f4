#pragma once

#include <QByteArray>
#include <QFlags>
#include <QString>

// Configuration a HTTP client takes its user agent and proxy from; the
// ciphered settings access implements it.
class IHttpConfig
{
public:
    enum TUpdateSection : quint32 {
        UserAgentChanged = 1,
        ConnectionStatusChanged = 2,
        ProxyChanged = 4,
    };
    Q_DECLARE_FLAGS(UpdateSections, TUpdateSection)

    enum TConnectionStatus : quint32 {
        NotConnected = 0,
    };
    Q_DECLARE_FLAGS(ConnectionStatus, TConnectionStatus)

    virtual ~IHttpConfig() = default;

    virtual QByteArray userAgent() const = 0;
    virtual QByteArray contentType() const = 0;
    virtual QByteArray acceptType() const = 0;
    virtual QString jid() const = 0;
    virtual QString deviceId() const = 0;
    virtual QString devicePassword() const = 0;
    virtual QString xmppHost() const = 0;
    virtual QString xmppDomain() const = 0;
    virtual int xmppPort() const = 0;
    virtual QString xmppPassword() const = 0;
    virtual QString xmppPasswordRemoting() const = 0;
    virtual QString xmppResource() const = 0;
    virtual int tlsMode() const = 0;
    virtual bool useProxy() const = 0;
    virtual bool useProxyAuth() const = 0;
    virtual QString proxyHost() const = 0;
    virtual quint16 proxyPort() const = 0;
    virtual QString proxyUser() const = 0;
    virtual QString proxyPassword() const = 0;

    virtual UpdateSections changedSection() const { return m_changedSection; }
    virtual void setChangedSection(UpdateSections sections) { m_changedSection = sections; }
    virtual ConnectionStatus connectionStatus() const { return m_connectionStatus; }
    virtual void setConnectionStatus(ConnectionStatus status)
    {
        m_connectionStatus = status;
        if (status)
            m_changedSection |= ConnectionStatusChanged;
    }

private:
    UpdateSections m_changedSection;
    ConnectionStatus m_connectionStatus;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(IHttpConfig::UpdateSections)
