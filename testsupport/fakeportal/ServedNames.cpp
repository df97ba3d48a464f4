/*
 * Turns an environment name into the domains the fake portal answers for, and derives from them
 * the host check, the certificate names, the origins and the company label. The methods share only
 * the three fields, and the const ones change nothing.
 */
#include "testsupport/fakeportal/ServedNames.h"

#include "foundation/environment/ServiceDomains.h"

#include <QUrl>

namespace testsupport::fakeportal {

ServedNames ServedNames::forEnvironment(const QString& name)
{
    const QString upper = name.toUpper();
    ServedNames names;
    // Matching ignores case. An unknown name returns before the collector host is added, so all
    // three fields stay empty.
    if (upper == QLatin1String("TEST"))
        names = {service::TEST_PORTAL, service::TEST_SUITE, {}};
    else if (upper == QLatin1String("STAGING"))
        names = {service::STAGING_PORTAL, service::STAGING_SUITE, {}};
    else if (upper == QLatin1String("PREVIEW"))
        names = {service::PREVIEW_PORTAL, service::PREVIEW_SUITE, {}};
    else if (upper == QLatin1String("PRODUCTION") || upper == QLatin1String("EUC1"))
        names = {service::EUC1_PORTAL, service::EUC1_SUITE, {}};
    else if (upper == QLatin1String("US1"))
        names = {service::US1_PORTAL, service::US1_SUITE, {}};
    else
        return names;
    // Log-collector events go to the built-in collector until the portal's
    // configuration names another.
    names.extraHosts.append(QUrl(service::BUILTIN_COLLECTOR_ORIGIN).host());
    return names;
}

bool ServedNames::serves(const QString& host) const
{
    const QString h = host.toLower();
    for (const QString& domain : {portalDomain, suiteDomain}) {
        // The leading dot keeps the match on a label boundary: for the domain portal.test,
        // a.portal.test passes and aportal.test does not.
        if (!domain.isEmpty() && (h == domain || h.endsWith(QLatin1Char('.') + domain)))
            return true;
    }
    return extraHosts.contains(h);
}

QStringList ServedNames::certificateNames() const
{
    // A wildcard does not cover the bare domain itself, so both forms are listed.
    QStringList names{portalDomain, QStringLiteral("*.") + portalDomain, suiteDomain,
                      QStringLiteral("*.") + suiteDomain};
    return names + extraHosts;
}

QString ServedNames::portalOrigin(const QString& label) const
{
    return QStringLiteral("https://") + (label.isEmpty() ? QString() : label + QLatin1Char('.')) + portalDomain;
}

QString ServedNames::suiteOrigin() const
{
    return QStringLiteral("https://") + suiteDomain;
}

QString ServedNames::companyLabel(const QString& host) const
{
    const QString suffix = QLatin1Char('.') + portalDomain;
    if (!host.endsWith(suffix))
        return QString();
    const QString label = host.left(host.size() - suffix.size());
    // A dot left over means more than one level: under portal.test, a.portal.test gives a, while
    // a.b.portal.test gives an empty string.
    return label.contains(QLatin1Char('.')) ? QString() : label;
}

} // namespace testsupport::fakeportal
