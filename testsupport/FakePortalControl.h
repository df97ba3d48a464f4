#pragma once

// The fake portal as Qt Quick Test cases drive it: fresh data, faults,
// scripted answers and the requests it saw.

#include "testsupport/FakePortal.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace testsupport {

class FakePortalControl : public QObject
{
    Q_OBJECT
public:
    FakePortalControl(FakePortal* fake, QObject* parent);

    // Fresh data: the account tech@acme.example of company "acme" (id 12)
    // with the devices PC1 and MAC1 and `generated` more; no faults.
    Q_INVOKABLE void reset(int generated = 0);
    Q_INVOKABLE QString openSession();
    Q_INVOKABLE QString portalOrigin(const QString& company) const { return m_fake->portalOrigin(company); }
    Q_INVOKABLE QString toolsApiOrigin() const { return m_fake->toolsApiOrigin(); }
    Q_INVOKABLE QString relayUrl() const { return m_fake->relayUrl(); }
    Q_INVOKABLE QStringList tokens() const;
    Q_INVOKABLE bool removeDevice(const QString& token) { return m_fake->data().removeDevice(token); }

    // The customers and groups of the tree. A customer id is added once; a
    // group is added, or takes the new name and devices.
    Q_INVOKABLE bool addCompany(int id, const QString& name);
    Q_INVOKABLE bool removeCompany(int id) { return m_fake->data().removeCompany(id); }
    Q_INVOKABLE bool setGroup(int companyId, int groupId, const QString& name, const QStringList& tokens);
    Q_INVOKABLE bool removeGroup(int groupId);

    // A fault by names: FakePortal::Route and FakePortal::Fault enumerators.
    Q_INVOKABLE bool setFault(const QString& route, const QString& fault, int page = -1, int times = -1);
    Q_INVOKABLE void clearFaults() { m_fake->clearFaults(); }
    Q_INVOKABLE void setReportsItemCount(bool on) { m_fake->setReportsItemCount(on); }
    // The answer to the next request of any route, after delayMs.
    Q_INVOKABLE void answerNext(int status, const QString& body, int delayMs = 0);

    // The requests since the last reset, all or of one route.
    Q_INVOKABLE QVariantList requests(const QString& route = QString()) const;
    Q_INVOKABLE int requestCount(const QString& route) const { return requests(route).size(); }

private:
    FakePortal* m_fake;
    int m_skip = 0;
};

} // namespace testsupport
