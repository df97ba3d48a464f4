/*
 * Converts service records and lists of them to JSON and back. Writing leaves out a field that
 * holds its absent value, and reading puts that same value back when the member is missing, so
 * both directions must use the same absent value for each field. Lists are converted element by
 * element through the record functions, keeping order and length. The bool in each result is true
 * throughout.
 */
#include "remote/services/service/ServiceJson.h"

#include "remote/filesys/JsonValues.h"
#include "remote/services/service/ServiceFields.h"

namespace remote::base {

using service::Service;
using service::ServiceList;

namespace {

qint32 readInt32(const QJsonObject& json, const QString& key, qint32 absent)
{
    return filesys::json::readInt32(json.value(key), absent);
}

} // namespace

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, Service>(const Service& service)
{
    namespace f = ServiceFields;
    QJsonObject json;
    const auto text = [&json](const QString& key, const QString& value) {
        if (!value.isEmpty())
            json.insert(key, value);
    };
    // The absent value differs by field: a pid of 0 is written because -1 marks no pid, while a
    // state of 0 is left out.
    const auto number = [&json](const QString& key, qint32 value, qint32 absent) {
        if (value != absent)
            json.insert(key, value);
    };
    text(f::TOKEN, service.token);
    text(f::NAME, service.name);
    text(f::DISPLAY, service.display);
    text(f::GROUP, service.group);
    number(f::PID, service.pid, Service::kNoPid);
    number(f::TYPE, service.type, 0);
    // The test must come before the mask: -1 has all bits set, so masking it would give 3 and
    // announce both abilities. A value of 5 is written as 1, and 0 is still written, meaning that
    // neither control is accepted.
    if (service.accept != Service::kNoAccept)
        json.insert(f::ACCEPT, service.accept & (Service::ACCEPT_STOP | Service::ACCEPT_PAUSE_CONTINUE));
    number(f::START_TYPE, service.startType, Service::kNoStartType);
    number(f::STATE, service.state, Service::STATE_NONE);
    number(f::STAGE, service.stage, 0);
    // Tests the pointer, not the length, so an empty list is written as an empty array and stays
    // distinct from no list.
    if (service.dependents)
        json.insert(f::DEPENDENTS, serialize<QJsonArray>(*service.dependents).first);
    return {json, true};
}

template <>
std::pair<Service, bool> deserialize<Service, QJsonObject>(const QJsonObject& json)
{
    namespace f = ServiceFields;
    Service service;
    service.token = json.value(f::TOKEN).toString();
    service.name = json.value(f::NAME).toString();
    service.display = json.value(f::DISPLAY).toString();
    service.group = json.value(f::GROUP).toString();
    // With another fallback, a field the sender left out would look like a real value and
    // overwrite a known one in Service::update.
    service.pid = readInt32(json, f::PID, Service::kNoPid);
    service.type = readInt32(json, f::TYPE, 0);
    // Taken as it comes: the mask to two bits is applied on writing alone.
    service.accept = readInt32(json, f::ACCEPT, Service::kNoAccept);
    service.startType = readInt32(json, f::START_TYPE, Service::kNoStartType);
    service.state = readInt32(json, f::STATE, Service::STATE_NONE);
    service.stage = readInt32(json, f::STAGE, 0);
    const QJsonValue dependents = json.value(f::DEPENDENTS);
    // Otherwise the pointer stays null, and a later Service::update keeps the list it already has.
    if (dependents.isArray()) {
        service.dependents = std::make_shared<QStringList>(deserialize<QStringList>(dependents.toArray()).first);
    }
    return {service, true};
}

template <>
std::pair<QJsonArray, bool> serialize<QJsonArray, ServiceList>(const ServiceList& list)
{
    QJsonArray array;
    for (const Service& service : list)
        array.append(serialize<QJsonObject>(service).first);
    return {array, true};
}

template <>
std::pair<ServiceList, bool> deserialize<ServiceList, QJsonArray>(const QJsonArray& json)
{
    ServiceList list;
    for (const QJsonValue& element : json)
        list.push_back(deserialize<Service>(element.toObject()).first);
    return {list, true};
}

} // namespace remote::base
