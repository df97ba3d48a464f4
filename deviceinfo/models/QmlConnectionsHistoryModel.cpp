/*
 * Turns session records into rows of a flat list, up to three to a record, and keeps the records
 * numbered without gaps. append() walks the mapper table built in the constructor, writes a row
 * for each table key the record holds and tags it with the record's index; m_groupCount is both
 * the number of records and the index of the next one. The other methods find rows again by that
 * index. Because remove() shifts later indexes down, an index kept by a caller goes stale once an
 * earlier record is removed.
 */
#include "deviceinfo/models/QmlConnectionsHistoryModel.h"

#include "deviceinfo/models/ChangeNotify.h"
#include "deviceinfo/models/DeviceInfoKeys.h"
#include "deviceinfo/models/LocalizedStrings.h"
#include "deviceinfo/models/ModuleRegistration.h"

#include <QDateTime>

namespace qml::device_info {

namespace {

const QString kKeyEntry = QStringLiteral("key");

// The style's error colour replaces $(error_color) where the page is shown.
const char* const kPageHead =
    "<!DOCTYPE html><html><head><style>        p    {color: '$(error_color)'; margin-bottom: 0; margin-top: 0; "
    "margin-right: 0; padding: 0; font-weight: 600; font-size: normal;}        </style></head><body>";
const char* const kPageTail = "</body></html>";

constexpr qint64 kMsPerSecond = 1000;
constexpr qint64 kMsPerHour = 3600 * kMsPerSecond;

// Hours, minutes and seconds of a span; the hours go on past 23 so that a
// session of a day or more does not read as a short one.
QString clockText(qint64 ms)
{
    // For 90061000 ms there are 90061 whole seconds, which read as "25:01:01"; a remainder below a
    // second is dropped.
    const qint64 seconds = ms / kMsPerSecond;
    return QStringLiteral("%1:%2:%3")
        .arg(ms / kMsPerHour, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QmlConnectionsHistoryModel::QmlConnectionsHistoryModel(QObject* parent)
    : QmlWidgetModel(parent)
    , m_listModel(new qml::QmlSimpleListModel(this))
{
    // The list is a child of this object and dies with it, so the QML engine must not claim it
    // when a page reads the property.
    QQmlEngine::setObjectOwnership(m_listModel, QQmlEngine::CppOwnership);
    using namespace connection_history_keys;
    const QString notAvailable = LocalizedStrings::notAvailable();
    // The labels are translated once, here. The table's order is the order of the rows within a
    // record, whatever the record's own key order.
    m_keyMappers = {
        {kSessionStarted, {tr("Session Started"), notAvailable, &LocalizedStrings::dateTime}},
        {kSessionDuration, {tr("Session Duration"), notAvailable, &QmlConnectionsHistoryModel::_sessionDurationMaper}},
        {kStaffConnected, {tr("Staff Member"), notAvailable, {}}},
    };
}

void QmlConnectionsHistoryModel::setFieldIdKey(const QString& key)
{
    assignAndNotify(this, m_fieldIdKey, key, &QmlConnectionsHistoryModel::fieldIdKeyChanged);
}

// setProperty() and getProperty() use the current name too, so a row written under an earlier name
// reads as null until it is set again.
void QmlConnectionsHistoryModel::setValueKey(const QString& key)
{
    assignAndNotify(this, m_valueKey, key, &QmlConnectionsHistoryModel::valueKeyChanged);
}

int QmlConnectionsHistoryModel::append(const QVariantMap& record)
{
    if (record.isEmpty())
        return -1;
    bool added = false;
    for (const auto& [key, mapper] : m_keyMappers) {
        const auto found = record.constFind(key);
        if (found == record.constEnd())
            continue;
        m_listModel->append(QVariantMap{{kKeyEntry, key},
                                        {m_groupKey, m_groupCount},
                                        {m_fieldIdKey, mapper.fieldId},
                                        {m_valueKey, mapper.valueOf(found.value())}});
        added = true;
    }
    // The index is used up only if a row was written. A record without a known key returns -1 and
    // leaves the count alone, so no index stands for an empty section.
    return added ? m_groupCount++ : -1;
}

int QmlConnectionsHistoryModel::append(const QVariantList& records)
{
    int added = 0;
    for (const QVariant& record : records) {
        // A map without a known key gives -1 and is not counted: a map with a start time, an empty
        // map and a number together return 1.
        if (record.isValid() && record.canConvert<QVariantMap>() && append(record.toMap()) >= 0)
            ++added;
    }
    return added;
}

bool QmlConnectionsHistoryModel::isRowOf(const QVariantMap& row, int group, const QString& key) const
{
    const auto groupEntry = row.constFind(m_groupKey);
    const auto keyEntry = row.constFind(kKeyEntry);
    // toInt() gives 0 for an entry that is no number, which would pass for group 0; the flag rules
    // that out, and is read only after toInt() has set it.
    bool isNumber = false;
    return groupEntry != row.constEnd() && keyEntry != row.constEnd() && groupEntry->toInt(&isNumber) == group
        && isNumber && keyEntry->canConvert<QString>() && keyEntry->toString() == key;
}

bool QmlConnectionsHistoryModel::setProperty(int group, const QString& key, const QVariant& value)
{
    return m_listModel->modify_if([&](int, QVariantMap& row) {
        if (!isRowOf(row, group, key))
            return false;
        row.insert(m_valueKey, value);
        return true;
    }) > 0;
}

QVariant QmlConnectionsHistoryModel::getProperty(int group, const QString& key) const
{
    const QVariantMap row = m_listModel->find_if([&](int, const QVariantMap& r) { return isRowOf(r, group, key); });
    return row.isEmpty() ? QVariant() : row.value(m_valueKey);
}

void QmlConnectionsHistoryModel::remove(int group)
{
    if (group < 0 || group >= m_groupCount)
        return;
    bool renumbered = false;
    const int removed = m_listModel->remove_if([&](int, QVariantMap& row) {
        const auto entry = row.find(m_groupKey);
        bool isNumber = false;
        // A copy of the index from before the renumbering. Removing group 1 of 0, 1 and 2 turns
        // the rows of 2 into 1, and comparing the new value below would delete them as well.
        const int g = entry != row.end() ? entry->toInt(&isNumber) : 0;
        if (!isNumber)
            return false;
        if (g > group) {
            *entry = g - 1;
            renumbered = true;
        }
        return g == group;
    });
    // The later records changed their index in place: their sections must
    // follow.
    if (renumbered)
        m_listModel->update();
    if (removed > 0)
        --m_groupCount;
}

void QmlConnectionsHistoryModel::clear()
{
    m_listModel->clear();
    m_groupCount = 0;
}

QVariant QmlConnectionsHistoryModel::_sessionDurationMaper(const QVariant& value)
{
    using namespace connection_history_keys;
    if (!value.isValid() || !value.canConvert<QVariantMap>())
        return QVariant();
    const QVariantMap duration = value.toMap();
    if (duration.value(kSessionDuration_inSession).toBool()) {
        static const QString head = QString::fromLatin1(kPageHead);
        static const QString tail = QString::fromLatin1(kPageTail);
        return head + QStringLiteral("<p>") + tr("In Progress") + QStringLiteral("</p>") + tail;
    }
    const auto found = duration.constFind(kSessionDuration_duration);
    if (found == duration.constEnd())
        return QVariant();
    // Stays -1 when neither conversion applies, so that case and a negative span both end as null
    // below. A date and time counts as the time since the epoch.
    qint64 ms = -1;
    if (found->canConvert<qlonglong>())
        ms = found->toLongLong();
    else if (found->canConvert<QDateTime>() && found->toDateTime().isValid())
        ms = found->toDateTime().toMSecsSinceEpoch();
    if (ms < 0)
        return QVariant();
    return clockText(ms);
}

int QmlConnectionsHistoryModel::register_type()
{
    return registerDeviceInfoType<QmlConnectionsHistoryModel>("QmlConnectionsHistoryModel");
}

} // namespace qml::device_info
