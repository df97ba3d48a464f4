#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// The data of the demonstration service: a fake-portal fixture (the format of
// fakeportal::PortalData::readFixture) with one extra member, "demo", that
// the portal ignores:
//
//   "demo": {"hostDevice": token}   the device that the host program serves
//
// The host device's token is 32 hex digits, as viewer links need, in
// capitals, as portals list such tokens (the XMPP server writes the
// device's JID back in lower case, which the console copes with), and its
// "tools" is 1 (takeover without the signalling-path takeover), so that a
// takeover takes the viewer-link road and the viewer connects by itself.
//
// The live addresses (prosody's port, the relay, coturn), the XMPP password
// and the host device's link token are filled in when the parts run.
namespace testsupport::demo {

struct DemoAccount
{
    QString company;
    QString username;
    QString password;
    QString otpCode;
};

class DemoFixture
{
public:
    // The fixture built into the service.
    static QString builtInPath();

    // False with `error` set for a file that is no fixture of a demo.
    bool read(const QString& path, QString* error);

    // The fixture as the fake portal reads it, pointed at the running parts;
    // the host device's links carry `hostLinkToken`.
    QJsonObject portalFixture(quint16 xmppPort, const QString& relayUrl, const QString& turnParams,
                              const QString& xmppPassword, const QString& hostLinkToken) const;

    QString xmppDomain() const;
    // The first portal account: the one the README and the start text name.
    DemoAccount account() const;
    // The sub-domains of the companies, and the XMPP user of the host device
    // (token "." sub-domain), empty without one.
    QStringList companySubdomains() const;
    QString hostDeviceToken() const;
    QString hostDeviceUser() const;
    // The sub-domain of the host device's company, empty without one.
    QString hostDeviceCompany() const;

private:
    QJsonObject m_fixture;
};

} // namespace testsupport::demo
