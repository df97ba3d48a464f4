/*
 * Carries service calls to the other device and its pushed states back. Requests go straight to
 * the current delegate together with their callback, and nothing about them is remembered here.
 * Pushes take the opposite way: the token in the response selects the callback stored for it
 * earlier.
 */
#include "remote/services/service/RemoteServiceInfoProvider.h"

namespace remote::service {

void RemoteServiceInfoProvider::fetchServiceList(ServiceListCallback cb)
{
    if (const auto target = delegate())
        target->fetchServiceList(std::move(cb));
}

void RemoteServiceInfoProvider::changeServiceState(const QString& name, Service::Command command, ServiceCallback cb)
{
    if (const auto target = delegate())
        target->changeServiceState(name, command, std::move(cb));
}

void RemoteServiceInfoProvider::changeServiceState(const ServiceRequest& request, ServiceCallback cb)
{
    if (const auto target = delegate())
        target->changeServiceState(request, std::move(cb));
}

void RemoteServiceInfoProvider::configService(const ConfigServiceRequest& request, ServiceCallback cb)
{
    if (const auto target = delegate())
        target->configService(request, std::move(cb));
}

void RemoteServiceInfoProvider::commandStatus(const QString& token, ServiceCallback cb)
{
    if (const auto target = delegate())
        target->commandStatus(token, std::move(cb));
}

void RemoteServiceInfoProvider::commandProgress(const ServiceResponse& response)
{
    // A copy: the callback may subscribe again and change the table.
    const ServiceCallback subscription = m_subscriptions.value(response.first.token);
    // A token nobody subscribed to yields an empty pointer from value(), and the push is ignored.
    if (subscription)
        (*subscription)(response);
}

bool RemoteServiceInfoProvider::subscribeOnProgress(const QString& token, ServiceCallback cb)
{
    // An empty callback is not stored, so it does not block a later real one for the same token.
    // Entries are not removed after a final state, so a reused token still reaches its first
    // subscriber.
    if (cb && !m_subscriptions.contains(token))
        m_subscriptions.insert(token, std::move(cb));
    return true;
}

} // namespace remote::service
