#pragma once

#include "remote/base/Error.h"
#include "remote/services/StringListJson.h"
#include "remote/services/service/ServiceRecords.h"

#include <QJsonArray>
#include <QJsonObject>

// JSON form of a service record: only fields that are not absent are
// written, "accept" masked to its two bits. Reading never fails: a member
// that is missing or not of its type (a number must be whole and within the
// signed 32-bit range) reads as absent, "dep" only from an array, and a
// list element that is not an object as a record with every field absent.
namespace remote::base {

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, service::Service>(const service::Service& service);
template <>
std::pair<service::Service, bool> deserialize<service::Service, QJsonObject>(const QJsonObject& json);

template <>
std::pair<QJsonArray, bool> serialize<QJsonArray, service::ServiceList>(const service::ServiceList& list);
template <>
std::pair<service::ServiceList, bool> deserialize<service::ServiceList, QJsonArray>(const QJsonArray& json);

} // namespace remote::base
