/*
 * Converts string lists to JSON arrays and back, element by element, for the shared serialize and
 * deserialize templates.
 */
#include "remote/services/StringListJson.h"

namespace remote::base {

template <>
std::pair<QJsonArray, bool> serialize<QJsonArray, QStringList>(const QStringList& list)
{
    return {QJsonArray::fromStringList(list), true};
}

template <>
std::pair<QStringList, bool> deserialize<QStringList, QJsonArray>(const QJsonArray& json)
{
    QStringList list;
    list.reserve(json.size());
    // No element is skipped: ["a", 5] gives two entries.
    for (const QJsonValue& element : json)
        list.append(element.toString());
    return {list, true};
}

} // namespace remote::base
