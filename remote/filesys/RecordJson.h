#pragma once

#include "remote/base/Error.h"
#include "remote/filesys/EraseRecords.h"
#include "remote/filesys/ListingRecords.h"

#include <QJsonArray>
#include <QJsonObject>

// JSON forms of the file-system records. Writers always succeed; readers take
// a member's default for anything missing or mistyped and succeed too.
namespace remote::base {

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, filesys::File>(const filesys::File& file);
template <>
std::pair<filesys::File, bool> deserialize<filesys::File, QJsonObject>(const QJsonObject& json);

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, filesys::Volume>(const filesys::Volume& volume);
template <>
std::pair<filesys::Volume, bool> deserialize<filesys::Volume, QJsonObject>(const QJsonObject& json);

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, filesys::FileOperationResponse>(
    const filesys::FileOperationResponse& response);
template <>
std::pair<filesys::FileOperationResponse, bool> deserialize<filesys::FileOperationResponse, QJsonObject>(
    const QJsonObject& json);

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, filesys::ItemEraseResult>(const filesys::ItemEraseResult& item);
template <>
std::pair<filesys::ItemEraseResult, bool> deserialize<filesys::ItemEraseResult, QJsonObject>(const QJsonObject& json);

// Lists: one element per entry, in order; an array element that is not an
// object reads as an entry with all defaults.
template <>
std::pair<QJsonArray, bool> serialize<QJsonArray, filesys::FileList>(const filesys::FileList& files);
template <>
std::pair<filesys::FileList, bool> deserialize<filesys::FileList, QJsonArray>(const QJsonArray& json);
template <>
std::pair<QJsonArray, bool> serialize<QJsonArray, filesys::VolumeList>(const filesys::VolumeList& volumes);
template <>
std::pair<filesys::VolumeList, bool> deserialize<filesys::VolumeList, QJsonArray>(const QJsonArray& json);

} // namespace remote::base
