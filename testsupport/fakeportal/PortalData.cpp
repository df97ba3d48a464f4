/*
 * Holds the fake portal's data in memory: devices sit in a vector, with a hash from token to
 * vector position for lookups, and companies in a plain list searched by id. Devices enter through
 * addDevice, which completes their JSON record and needs the owning company to be listed already;
 * generateDevices and readFixture both go through it. Removals keep the vector, the hash and the
 * group memberships in step. Reading a fixture builds a second PortalData and moves it over this
 * one once everything has passed its checks.
 */
#include "testsupport/fakeportal/PortalData.h"

#include "signalling/devices/DeviceJsonKeys.h"

#include <QCryptographicHash>
#include <QJsonArray>

#include <algorithm>

namespace testsupport::fakeportal {

namespace {

void fillMissing(QJsonObject& record, const QString& key, const QJsonValue& value)
{
    // Presence decides, not content: a member given as null or as an empty string is kept as it
    // is.
    if (!record.contains(key))
        record.insert(key, value);
}

// A sub-domain goes between "." and "@" in a device's JID, so neither character may occur in it.
// QChar judges by Unicode, so letters and digits beyond ASCII pass, and "-" passes at either end
// too.
bool isName(const QString& text)
{
    if (text.isEmpty() || text.size() > 63)
        return false;
    for (const QChar c : text) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-')))
            return false;
    }
    return true;
}

} // namespace

QString Device::token() const
{
    return record.value(devicejson::MdmToken).toString();
}

int Device::id() const
{
    return record.value(devicejson::Id).toInt();
}

int Device::companyId() const
{
    return record.value(devicejson::Company).toObject().value(devicejson::Id).toInt();
}

PortalData::PortalData() = default;

QString PortalData::jidFor(const QString& token, const Company& company) const
{
    return token + QLatin1Char('.') + company.subdomain + QLatin1Char('@') + xmpp.domain;
}

bool PortalData::addDevice(int companyId, Device device)
{
    const Company* owner = company(companyId);
    const QString token = device.token();
    if (!owner || token.isEmpty() || m_index.contains(token))
        return false;
    QJsonObject& r = device.record;
    // A given id is kept without comparing it with those of other devices; the token is what must
    // be unique.
    if (!r.contains(devicejson::Id))
        r.insert(devicejson::Id, m_nextId);
    // Keeps the next id above the highest seen: after a device with id 40 the next one without an
    // id gets 41. A lower id given later does not bring the counter back.
    m_nextId = std::max(m_nextId, r.value(devicejson::Id).toInt() + 1);
    // Comes after the id is settled, since the default name contains it.
    fillMissing(r, devicejson::Name, QStringLiteral("Device %1").arg(r.value(devicejson::Id).toInt()));
    fillMissing(r, devicejson::OsType, 3);
    fillMissing(r, devicejson::Tools, devicejson::ToolTakeoverBit | devicejson::ToolQadTakeoverBit);
    fillMissing(r, devicejson::LoginOnXmpp, jidFor(token, *owner));
    // A company object already in the record stays, and companyId() reads that one, not the
    // argument.
    fillMissing(r, devicejson::Company,
                QJsonObject{{devicejson::Id, owner->id},
                            {devicejson::Name, owner->name},
                            {devicejson::Subdomain, owner->subdomain}});
    fillMissing(r, devicejson::Owner,
                QJsonObject{{devicejson::Id, 1}, {devicejson::Username, QStringLiteral("owner")}});
    fillMissing(r, devicejson::XmppOnline, 0);
    fillMissing(r, devicejson::HttpOnline, 0);
    // The size before the push is the position the device is about to take. The record reference
    // is not used after the move below.
    m_index.insert(token, int(m_devices.size()));
    m_devices.push_back(std::move(device));
    return true;
}

int PortalData::generateDevices(int companyId, int count, bool online, bool xmppAddress)
{
    const Company* owner = company(companyId);
    if (!owner)
        return 0;
    int added = 0;
    // The counter n numbers the attempts and added the successes. A token already known is skipped
    // and the next n tried: after a first call for 3 devices, a second for 2 passes over n 0 to 2
    // and adds n 3 and 4. A count of zero or less adds nothing.
    for (int n = 0; added < count; ++n) {
        // The token depends on nothing but the sub-domain and n, so it is the same in each run and
        // a fixture's group can name it beforehand.
        const QByteArray seed = owner->subdomain.toUtf8() + '/' + QByteArray::number(n);
        Device device;
        device.record.insert(devicejson::MdmToken,
                             QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Md5).toHex().toUpper()));
        device.record.insert(devicejson::OsType, added % 2 == 0 ? 3 : 4);
        device.record.insert(devicejson::XmppOnline, online ? 1 : 0);
        device.record.insert(devicejson::HttpOnline, online ? 1 : 0);
        // The empty string has to be put in explicitly: a missing member would be filled with a
        // JID by addDevice.
        if (!xmppAddress)
            device.record.insert(devicejson::LoginOnXmpp, QString());
        if (addDevice(companyId, device))
            ++added;
    }
    return added;
}

