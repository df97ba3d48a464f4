/*
 * Loads a JSON fixture, checks the parts a demonstration needs and answers questions about it.
 * read has to come first, since it alone fills m_fixture; the getters search that object anew at
 * each call and keep no results. portalFixture changes a copy, so the fixture stays as it was read
 * and can be filled in again with other ports or secrets. Missing members come out of Qt's JSON
 * classes as empty values, and read decides which of them are errors.
 */
#include "testsupport/demo/DemoFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace testsupport::demo {

namespace {
const QLatin1String DEMO("demo");
const QLatin1String HOST_DEVICE("hostDevice");
const QLatin1String XMPP("xmpp");
const QLatin1String COMPANIES("companies");
const QLatin1String SUBDOMAIN("subdomain");
const QLatin1String DEVICES("devices");
// The member of a device that is compared with the host device's token.
const QLatin1String TOKEN("mdm_token");
} // namespace

// The ":/" prefix names a Qt resource, so the file is found only in a program that has it compiled
// in.
QString DemoFixture::builtInPath()
{
    return QStringLiteral(":/demo/demo-fixture.json");
}

// `error` must point to a string; it is written only on failure. A file refused by one of the last
// two checks has already replaced the earlier fixture.
bool DemoFixture::read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("%1 is no JSON object: %2").arg(path, parseError.errorString());
        return false;
    }
    // Stored before the remaining checks, because account() and the host device getters read it.
    m_fixture = document.object();
    if (account().username.isEmpty()) {
        *error = QStringLiteral("%1 names no portal account").arg(path);
        return false;
    }
    const QString host = hostDeviceToken();
    // A fixture without a host device is accepted. One that names a device must have it in a
    // company with a sub-domain, as hostDeviceUser is empty otherwise.
    if (!host.isEmpty() && hostDeviceUser().isEmpty()) {
        *error = QStringLiteral("%1: the host device %2 is not a device of a company").arg(path, host);
        return false;
    }
    return true;
}

QJsonObject DemoFixture::portalFixture(quint16 xmppPort, const QString& relayUrl, const QString& turnParams,
                                       const QString& xmppPassword, const QString& hostLinkToken) const
{
    QJsonObject fixture = m_fixture;
    const QString host = hostDeviceToken();
    QJsonArray companies = fixture.value(COMPANIES).toArray();
    // Without a host device the loop is skipped: an empty token would equal that of each device
    // that has none, and those would get the link token.
    for (int c = 0; c < companies.size() && !host.isEmpty(); ++c) {
        QJsonObject company = companies.at(c).toObject();
        QJsonArray devices = company.value(DEVICES).toArray();
        for (int d = 0; d < devices.size(); ++d) {
            QJsonObject device = devices.at(d).toObject();
            if (device.value(TOKEN).toString() != host)
                continue;
            device.insert(QStringLiteral("linkToken"), hostLinkToken);
            // Qt's JSON containers hand out copies, so each change is put back level by level: the
            // device into its list, the list into the company, the company into the companies.
            devices.replace(d, device);
        }
        company.insert(DEVICES, devices);
        companies.replace(c, company);
    }
    fixture.insert(COMPANIES, companies);
    // Starts from the fixture's own object, so members not set here, such as the domain, are kept.
    QJsonObject xmpp = fixture.value(XMPP).toObject();
    xmpp.insert(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
    xmpp.insert(QStringLiteral("port"), int(xmppPort));
    // The test prosody speaks plain text, on loopback only.
    xmpp.insert(QStringLiteral("tlsMode"), 1);
    xmpp.insert(QStringLiteral("password"), xmppPassword);
    fixture.insert(XMPP, xmpp);
    fixture.insert(QStringLiteral("relayUrl"), relayUrl);
    fixture.insert(QStringLiteral("turnParams"), turnParams);
    return fixture;
}

QString DemoFixture::xmppDomain() const
{
    return m_fixture.value(XMPP).toObject().value(QLatin1String("domain")).toString(QStringLiteral("kv.test"));
}

DemoAccount DemoFixture::account() const
{
    for (const QJsonValue& value : m_fixture.value(QLatin1String("accounts")).toArray()) {
        const QJsonObject a = value.toObject();
        // An account without a "kind" counts as a portal account; others are passed over. When
        // none is left the result is empty, which makes read fail.
        if (a.value(QLatin1String("kind")).toString(QStringLiteral("portal")) != QLatin1String("portal"))
            continue;
        return DemoAccount{a.value(QLatin1String("company")).toString(), a.value(QLatin1String("username")).toString(),
                           a.value(QLatin1String("password")).toString(), a.value(QLatin1String("otpCode")).toString()};
    }
    return {};
}

QStringList DemoFixture::companySubdomains() const
{
    QStringList names;
    // Gives one entry for each company in the file's order, an empty one where the sub-domain is
    // missing.
    for (const QJsonValue& company : m_fixture.value(COMPANIES).toArray())
        names.append(company.toObject().value(SUBDOMAIN).toString());
    return names;
}

QString DemoFixture::hostDeviceToken() const
{
    return m_fixture.value(DEMO).toObject().value(HOST_DEVICE).toString();
}

QString DemoFixture::hostDeviceCompany() const
{
    const QString token = hostDeviceToken();
    // Without this check an empty token would match the first device that has no token.
    if (token.isEmpty())
        return {};
    for (const QJsonValue& company : m_fixture.value(COMPANIES).toArray()) {
        for (const QJsonValue& device : company.toObject().value(DEVICES).toArray()) {
            // The comparison is exact, so upper and lower case matter. When two companies list the
            // token, the first one counts.
            if (device.toObject().value(TOKEN).toString() == token)
                return company.toObject().value(SUBDOMAIN).toString();
        }
    }
    return {};
}

QString DemoFixture::hostDeviceUser() const
{
    const QString company = hostDeviceCompany();
    // Token "AB12" in company "acme" gives "AB12.acme".
    return company.isEmpty() ? QString() : hostDeviceToken() + QLatin1Char('.') + company;
}

} // namespace testsupport::demo
