/*
 * Puts the fake portal into a known state for a test case and turns string and integer arguments
 * from QML into calls on it. reset() comes first: it rebuilds the account, company and devices
 * that the other methods work on and marks where the request log starts for this case. The tree
 * methods then edit the portal's data in place, while the fault and answer methods shape its
 * coming replies. The portal is held by plain pointer and must outlive this object.
 */
#include "testsupport/FakePortalControl.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace testsupport {

using fakeportal::PortalRoutes;

FakePortalControl::FakePortalControl(FakePortal* fake, QObject* parent)
    : QObject(parent)
    , m_fake(fake)
{
}

void FakePortalControl::reset(int generated)
{
    m_fake->clearFaults();
    m_fake->setReportsItemCount(true);
    m_fake->closeAllSessions();
    const QJsonObject fixture = QJsonDocument::fromJson(R"({
        "accounts": [{"kind": "portal", "company": "acme", "username": "tech@acme.example",
                      "password": "tech-pass"}],
        "companies": [{"id": 12, "name": "Acme", "subdomain": "acme",
                       "devices": [{"mdm_token": "PC1", "name": "PC-1",
                                    "details": {"hardware": {"serial_number": "SN-1"}}},
                                   {"mdm_token": "MAC1", "name": "Mac-1", "os_type": 4}]}]
    })").object();
    // Loading replaces the portal's data, so it has to come before generateDevices(), which adds
    // to company 12 of this fixture.
    m_fake->loadFixture(fixture);
    m_fake->data().generateDevices(12, generated);
    // The portal's log keeps growing across cases; requests() starts at this index instead. With 7
    // recorded here and 10 later, it looks at entries 7, 8 and 9.
    m_skip = m_fake->requests().size();
}

QString FakePortalControl::openSession()
{
    return m_fake->openSession(QStringLiteral("tech@acme.example"));
}

QStringList FakePortalControl::tokens() const
{
    QStringList out;
    for (const auto& device : m_fake->data().devices())
        out.append(device.token());
    return out;
}

bool FakePortalControl::addCompany(int id, const QString& name)
{
    if (m_fake->data().company(id))
        return false;
    fakeportal::Company company;
    company.id = id;
    company.name = name;
    company.subdomain = QStringLiteral("customer%1").arg(id);
    m_fake->data().companies.append(company);
    return true;
}

bool FakePortalControl::setGroup(int companyId, int groupId, const QString& name, const QStringList& tokens)
{
    fakeportal::Company* company = m_fake->data().company(companyId);
    if (!company)
        return false;
    fakeportal::Group group{groupId, name, tokens};
    for (fakeportal::Group& known : company->groups) {
        if (known.id == groupId) {
            known = group;
            return true;
        }
    }
    // This company's own groups were checked above, so a hit here belongs to another company. If
    // group 5 is under company 12, setGroup(12, 5, ...) overwrites it, but setGroup(13, 5, ...)
    // returns false.
    if (m_fake->data().group(groupId))
        return false;
    company->groups.append(group);
    return true;
}

bool FakePortalControl::removeGroup(int groupId)
{
    for (fakeportal::Company& company : m_fake->data().companies) {
        for (int i = 0; i < company.groups.size(); ++i) {
            if (company.groups.at(i).id == groupId) {
                // Removing shifts the later indexes, which is harmless because the search ends
                // here.
                company.groups.removeAt(i);
                return true;
            }
        }
    }
    return false;
}

bool FakePortalControl::setFault(const QString& route, const QString& fault, int page, int times)
{
    // "None" has no entry, so it is rejected like a misspelt name; clearFaults() is the way to
    // lift a fault.
    static const QMap<QString, FakePortal::Fault> faults{
        {"NoAnswer", FakePortal::Fault::NoAnswer},       {"Unauthorized", FakePortal::Fault::Unauthorized},
        {"Forbidden", FakePortal::Fault::Forbidden},     {"ServerError", FakePortal::Fault::ServerError},
        {"EmptyBody", FakePortal::Fault::EmptyBody},     {"NotJson", FakePortal::Fault::NotJson},
        {"Hang", FakePortal::Fault::Hang}};
    const FakePortal::Route r = PortalRoutes::routeNamed(route);
    if (r == FakePortal::Route::Unknown || !faults.contains(fault))
        return false;
    m_fake->setFault(r, faults.value(fault), page, times);
    return true;
}

void FakePortalControl::answerNext(int status, const QString& body, int delayMs)
{
    ScriptedAnswer answer = ScriptedAnswer::withStatus(status, body.toUtf8());
    answer.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    answer.delayMs = delayMs;
    m_fake->enqueue(answer);
}

QVariantList FakePortalControl::requests(const QString& route) const
{
    QVariantList out;
    const auto& all = m_fake->requests();
    for (int i = m_skip; i < all.size(); ++i) {
        // An empty route takes everything since the reset.
        if (route.isEmpty() || FakePortal::routeOf(all.at(i)) == PortalRoutes::routeNamed(route))
            out.append(all.at(i).toVariantMap());
    }
    return out;
}

} // namespace testsupport