bool PortalData::removeDevice(const QString& token)
{
    const auto found = m_index.constFind(token);
    if (found == m_index.constEnd())
        return false;
    // Erasing moves the later devices down by one, so their stored positions no longer hold and
    // the index is built anew. Pointers obtained earlier from device() or sortedDevices() must not
    // be used after this.
    m_devices.erase(m_devices.begin() + *found);
    m_index.clear();
    for (int i = 0; i < int(m_devices.size()); ++i)
        m_index.insert(m_devices[size_t(i)].token(), i);
    for (Company& c : companies) {
        for (Group& g : c.groups)
            g.tokens.removeAll(token);
    }
    return true;
}

const Device* PortalData::device(const QString& token) const
{
    const auto found = m_index.constFind(token);
    return found == m_index.constEnd() ? nullptr : &m_devices[size_t(*found)];
}

// The pointer is good until a device is added or removed. The index keeps the token the device was
// added with, so changing the token in the record through this pointer does not change what the
// lookup finds.
Device* PortalData::device(const QString& token)
{
    const auto found = m_index.constFind(token);
    return found == m_index.constEnd() ? nullptr : &m_devices[size_t(*found)];
}

const Company* PortalData::company(int id) const
{
    for (const Company& c : companies) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

Company* PortalData::company(int id)
{
    // The cast to const selects the other overload; without it this one would call itself.
    return const_cast<Company*>(static_cast<const PortalData*>(this)->company(id));
}

// Letter case is ignored, and the first match in list order wins.
const Company* PortalData::companyBySubdomain(const QString& subdomain) const
{
    for (const Company& c : companies) {
        if (c.subdomain.compare(subdomain, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

bool PortalData::removeCompany(int id)
{
    for (int i = 0; i < companies.size(); ++i) {
        if (companies.at(i).id != id)
            continue;
        // Tokens are copied out first, because removeDevice changes the vector this loop walks
        // through. It also takes them out of the groups of other companies.
        QStringList tokens;
        for (const Device& d : m_devices) {
            if (d.companyId() == id)
                tokens.append(d.token());
        }
        for (const QString& token : qAsConst(tokens))
            removeDevice(token);
        companies.removeAt(i);
        return true;
    }
    return false;
}

const Group* PortalData::group(int id) const
{
    for (const Company& c : companies) {
        for (const Group& g : c.groups) {
            if (g.id == id)
                return &g;
        }
    }
    return nullptr;
}

std::vector<const Device*> PortalData::sortedDevices() const
{
    std::vector<const Device*> sorted;
    sorted.reserve(m_devices.size());
    for (const Device& d : m_devices)
        sorted.push_back(&d);
    // Devices with equal ids come in no defined order, as std::sort is not stable.
    std::sort(sorted.begin(), sorted.end(), [](const Device* a, const Device* b) { return a->id() > b->id(); });
    return sorted;
}

bool PortalData::readFixture(const QJsonObject& fixture, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // Everything is read into a separate object, so a failure halfway leaves the present data
    // untouched.
    PortalData read;
    const QJsonObject xmppObject = fixture.value(QLatin1String("xmpp")).toObject();
    // Settings the fixture omits, or gives with the wrong type, keep their present value;
    // accounts, companies and devices are replaced altogether. The domain must be set before the
    // devices below, whose JIDs are made from it.
    read.xmpp.domain = xmppObject.value(QLatin1String("domain")).toString(xmpp.domain);
    read.xmpp.host = xmppObject.value(QLatin1String("host")).toString(xmpp.host);
    read.xmpp.port = xmppObject.value(QLatin1String("port")).toInt(xmpp.port);
    read.xmpp.tlsMode = xmppObject.value(QLatin1String("tlsMode")).toInt(xmpp.tlsMode);
    read.xmpp.password = xmppObject.value(QLatin1String("password")).toString(xmpp.password);
    read.turnParams = fixture.value(QLatin1String("turnParams")).toString(turnParams);
    read.relayUrl = fixture.value(QLatin1String("relayUrl")).toString(relayUrl);

    for (const QJsonValue& value : fixture.value(QLatin1String("accounts")).toArray()) {
        const QJsonObject a = value.toObject();
        Account account;
        const QString kind = a.value(QLatin1String("kind")).toString(QStringLiteral("portal"));
        if (kind != QLatin1String("portal") && kind != QLatin1String("suite"))
            return fail(QStringLiteral("an account's kind is \"portal\" or \"suite\", not \"%1\"").arg(kind));
        account.kind = kind == QLatin1String("suite") ? Account::Suite : Account::Portal;
        account.username = a.value(QLatin1String("username")).toString();
        account.password = a.value(QLatin1String("password")).toString();
        if (account.username.isEmpty() || account.password.isEmpty())
            return fail(QStringLiteral("an account needs a username and a password"));
        account.otpCode = a.value(QLatin1String("otpCode")).toString();
        account.otpConfigurationRequired = a.value(QLatin1String("otpConfigurationRequired")).toBool();
        account.company = a.value(QLatin1String("company")).toString();
        account.displayName = a.value(QLatin1String("displayName")).toString(account.username);
        // Without a userId the account gets its place in the list, counted from 1.
        account.userId = a.value(QLatin1String("userId")).toInt(read.accounts.size() + 1);
        account.enterprise = a.value(QLatin1String("enterprise")).toBool();
        read.accounts.append(account);
    }

    struct GroupTokens
    {
        int companyId;
        int groupIndex;
        QStringList tokens;
    };
    // Groups are resolved after all companies are read, since they may name generated devices or
    // those of a later company. The group is noted by company id and index because the local
    // company is copied into the list afterwards.
    QList<GroupTokens> memberships;
    for (const QJsonValue& value : fixture.value(QLatin1String("companies")).toArray()) {
        const QJsonObject c = value.toObject();
        Company company;
        company.id = c.value(QLatin1String("id")).toInt();
        company.subdomain = c.value(QLatin1String("subdomain")).toString();
        company.name = c.value(QLatin1String("name")).toString(company.subdomain);
        if (company.id <= 0 || !isName(company.subdomain))
            return fail(QStringLiteral("a company needs a positive id and a sub-domain of letters, digits and \"-\""));
        if (read.company(company.id))
            return fail(QStringLiteral("company id %1 is given twice").arg(company.id));
        for (const QJsonValue& groupValue : c.value(QLatin1String("groups")).toArray()) {
            const QJsonObject g = groupValue.toObject();
            Group group;
            group.id = g.value(QLatin1String("id")).toInt();
            group.name = g.value(QLatin1String("name")).toString();
            if (group.id <= 0)
                return fail(QStringLiteral("a group needs a positive id"));
            QStringList tokens;
            for (const QJsonValue& token : g.value(QLatin1String("devices")).toArray())
                tokens.append(token.toString());
            memberships.append({company.id, company.groups.size(), tokens});
            company.groups.append(group);
        }
        // Has to precede the devices: addDevice looks the company up in this list.
        read.companies.append(company);
        for (const QJsonValue& deviceValue : c.value(QLatin1String("devices")).toArray()) {
            QJsonObject record = deviceValue.toObject();
            Device device;
            // Taking these members out, not just reading them, keeps the fake's own settings from
            // appearing in the record the portal lists.
            device.details = record.take(QLatin1String("details")).toObject();
            device.linkStatus = record.take(QLatin1String("linkStatus")).toInt(1);
            device.takeoverPolicy = record.take(QLatin1String("takeoverPolicy")).toInt(0);
            device.linkToken = record.take(QLatin1String("linkToken")).toString();
            device.record = record;
            if (!read.addDevice(company.id, device))
                return fail(QStringLiteral("a device of company %1 has no token, or one given before").arg(company.id));
        }
        const QJsonObject generate = c.value(QLatin1String("generate")).toObject();
        // Without a "generate" object the count is 0 and the call below adds nothing.
        const int count = generate.value(QLatin1String("count")).toInt();
        if (count < 0 || count > 1000000)
            return fail(QStringLiteral("generate.count is 0 to 1000000"));
        read.generateDevices(company.id, count, generate.value(QLatin1String("online")).toBool(),
                             generate.value(QLatin1String("xmpp")).toBool(true));
    }
    for (const GroupTokens& m : qAsConst(memberships)) {
        for (const QString& token : m.tokens) {
            if (!read.device(token))
                return fail(QStringLiteral("group lists an unknown device %1").arg(token));
        }
        read.company(m.companyId)->groups[m.groupIndex].tokens = m.tokens;
    }
    *this = std::move(read);
    return true;
}

} // namespace testsupport::fakeportal
