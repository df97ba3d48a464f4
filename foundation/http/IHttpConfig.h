/*
 * Defines the read-only view of the settings that an HTTP client works from, together with a
 * record of what changed. The values come from pure virtual getters, so an implementation decides
 * where they are kept. The only state held here is the set of changed sections and the connection
 * status, and setting the status can also add to the changed sections.
 */
#pragma once

#include <QByteArray>
#include <QFlags>
#include <QString>

// What an HTTP client takes from its configuration: user agent, identities,
// XMPP options and proxy. The changed sections tell a client what to apply
// again.
class IHttpConfig
{
public:
    // Each section has its own bit, so they combine freely: 1, 2 and 4 together make SECTION_ALL,
    // which is 7.
    enum TUpdateSection {
        SECTION_NONE = 0,
        SECTION_USER_AGENT = 1,
        SECTION_CONNECTION_STATUS = 2,
        SECTION_PROXY = 4,
        SECTION_ALL = SECTION_USER_AGENT | SECTION_CONNECTION_STATUS | SECTION_PROXY,
    };
    Q_DECLARE_FLAGS(UpdateSections, TUpdateSection)

    enum TConnectionStatus { STATUS_NONE = 0 };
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

    UpdateSections changedSection() const { return m_changedSections; }
    // Replaces the whole set, so passing SECTION_NONE clears the marks.
    void setChangedSection(UpdateSections sections) { m_changedSections = sections; }
    ConnectionStatus connectionStatus() const { return m_connectionStatus; }
    // Non-zero flags also mark the connection status as changed.
    void setConnectionStatus(ConnectionStatus status)
    {
        m_connectionStatus = status;
        // Adds the bit and keeps the sections already marked: SECTION_PROXY alone (4) becomes 6. A
        // zero status leaves the marks as they are.
        if (status != ConnectionStatus())
            m_changedSections |= SECTION_CONNECTION_STATUS;
    }

private:
    UpdateSections m_changedSections = SECTION_NONE;
    ConnectionStatus m_connectionStatus = STATUS_NONE;
};

// Lets two sections joined with | give an UpdateSections value instead of a plain int.
Q_DECLARE_OPERATORS_FOR_FLAGS(IHttpConfig::UpdateSections)
