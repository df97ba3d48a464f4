/*
 * Converts file, volume, operation and erase records to JSON objects and back, and lists of files
 * and volumes to arrays. The list conversions go through writeList() and readList(), which call
 * the conversion of the element type; an erase result nests the JSON of its error in the same way.
 * Reading is lenient: the second value returned here is true in both directions, and a text that
 * is missing reads as empty, so a caller cannot tell an incomplete record by the flag.
 */
#include "remote/filesys/RecordJson.h"

#include "remote/filesys/FileFields.h"
#include "remote/filesys/JsonValues.h"

namespace remote::base {

using namespace filesys;

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, File>(const File& file)
{
    // Flags and permissions are read back as unsigned 32-bit numbers, and qint64 holds that whole
    // range: 4294967295 stays positive, where an int would make it -1. Size and times go through
    // double, which is exact for whole numbers up to 9007199254740992 (2 to the power 53).
    return {QJsonObject{{FileFields::NAME, file.name},
                        {FileFields::FLAGS, qint64(file.flags)},
                        {FileFields::SIZE, double(file.size)},
                        {FileFields::OWNER, file.owner},
                        {FileFields::TIME_CREATED, double(file.timeCreated)},
                        {FileFields::TIME_MODIFIED, double(file.timeModified)},
                        {FileFields::TIME_ACCESSED, double(file.timeAccessed)},
                        {FileFields::PERMISSIONS, qint64(file.permissions)}},
            true};
}

template <>
std::pair<File, bool> deserialize<File, QJsonObject>(const QJsonObject& json)
{
    File file;
    file.name = json.value(FileFields::NAME).toString();
    file.flags = json::readUInt32(json.value(FileFields::FLAGS));
    file.size = json::readInt64(json.value(FileFields::SIZE));
    file.owner = json.value(FileFields::OWNER).toString();
    file.timeCreated = json::readInt64(json.value(FileFields::TIME_CREATED));
    file.timeModified = json::readInt64(json.value(FileFields::TIME_MODIFIED));
    file.timeAccessed = json::readInt64(json.value(FileFields::TIME_ACCESSED));
    file.permissions = json::readUInt32(json.value(FileFields::PERMISSIONS));
    return {file, true};
}

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, Volume>(const Volume& volume)
{
    return {QJsonObject{{VolumeFields::NAME, volume.name},
                        {VolumeFields::DISPLAY_NAME, volume.displayName},
                        {VolumeFields::FLAGS, int(volume.flags)},
                        {VolumeFields::SEPARATOR, volume.separator}},
            true};
}

template <>
std::pair<Volume, bool> deserialize<Volume, QJsonObject>(const QJsonObject& json)
{
    Volume volume;
    volume.name = json.value(VolumeFields::NAME).toString();
    volume.displayName = json.value(VolumeFields::DISPLAY_NAME).toString();
    // Only the low 16 bits of the number are kept, so 65537 becomes 1.
    volume.flags = quint16(json::readInt32(json.value(VolumeFields::FLAGS)));
    volume.separator = json.value(VolumeFields::SEPARATOR).toString();
    return {volume, true};
}

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, FileOperationResponse>(const FileOperationResponse& response)
{
    // The source path is always written, the other two members only when they say something.
    // Leaving them out loses nothing, since the reader takes a missing destination as empty and a
    // missing folder mark as false.
    QJsonObject json{{FileOperationFields::SOURCE, response.path}};
    if (!response.newPath.isEmpty())
        json.insert(FileOperationFields::DEST, response.newPath);
    if (response.isDir)
        json.insert(FileOperationFields::ISDIR, true);
    return {json, true};
}

template <>
std::pair<FileOperationResponse, bool> deserialize<FileOperationResponse, QJsonObject>(const QJsonObject& json)
{
    FileOperationResponse response;
    response.path = json.value(FileOperationFields::SOURCE).toString();
    response.newPath = json.value(FileOperationFields::DEST).toString();
    response.isDir = json.value(FileOperationFields::ISDIR).toBool();
    return {response, true};
}

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, ItemEraseResult>(const ItemEraseResult& item)
{
    // Unlike in an operation response, the folder mark is written when false too, and the error
    // also when it is OK, so each result has the same three members.
    return {QJsonObject{{FileOperationFields::SOURCE, item.path},
                        {FileOperationFields::ISDIR, item.isDir},
                        {ErrorFields::Error, serialize<QJsonObject>(item.error).first}},
            true};
}

template <>
std::pair<ItemEraseResult, bool> deserialize<ItemEraseResult, QJsonObject>(const QJsonObject& json)
{
    ItemEraseResult item;
    item.path = json.value(FileOperationFields::SOURCE).toString();
    item.isDir = json.value(FileOperationFields::ISDIR).toBool();
    // Without an error object, an empty one is passed on, and the reader of Error decides what
    // that means.
    item.error = deserialize<Error>(json.value(ErrorFields::Error).toObject()).first;
    return {item, true};
}

namespace {

template <typename List>
QJsonArray writeList(const List& list)
{
    QJsonArray array;
    // Array order is list order, and an empty list gives an empty array. The flag of each element
    // is dropped, which hides nothing for files and volumes, as theirs is true.
    for (const auto& element : list)
        array.append(serialize<QJsonObject>(element).first);
    return array;
}

template <typename List>
List readList(const QJsonArray& array)
{
    List list;
    // An element that is not an object is read as an empty one rather than left out, so the list
    // is as long as the array: one file object followed by the number 5 gives two files, the
    // second with an empty name.
    for (const QJsonValue& element : array)
        list.push_back(deserialize<typename List::value_type>(element.toObject()).first);
    return list;
}

} // namespace

template <>
std::pair<QJsonArray, bool> serialize<QJsonArray, FileList>(const FileList& files)
{
    return {writeList(files), true};
}

template <>
std::pair<FileList, bool> deserialize<FileList, QJsonArray>(const QJsonArray& json)
{
    return {readList<FileList>(json), true};
}

template <>
std::pair<QJsonArray, bool> serialize<QJsonArray, VolumeList>(const VolumeList& volumes)
{
    return {writeList(volumes), true};
}

template <>
std::pair<VolumeList, bool> deserialize<VolumeList, QJsonArray>(const QJsonArray& json)
{
    return {readList<VolumeList>(json), true};
}

} // namespace remote::base
