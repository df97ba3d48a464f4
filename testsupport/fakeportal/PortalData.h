#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// What the fake portal knows: accounts, companies with their device groups,
// and devices in the portal's own JSON shape (signalling/devices/
// DeviceJsonKeys.h). Filled from code or from a fixture file (the format is
// described at readFixture).
namespace testsupport::fakeportal {

struct Account
{
    enum Kind { Portal, Suite };
    Kind kind = Portal;
    // The portal user name, or the suite e-mail address.
    QString username;
    QString password;
    // Empty: no verification step.
    QString otpCode;
    // The account must set up its verification step first.
    bool otpConfigurationRequired = false;
    // The sub-domain of the company the account signs in to (portal), or its
    // MSP sub-domain (suite).
    QString company;
    QString displayName;
    int userId = 0;
    // Suite: the session's mspTypes holds "q8-enterprise".
    bool enterprise = false;
};

struct Group
{
    int id = 0;
    QString name;
    QStringList tokens;
};

struct Company
{
    int id = 0;
    QString name;
    QString subdomain;
    QList<Group> groups;
};

struct Device
{
    // As the portal lists it: id, name, mdm_token, os_type, company, ...
    QJsonObject record;
    // Members added to the "device_info" of the details answer.
    QJsonObject details;
    // Status of a link answer: 1 ok, 2 offline, 3 not found, 4 not
    // supported, 5 out of scope, 6 forbidden by access settings, 7 disabled.
    int linkStatus = 1;
    int takeoverPolicy = 0;
    // The session token of every link of the device; empty: a new one per
    // link. A device program that checks tokens is given this one.
    QString linkToken;

    QString token() const;
    int id() const;
    int companyId() const;
};

// Where the fake's configuration points the console's XMPP clients.
struct XmppTarget
{
    // Set before adding devices: their JIDs are made from it.
    QString domain = QStringLiteral("kv.test");
    QString host = QStringLiteral("127.0.0.1");
    int port = 0;
    // 1: plain text, as the test prosody speaks.
    int tlsMode = 1;
    QString password;
};

class PortalData
{
public:
    PortalData();

    QList<Account> accounts;
    QList<Company> companies;
    XmppTarget xmpp;
    // "stun:…" and "turn:…" entries the session links carry.
    QString turnParams;
    // The relay address the relay configuration answers; empty: the fake's
    // own.
    QString relayUrl;

    const std::vector<Device>& devices() const { return m_devices; }
    // Adds a device; the record's missing members are filled in (id, name,
    // os_type 3, tools 3, login_on_xmpp, company, owner, online flags).
    // False for a token already known or a company not known.
    bool addDevice(int companyId, Device device);
    // Adds `count` devices to a company: ids after the highest so far,
    // tokens of 32 upper-case hexadecimal digits derived from the company
    // and the number, alternately Windows and macOS. Without
    // `xmppAddress` their login_on_xmpp is empty: devices the XMPP server
    // does not know, which no console subscribes to. Returns how many.
    int generateDevices(int companyId, int count, bool online = false, bool xmppAddress = true);
    // Drops a device and its group memberships; false when unknown.
    bool removeDevice(const QString& token);
    const Device* device(const QString& token) const;
    Device* device(const QString& token);

    const Company* company(int id) const;
    Company* company(int id);
    const Company* companyBySubdomain(const QString& subdomain) const;
    bool removeCompany(int id);
    const Group* group(int id) const;

    // The devices in portal order: id descending.
    std::vector<const Device*> sortedDevices() const;

    // Reads a fixture (below) into this data; false with `error` set for a
    // fixture that does not fit, leaving the data as it was.
    //
    // {
    //   "xmpp": {"domain", "host", "port", "tlsMode", "password"},
    //   "turnParams": "stun:127.0.0.1:3478",
    //   "relayUrl": "https://…",
    //   "accounts": [{"kind": "portal"|"suite", "username", "password",
    //                 "otpCode", "otpConfigurationRequired", "company",
    //                 "displayName", "userId", "enterprise"}],
    //   "companies": [{"id", "name", "subdomain",
    //                  "groups": [{"id", "name", "devices": [token…]}],
    //                  "devices": [{…record members…, "details": {…},
    //                               "linkStatus", "takeoverPolicy", "linkToken"}],
    //                  "generate": {"count", "online", "xmpp"}}]
    // }
    //
    // Every member but a company's id and subdomain and an account's
    // username and password is optional. Generated devices come after the
    // listed ones; a group may name them by token.
    bool readFixture(const QJsonObject& fixture, QString* error);

private:
    QString jidFor(const QString& token, const Company& company) const;

    std::vector<Device> m_devices;
    QHash<QString, int> m_index; // token → position in m_devices
    int m_nextId = 1;
};

} // namespace testsupport::fakeportal
