#pragma once

#include "deviceinfo/models/KeyMapper.h"
#include "deviceinfo/models/QmlWidgetModel.h"
#include "qmlkit/models/QmlSimpleListModel.h"

#include <QVariantList>
#include <QVariantMap>

#include <utility>
#include <vector>

namespace qml::device_info {

// Earlier sessions with the device: each record (a map of "sessionStart",
// "sessionDuration" {"duration" ms, "inSession"} and "staffConnected") is a
// group of up to three label/value rows in one flat list, every row tagged
// with its record's index under `groupKey` so that QML can draw a section
// per record. Rows are {"key", <groupKey>, <fieldIdKey>, <valueKey>}.
// Nothing feeds it yet, so the panel stays empty. GUI thread only.
class QmlConnectionsHistoryModel : public QmlWidgetModel
{
    Q_OBJECT
    Q_PROPERTY(qml::QmlSimpleListModel* listModel READ listModel NOTIFY listModelChanged)
    Q_PROPERTY(QString groupKey READ groupKey NOTIFY groupKeyChanged)
    Q_PROPERTY(QString fieldIdKey READ fieldIdKey NOTIFY fieldIdKeyChanged)
    Q_PROPERTY(QString valueKey READ valueKey NOTIFY valueKeyChanged)

public:
    explicit QmlConnectionsHistoryModel(QObject* parent = nullptr);

    qml::QmlSimpleListModel* listModel() const { return m_listModel; }
    QString groupKey() const { return m_groupKey; }
    QString fieldIdKey() const { return m_fieldIdKey; }
    QString valueKey() const { return m_valueKey; }
    // Affect only rows written afterwards.
    void setFieldIdKey(const QString& key);
    void setValueKey(const QString& key);

    // Adds one record; its index, or -1 when it holds no key of the table.
    int append(const QVariantMap& record);
    // Adds every element that is a map; how many records were added.
    int append(const QVariantList& records);
    // The value entry of the row (group, key): set (true if a row changed)
    // and read (null when there is no such row).
    using QObject::setProperty;
    bool setProperty(int group, const QString& key, const QVariant& value);
    QVariant getProperty(int group, const QString& key) const;
    // Removes one record and moves the later ones down by one.
    void remove(int group);
    void clear();
    int size() const { return m_groupCount; }

    // "HH:mm:ss" of a duration in milliseconds (hours counted on past a
    // day), or the "In Progress" page while the session runs; null when
    // neither can be had.
    static QVariant _sessionDurationMaper(const QVariant& value);

    static int register_type();

signals:
    void listModelChanged();
    void groupKeyChanged();
    void fieldIdKeyChanged();
    void valueKeyChanged();

private:
    bool isRowOf(const QVariantMap& row, int group, const QString& key) const;

    qml::QmlSimpleListModel* m_listModel;
    QString m_groupKey = QStringLiteral("groupKey");
    QString m_fieldIdKey = QStringLiteral("fieldId");
    QString m_valueKey = QStringLiteral("value");
    int m_groupCount = 0;
    std::vector<std::pair<QString, KeyMapper>> m_keyMappers;
};

} // namespace qml::device_info
