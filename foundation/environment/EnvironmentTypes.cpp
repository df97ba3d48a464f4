/*
 * Turns environment and location numbers into their texts and holds the one table that maps such
 * pairs to portal and suite domains.
 */
#include "foundation/environment/EnvironmentTypes.h"

#include "foundation/environment/ServiceDomains.h"

QString environmentText(int environment)
{
    // The range is checked before the cast to size_t: -1 would otherwise become a huge index and
    // at() would throw.
    return environment >= 0 && environment < int(Environments.size()) ? Environments.at(size_t(environment)) : QString();
}

QString locationText(int location)
{
    return location >= 0 && location < int(Locations.size()) ? Locations.at(size_t(location)) : QString();
}

QVector<EnvEntry>& EnvironmentsArr()
{
    // Built on the first call and returned by reference, so a row appended by one caller is seen
    // by later ones.
    static QVector<EnvEntry> table{
        {ENVIRONMENT_LOCATION_EUC1_ID, BUILD_ENVIRONMENT_TEST_ID, {service::TEST_PORTAL, service::TEST_SUITE}},
        {ENVIRONMENT_LOCATION_EUC1_ID, BUILD_ENVIRONMENT_STAGING_ID, {service::STAGING_PORTAL, service::STAGING_SUITE}},
        {ENVIRONMENT_LOCATION_EUC1_ID, BUILD_ENVIRONMENT_PREVIEW_ID, {service::PREVIEW_PORTAL, service::PREVIEW_SUITE}},
        {ENVIRONMENT_LOCATION_EUC1_ID, BUILD_ENVIRONMENT_PRODUCTION_ID, {service::EUC1_PORTAL, service::EUC1_SUITE}},
        {ENVIRONMENT_LOCATION_US1_ID, BUILD_ENVIRONMENT_PRODUCTION_ID, {service::US1_PORTAL, service::US1_SUITE}},
    };
    return table;
}
