#pragma once

#include "remote/base/Error.h"
#include "remote/services/process/ProcessRecords.h"

#include <QJsonArray>
#include <QJsonObject>

// JSON form of a process. "pid" 4294967295 travels as -1 (and reads back);
// the 32-bit members read as the JSON library's signed 32-bit conversion, so
// a "parentPid" above 2^31 - 1 reads as 0. The extended values travel only
// with `hasExtendedUsage`, which a reader sets when "gpuUsage",
// "gpuEngine", "networkMBps" or "diskMBps" holds something ("ioMBps" alone
// does not count). Neither direction fails; a list element that is not an
// object reads as a record of defaults.
namespace remote::base {

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, process::Process>(const process::Process& process);
template <>
std::pair<process::Process, bool> deserialize<process::Process, QJsonObject>(const QJsonObject& json);

template <>
std::pair<QJsonArray, bool> serialize<QJsonArray, process::ProcessList>(const process::ProcessList& list);
template <>
std::pair<process::ProcessList, bool> deserialize<process::ProcessList, QJsonArray>(const QJsonArray& json);

} // namespace remote::base
