#pragma once

#include "deviceinfo/models/QmlIMetric.h"

#include <QString>

namespace qml::device_info {

// The memory gauge: bytes used of `capacity`, shown as "12 GB used of 16 GB"
// and a percentage; with no capacity "N/A" and -1. The capacity is never
// below the used bytes, so the percentage never passes 100. GUI thread only.
class QmlMemoryUsageModel : public QmlIMetric
{
    Q_OBJECT
    Q_PROPERTY(QString usage READ usage NOTIFY usageChanged)
    Q_PROPERTY(double percentage READ percentage NOTIFY percentageChanged)
    Q_PROPERTY(QString percentageStr READ percentageStr NOTIFY percentageStrChanged)

public:
    explicit QmlMemoryUsageModel(QObject* parent = nullptr);

    QString usage() const { return m_usage; }
    double percentage() const { return m_percentage; }
    QString percentageStr() const { return m_percentageStr; }

    virtual qulonglong capacity() const { return m_capacity; }
    virtual qulonglong used() const { return m_used; }
    Q_INVOKABLE virtual void setCapacity(qulonglong value);
    Q_INVOKABLE virtual void setUsed(qulonglong value);
    // Stores both and updates once when either changed.
    void setAll(const qulonglong& used, const qulonglong& capacity);
    // Recomputes the texts and announces all three, changed or not.
    virtual void update();

    static int register_type();

public slots:
    // "memoryCapacity" and "memoryUsed".
    void updateFromMap(const QVariantMap& data, qml::device_info::QmlIMetric::UpdateMethod method) override;

signals:
    void usageChanged();
    void percentageChanged();
    void percentageStrChanged();

protected:
    // Reads capacity and used bytes under the two keys and stores them.
    void updateSizes(const QVariantMap& data, UpdateMethod method, const QString& capacityKey, const QString& usedKey);

private:
    qulonglong m_capacity = 0;
    qulonglong m_used = 0;
    double m_percentage = -1;
    QString m_usage;
    QString m_percentageStr;
};

} // namespace qml::device_info
