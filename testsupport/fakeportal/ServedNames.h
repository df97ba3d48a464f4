#pragma once

#include <QString>
#include <QStringList>

namespace testsupport::fakeportal {

// The host names the fake serves: the portal domain with any company label
// below it, the suite domain, and the labels of the services derived from
// the portal domain.
struct ServedNames
{
    QString portalDomain;
    QString suiteDomain;
    // Further hosts answered like the portal (the built-in log collector).
    QStringList extraHosts;

    // The domains of an environment name (TEST, STAGING, PREVIEW,
    // PRODUCTION or US1); empty domains for another name.
    static ServedNames forEnvironment(const QString& name);
    bool serves(const QString& host) const;
    // The names a certificate must hold.
    QStringList certificateNames() const;
    // "https://<label>.<portal domain>"; the bare domain for an empty label.
    QString portalOrigin(const QString& label) const;
    QString suiteOrigin() const;
    // The first label of a host one level below the portal domain; empty
    // for another host.
    QString companyLabel(const QString& host) const;
};

} // namespace testsupport::fakeportal
