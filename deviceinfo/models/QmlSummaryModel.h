#pragma once

#include "deviceinfo/models/KeyMapper.h"
#include "deviceinfo/models/QmlSummaryMapModel.h"

#include <utility>
#include <vector>

namespace qml::device_info {

// A keyed table with a fixed list of rows: per source key a label, a
// default text and an optional value formatter. update() writes the rows of
// the keys a data map holds as {"key", <fieldIdKey>: label, <valueKey>:
// value}; a value its formatter cannot use, or a null one, shows the default.
// GUI thread only.
class QmlSummaryModel : public QmlSummaryMapModel
{
    Q_OBJECT
    Q_PROPERTY(QString fieldIdKey READ fieldIdKey NOTIFY fieldIdKeyChanged)
    Q_PROPERTY(QString valueKey READ valueKey NOTIFY valueKeyChanged)

public:
    using KeyMapper = device_info::KeyMapper;

    explicit QmlSummaryModel(QObject* parent = nullptr);

    QString fieldIdKey() const { return m_fieldIdKey; }
    QString valueKey() const { return m_valueKey; }
    // Affect only rows written afterwards.
    void setFieldIdKey(const QString& key);
    void setValueKey(const QString& key);

    // Registers QmlWidgetModel a second time, as "QmSummaryModel".
    static int register_type();

public slots:
    // Keys missing from `data` keep their rows; an empty map changes nothing.
    virtual void update(const QVariantMap& data);
    virtual void setByDefault();

signals:
    void fieldIdKeyChanged();
    void valueKeyChanged();

protected:
    // One row of a table: its source key, its label (translated by the
    // caller), and whether its value is a date-time.
    struct TableRow
    {
        const QString& key;
        const char* label;
        bool dateTime;
    };
    // Builds the key table from `rows`, labels translated in `context`, and
    // shows every row with its default.
    void buildTable(const char* context, const std::vector<TableRow>& rows);

private:
    QVariantMap row(const QString& key, const KeyMapper& mapper, const QVariant& value) const;

    QString m_fieldIdKey = QStringLiteral("fieldId");
    QString m_valueKey = QStringLiteral("value");
    std::vector<std::pair<QString, KeyMapper>> m_keyMappers;
};

} // namespace qml::device_info
