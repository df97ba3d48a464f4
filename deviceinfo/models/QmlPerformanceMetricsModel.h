#pragma once

#include "deviceinfo/models/QmlCpuUsageModel.h"
#include "deviceinfo/models/QmlDiscUsageModel.h"
#include "deviceinfo/models/QmlMemoryUsageModel.h"
#include "deviceinfo/models/QmlSummaryMapModel.h"
#include "qmlkit/core/QmlSmartPointer.h"
#include "qmlkit/models/QmlSimpleListModel.h"

#include <vector>

namespace qml::device_info {

// The performance panel: the memory and CPU gauges and the disk list, all
// fed from one metrics map by update() (figures missing from the map keep
// their values). The disks are kept sorted by identifier, row i of
// `diskUsage` being {"diskUsageModel": disk i}; an update changes only what
// changed: disks still reported keep their model object (so QML delegates
// bound to them stay) and only their own row is announced, new ones appear
// at their sorted place, vanished ones go. GUI thread only.
class QmlPerformanceMetricsModel : public QmlSummaryMapModel
{
    Q_OBJECT
    Q_PROPERTY(qml::device_info::QmlMemoryUsageModel* memoryUsage READ memoryUsage NOTIFY memoryUsageChanged)
    Q_PROPERTY(qml::device_info::QmlCpuUsageModel* cpuUsage READ cpuUsage NOTIFY cpuUsageChanged)
    Q_PROPERTY(qml::QmlSimpleListModel* diskUsage READ diskUsage NOTIFY diskUsageChanged)

public:
    explicit QmlPerformanceMetricsModel(QObject* parent = nullptr);
    ~QmlPerformanceMetricsModel() override;

    QmlMemoryUsageModel* memoryUsage() const { return m_memoryUsage.get(); }
    QmlCpuUsageModel* cpuUsage() const { return m_cpuUsage.get(); }
    qml::QmlSimpleListModel* diskUsage() const { return m_diskUsage.get(); }
    const std::vector<qml::QmlSmartPointer<QmlDiscUsageModel>>& disks() const { return m_disks; }

    // The disk list, row and model together. An index outside the list, or
    // an empty model, changes nothing. binary_search_disk expects the list
    // sorted by identifier, as update() keeps it.
    void insert_disk(int index, const qml::QmlSmartPointer<QmlDiscUsageModel>& disk);
    void append_disk(const qml::QmlSmartPointer<QmlDiscUsageModel>& disk);
    void remove_disk(int index);
    void remove_disk(std::vector<int> rows);
    void clear_disks();
    bool binary_search_disk(const QString& id) const;

    static int register_type();

public slots:
    // A map without a usable "discList" removes every disk; disk entries
    // without a non-empty "discId" are left out.
    virtual void update(const QVariantMap& data);

signals:
    void memoryUsageChanged();
    void cpuUsageChanged();
    void diskUsageChanged();

private:
    qml::QmlSmartPointer<QmlMemoryUsageModel> m_memoryUsage;
    qml::QmlSmartPointer<QmlCpuUsageModel> m_cpuUsage;
    qml::QmlSmartPointer<qml::QmlSimpleListModel> m_diskUsage;
    std::vector<qml::QmlSmartPointer<QmlDiscUsageModel>> m_disks;
};

} // namespace qml::device_info
