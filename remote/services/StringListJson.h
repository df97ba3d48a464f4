#pragma once

#include "remote/base/Error.h"

#include <QJsonArray>
#include <QStringList>

// A list of texts as a JSON array of strings; an element that is not a
// string reads as the empty text.
namespace remote::base {

template <>
std::pair<QJsonArray, bool> serialize<QJsonArray, QStringList>(const QStringList& list);
template <>
std::pair<QStringList, bool> deserialize<QStringList, QJsonArray>(const QJsonArray& json);

} // namespace remote::base
