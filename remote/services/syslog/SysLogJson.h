#pragma once

#include "remote/base/Error.h"
#include "remote/services/StringListJson.h"
#include "remote/services/syslog/SysLogRecords.h"

#include <QJsonArray>
#include <QJsonObject>

// JSON form of the system log records. An entry always writes its record
// number, id, time stamp, type, category, message and data (lower-case hex),
// its process, source, host and user ids only when not 0. A page writes all
// eight members, its tables as objects keyed by the decimal id. A filter
// writes only the criteria that are set, times as milliseconds since the
// epoch. Settings write all seven members. Readers never fail: numbers are
// converted as QVariant converts them (texts of digits included, a "type"
// or "category" cut to 16 bits), a table name that is no number is id 0,
// and a missing member gives the record's default.
namespace remote::base {

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, syslog::LogEntry>(const syslog::LogEntry& entry);
template <>
std::pair<syslog::LogEntry, bool> deserialize<syslog::LogEntry, QJsonObject>(const QJsonObject& json);

template <>
std::pair<QJsonArray, bool> serialize<QJsonArray, syslog::LogEntryList>(const syslog::LogEntryList& entries);
template <>
std::pair<syslog::LogEntryList, bool> deserialize<syslog::LogEntryList, QJsonArray>(const QJsonArray& json);

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, syslog::LogNameTable>(const syslog::LogNameTable& table);
template <>
std::pair<syslog::LogNameTable, bool> deserialize<syslog::LogNameTable, QJsonObject>(const QJsonObject& json);

// Only the page is written.
template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, std::pair<syslog::LogEntryListResponse, Error>>(
    const std::pair<syslog::LogEntryListResponse, Error>& page);
template <>
std::pair<syslog::LogEntryListResponse, bool> deserialize<syslog::LogEntryListResponse, QJsonObject>(
    const QJsonObject& json);

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, syslog::LogFilterInfo>(const syslog::LogFilterInfo& filter);
template <>
std::pair<syslog::LogFilterInfo, bool> deserialize<syslog::LogFilterInfo, QJsonObject>(const QJsonObject& json);

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, syslog::LogSettingsResponse>(
    const syslog::LogSettingsResponse& settings);
template <>
std::pair<syslog::LogSettingsResponse, bool> deserialize<syslog::LogSettingsResponse, QJsonObject>(
    const QJsonObject& json);

} // namespace remote::base
