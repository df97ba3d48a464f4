/*
 * Fills a fixed table of labelled rows. buildTable must come first: it stores the key mappers and
 * shows the defaults, and update() and setByDefault() then walk those mappers, build each row with
 * row() and store it through the inherited setKey, so a row is replaced in place.
 */
#include "deviceinfo/models/QmlSummaryModel.h"

#include "deviceinfo/models/ChangeNotify.h"
#include "deviceinfo/models/LocalizedStrings.h"
#include "deviceinfo/models/ModuleRegistration.h"

namespace qml::device_info {

namespace {
const QString kKeyEntry = QStringLiteral("key");
}

QmlSummaryModel::QmlSummaryModel(QObject* parent)
    : QmlSummaryMapModel(parent)
{
}

void QmlSummaryModel::setFieldIdKey(const QString& key)
{
    assignAndNotify(this, m_fieldIdKey, key, &QmlSummaryModel::fieldIdKeyChanged);
}

void QmlSummaryModel::setValueKey(const QString& key)
{
    assignAndNotify(this, m_valueKey, key, &QmlSummaryModel::valueKeyChanged);
}

QVariantMap QmlSummaryModel::row(const QString& key, const KeyMapper& mapper, const QVariant& value) const
{
    // The three entry names have to differ, because a later entry with the same name replaces the
    // earlier one in the map.
    return QVariantMap{{kKeyEntry, key}, {m_fieldIdKey, mapper.fieldId}, {m_valueKey, value}};
}

void QmlSummaryModel::update(const QVariantMap& data)
{
    if (data.isEmpty())
        return;
    // Walking the table rather than the data means that source keys without a mapper are ignored.
    for (const auto& [key, mapper] : m_keyMappers) {
        const auto found = data.constFind(key);
        if (found == data.constEnd())
            continue;
        setKey(key, row(key, mapper, mapper.valueOf(found.value())));
    }
}

void QmlSummaryModel::setByDefault()
{
    for (const auto& [key, mapper] : m_keyMappers)
        setKey(key, row(key, mapper, mapper.defaultValue));
}

void QmlSummaryModel::buildTable(const char* context, const std::vector<TableRow>& rows)
{
    const QString notAvailable = LocalizedStrings::notAvailable();
    for (const TableRow& tableRow : rows) {
        // The label is translated once, here, and every later write of the row reuses that text.
        KeyMapper mapper{QCoreApplication::translate(context, tableRow.label), notAvailable, {}};
        if (tableRow.dateTime)
            mapper.mapper = &LocalizedStrings::dateTime;
        // Mappers are added to those already there, so a second call extends the table, and
        // setByDefault then resets the earlier rows too.
        m_keyMappers.emplace_back(tableRow.key, std::move(mapper));
    }
    setByDefault();
}

int QmlSummaryModel::register_type()
{
    return registerDeviceInfoType<QmlWidgetModel>("QmSummaryModel");
}

} // namespace qml::device_info
