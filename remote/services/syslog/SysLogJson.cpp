/*
 * Converts log entries, name tables, pages, filters and settings to and from JSON. The page
 * converters call those for entry lists and name tables, and the list converters call the one for
 * a single entry, so a change to the entry form reaches whole pages. The helpers at the top hold
 * the rules for numbers and optional members. The specializations here return true as their second
 * value, which is why nested calls take the first value and drop the flag.
 */
#include "remote/services/syslog/SysLogJson.h"

#include "remote/services/JsonNumbers.h"
#include "remote/services/syslog/SysLogCommands.h"
#include "remote/services/syslog/SysLogFields.h"
#include "remote/services/syslog/VariantLists.h"

namespace remote::base {

using namespace remote::syslog;
using namespace remote::handler;
using remote::services::json::readInt32;

namespace {

// A member converted through a QVariant, numbers rounded without undefined
// behaviour beyond the 64-bit range.
qint64 variantInt64(const QJsonValue& value)
{
    // A text goes through QVariant, so "42" gives 42, while a missing member or a text without a
    // number gives 0. A JSON number passes through a double, so whole numbers are exact up to
    // 2^53.
    return value.isDouble() ? util::roundedInt64(value.toDouble()) : value.toVariant().toLongLong();
}

quint32 variantUInt32(const QJsonValue& value)
{
    // Rounding to 64 bits first lets the cast keep the low 32 bits of a negative number: -1
    // becomes 4294967295. This restores the large ids that insertNonZero writes as negative
    // numbers.
    return value.isDouble() ? quint32(util::roundedInt64(value.toDouble())) : value.toVariant().toUInt();
}

quint16 variantUInt16(const QJsonValue& value)
{
    // The mask keeps the low 16 bits: 65537 becomes 1 and -1 becomes 65535.
    return quint16(variantUInt32(value) & 0xFFFFu);
}

void insertNonZero(QJsonObject& json, const QString& key, quint32 value)
{
    // A left-out member is read back as 0, so nothing is lost. Values above 2147483647 are written
    // negative: 3000000000 is stored as -1294967296, and variantUInt32 turns it back into
    // 3000000000.
    if (value != 0)
        json.insert(key, qint32(value));
}

void insertTime(QJsonObject& json, const QString& key, const QDateTime& time)
{
    // A null time means no bound and is left out. Writing 0 instead would be read back as the
    // start of 1970, which is a real bound.
    if (!time.isNull())
        json.insert(key, time.toMSecsSinceEpoch());
}

void insertTexts(QJsonObject& json, const QString& key, const QStringList& texts)
{
    // An empty list is left out, so the reader keeps the record's default.
    if (!texts.isEmpty())
        json.insert(key, QJsonArray::fromStringList(texts));
}

void readTime(const QJsonObject& json, const QString& key, QDateTime& time)
{
    // A missing member leaves the time untouched. One that is present but holds no number is
    // converted to 0 and gives the start of 1970, not a null time. The instant survives a round
    // trip, but the time zone of the written value does not.
    if (json.contains(key))
        time = QDateTime::fromMSecsSinceEpoch(variantInt64(json.value(key)), Qt::UTC);
}

void readTexts(const QJsonObject& json, const QString& key, QStringList& texts)
{
    // The conversion through QVariant also accepts numbers inside the array: [7, "8"] gives the
    // texts "7" and "8".
    if (json.contains(key))
        texts = json.value(key).toVariant().toStringList();
}

} // namespace

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, LogEntry>(const LogEntry& entry)
{
    namespace f = LogEntryFields;
    // The record and event numbers are widened to qint64, so that 3000000000 is written as a
    // positive number, unlike the ids that go through insertNonZero.
    QJsonObject json{
        {f::RECORD_NUMBER, qint64(entry.recordNumber)},
        {f::TIMESTAMP, entry.timestamp},
        {f::EVENT_ID, qint64(entry.eventId)},
        {f::EVENT_TYPE, int(entry.eventType)},
        {f::CATEGORY_ID, int(entry.categoryId)},
        {f::MESSAGE, entry.message},
        {f::EXTRA_DATA, QString::fromLatin1(entry.extraData.toHex())},
    };
    // The process id is signed. The cast to quint32 here and the cast back in insertNonZero cancel
    // out, so a negative id keeps its value.
    insertNonZero(json, f::PROCESS_ID, quint32(entry.processId));
    insertNonZero(json, f::SOURCE_NAME_ID, entry.sourceNameId);
    insertNonZero(json, f::HOST_NAME_ID, entry.hostNameId);
    insertNonZero(json, f::USER_NAME_ID, entry.userNameId);
    return {json, true};
}

template <>
std::pair<LogEntry, bool> deserialize<LogEntry, QJsonObject>(const QJsonObject& json)
{
    namespace f = LogEntryFields;
    // Ids that the writer left out are undefined values here and convert to 0, which is what their
    // absence stands for.
    LogEntry entry;
    entry.recordNumber = variantUInt32(json.value(f::RECORD_NUMBER));
    entry.timestamp = variantInt64(json.value(f::TIMESTAMP));
    entry.eventId = variantUInt32(json.value(f::EVENT_ID));
    entry.eventType = variantUInt16(json.value(f::EVENT_TYPE));
    entry.categoryId = variantUInt16(json.value(f::CATEGORY_ID));
    entry.processId = readInt32(json.value(f::PROCESS_ID));
    entry.sourceNameId = variantUInt32(json.value(f::SOURCE_NAME_ID));
    entry.hostNameId = variantUInt32(json.value(f::HOST_NAME_ID));
    entry.userNameId = variantUInt32(json.value(f::USER_NAME_ID));
    entry.message = json.value(f::MESSAGE).toString();
    // Characters that are no hex digits are skipped.
    entry.extraData = QByteArray::fromHex(json.value(f::EXTRA_DATA).toString().toLatin1());
    return {entry, true};
}

template <>
std::pair<QJsonArray, bool> serialize<QJsonArray, LogEntryList>(const LogEntryList& entries)
{
    QJsonArray array;
    for (const LogEntry& entry : entries)
        array.append(serialize<QJsonObject>(entry).first);
    return {array, true};
}

template <>
std::pair<LogEntryList, bool> deserialize<LogEntryList, QJsonArray>(const QJsonArray& json)
{
    LogEntryList entries;
    // An element that is no object becomes an entry built from an empty object, so the list keeps
    // its length and order.
    for (const QJsonValue& element : json)
        entries.push_back(deserialize<LogEntry>(element.toObject()).first);
    return {entries, true};
}

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, LogNameTable>(const LogNameTable& table)
{
    QJsonObject json;
    // JSON member names are texts, so id 7 is written under the name "7".
    for (auto row = table.cbegin(); row != table.cend(); ++row)
        json.insert(QString::number(row.key()), row.value());
    return {json, true};
}

// Names are parsed as decimal numbers, so different names can meet in one id: with "07" and "7"
// present, "7" sorts later and its text is kept for id 7.
template <>
std::pair<LogNameTable, bool> deserialize<LogNameTable, QJsonObject>(const QJsonObject& json)
{
    LogNameTable table;
    // In sorted name order; a later name of the same id replaces the earlier.
    for (auto member = json.constBegin(); member != json.constEnd(); ++member)
        table.insert(member.key().toUInt(), member.value().toString());
    return {table, true};
}

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, std::pair<LogEntryListResponse, Error>>(
    const std::pair<LogEntryListResponse, Error>& page)
{
    const LogEntryListResponse& response = page.first;
    // Empty lists and tables are written here as well, unlike the criteria of a filter, so the
    // members of a page do not depend on its content.
    const QJsonObject json{
        {CMD_OPT_LOG_NAME, response.logName},
        {CMD_OPT_LIST, serialize<QJsonArray>(response.entries).first},
        {CMD_OPT_CATEGORY_LOOKUP, serialize<QJsonObject>(response.categories).first},
        {CMD_OPT_SOURCE_LOOKUP, serialize<QJsonObject>(response.sources).first},
        {CMD_OPT_HOST_LOOKUP, serialize<QJsonObject>(response.hosts).first},
        {CMD_OPT_USER_LOOKUP, serialize<QJsonObject>(response.users).first},
        {CMD_OPT_TOTAL_COUNT, response.totalCount},
        {CMD_OPT_HAS_MORE_EVENTS, response.hasMoreEvents},
    };
    return {json, true};
}

template <>
std::pair<LogEntryListResponse, bool> deserialize<LogEntryListResponse, QJsonObject>(const QJsonObject& json)
{
    // A member of the wrong kind counts as missing: a text under CMD_OPT_LIST gives an empty array
    // and so no entries.
    LogEntryListResponse response;
    response.logName = json.value(CMD_OPT_LOG_NAME).toString();
    response.entries = deserialize<LogEntryList>(json.value(CMD_OPT_LIST).toArray()).first;
    response.categories = deserialize<LogNameTable>(json.value(CMD_OPT_CATEGORY_LOOKUP).toObject()).first;
    response.sources = deserialize<LogNameTable>(json.value(CMD_OPT_SOURCE_LOOKUP).toObject()).first;
    response.hosts = deserialize<LogNameTable>(json.value(CMD_OPT_HOST_LOOKUP).toObject()).first;
    response.users = deserialize<LogNameTable>(json.value(CMD_OPT_USER_LOOKUP).toObject()).first;
    response.totalCount = variantInt64(json.value(CMD_OPT_TOTAL_COUNT));
    // Not converted through QVariant as the numbers are, so the text "true" gives false.
    response.hasMoreEvents = json.value(CMD_OPT_HAS_MORE_EVENTS).toBool(false);
    return {response, true};
}

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, LogFilterInfo>(const LogFilterInfo& filter)
{
    namespace f = LogFilterFields;
    // A filter without criteria becomes an empty object, and the reader turns that back into a
    // filter without criteria.
    QJsonObject json;
    insertTime(json, f::TIME_FROM, filter.timeFrom);
    insertTime(json, f::TIME_TO, filter.timeTo);
    if (!filter.eventTypes.isEmpty())
        json.insert(f::EVENT_TYPES, QJsonArray::fromVariantList(util::toVariantList(filter.eventTypes)));
    insertTexts(json, f::SOURCE_NAMES, filter.sourceNames);
    insertTexts(json, f::EVENT_IDS, filter.eventIds);
    insertTexts(json, f::USER_NAMES, filter.userNames);
    insertTexts(json, f::HOST_NAMES, filter.hostNames);
    if (!filter.messageRegex.isEmpty())
        json.insert(f::MESSAGE_REGEX, filter.messageRegex);
    return {json, true};
}

template <>
std::pair<LogFilterInfo, bool> deserialize<LogFilterInfo, QJsonObject>(const QJsonObject& json)
{
    namespace f = LogFilterFields;
    LogFilterInfo filter;
    readTime(json, f::TIME_FROM, filter.timeFrom);
    readTime(json, f::TIME_TO, filter.timeTo);
    // A value that is a plain number instead of an array gives an empty list.
    if (json.contains(f::EVENT_TYPES))
        filter.eventTypes = util::fromVariantList<quint32>(json.value(f::EVENT_TYPES).toVariant().toList());
    readTexts(json, f::SOURCE_NAMES, filter.sourceNames);
    readTexts(json, f::EVENT_IDS, filter.eventIds);
    readTexts(json, f::USER_NAMES, filter.userNames);
    readTexts(json, f::HOST_NAMES, filter.hostNames);
    // The pattern is kept as text. It is neither compiled nor checked here, so a malformed one
    // passes through unchanged.
    filter.messageRegex = json.value(f::MESSAGE_REGEX).toString();
    return {filter, true};
}

template <>
std::pair<QJsonObject, bool> serialize<QJsonObject, LogSettingsResponse>(const LogSettingsResponse& settings)
{
    const QJsonObject json{
        {CMD_OPT_LOG_PATH, settings.logPath},
        {CMD_OPT_LOG_SIZE, settings.logSize},
        {CMD_OPT_MAX_SIZE, settings.maxSize},
        {CMD_OPT_AUTO_BACKUP, settings.autoBackup},
        {CMD_OPT_RETENTION, settings.retention},
        {CMD_OPT_RETENTION_TIME, settings.retentionTime},
        {CMD_OPT_OPTIONS, settings.options},
    };
    return {json, true};
}

template <>
std::pair<LogSettingsResponse, bool> deserialize<LogSettingsResponse, QJsonObject>(const QJsonObject& json)
{
    LogSettingsResponse settings;
    settings.logPath = json.value(CMD_OPT_LOG_PATH).toString();
    // Sizes are read as 64-bit numbers, so a log of 3000000000 bytes keeps its size, which a
    // qint32 could not hold.
    settings.logSize = variantInt64(json.value(CMD_OPT_LOG_SIZE));
    settings.maxSize = variantInt64(json.value(CMD_OPT_MAX_SIZE));
    settings.autoBackup = json.value(CMD_OPT_AUTO_BACKUP).toBool(false);
    settings.retention = json.value(CMD_OPT_RETENTION).toBool(false);
    // Read whatever the retention flag says. The two members are not checked against each other.
    settings.retentionTime = readInt32(json.value(CMD_OPT_RETENTION_TIME));
    settings.options = readInt32(json.value(CMD_OPT_OPTIONS));
    return {settings, true};
}

} // namespace remote::base
