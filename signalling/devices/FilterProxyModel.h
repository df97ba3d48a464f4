#pragma once

// The device list as the device tree shows it: filtered by presence mode,
// device group, company and a search text, online devices first, then by
// name. Published to QML as "DeviceListModel"; forwards the list model's
// loading operations so that QML needs only this object. GUI thread only.

#include "signalling/devices/DevicesListModel.h"

#include <QSet>
#include <QSortFilterProxyModel>

class FilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString selectedDevice READ getSelectedDevice WRITE setSelectedDevice NOTIFY sig_selectedDeviceChanged)
public:
    enum FilterMode { AllDevices = 0, OnlineDevices = 1, OfflineDevices = 2 };

    // Up to this many rows entering or leaving the view on a filter change
    // are moved one by one; more rebuild the view in one pass.
    static constexpr int kIncrementalFilterLimit = 16;

    FilterProxyModel(DevicesListModel& source, QObject* parent = nullptr);

    Q_INVOKABLE void addDevice(QString deviceJsonStr);
    Q_INVOKABLE void setListData(QString unit, int statusCode = 0);
    Q_INVOKABLE void updateListData(QString responseJsonStr);
    Q_INVOKABLE QObject* readPage(const QString& text) const;
    Q_INVOKABLE void loadPage(QObject* page, bool replace);
    Q_INVOKABLE void retainOnly(const QStringList& tokens);
    Q_INVOKABLE void setNameFilter(QString name, bool needFiltration = true, bool needSort = true);
    Q_INVOKABLE void setDeviceGroupFilter(QString deviceGroupJson, bool needFiltration = true, bool needSort = true);
    Q_INVOKABLE void setCompanyFilter(QString companyId, bool needFiltration = true, bool needSort = true);
    Q_INVOKABLE void setSortOrder(bool checked);
    Q_INVOKABLE void setFilterMode(int mode);
    Q_INVOKABLE int getFilterModeCount(int mode);
    Q_INVOKABLE void updateSessionStatus(QString token, int toolType, int status);
    Q_INVOKABLE void onReload();
    Q_INVOKABLE void sort();
    Q_INVOKABLE void filter();

    QString getSelectedDevice() const;
    void setSelectedDevice(QString token);

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    bool acceptByOnline(int row, const QModelIndex& parent, const DeviceInfo& device) const;
    bool acceptByGroup(const DeviceInfo& device) const;
    bool acceptByCompany(const DeviceInfo& device) const;
    bool acceptByLoggedInUser(const DeviceInfo& device) const;

signals:
    void modelChanged();
    void sigDevicesWereInserted();
    void sigDevicesWereRemoved();
    void sigDevicesWereInsertedOrRemoved();
    void sig_selectedDeviceChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool modeAccepts(bool online) const;
    bool groupAccepts(const QString& token) const;
    bool companyAccepts(qint32 companyId) const;
    bool userMatches(bool online, const QString& foldedUser) const;
    void applyFilterTail(bool needFiltration, bool needSort);
    void refilter();

    DevicesListModel& m_source;
    int m_filterMode = AllDevices;
    QString m_nameFilter;
    QString m_companyFilter;
    QStringList m_groupTokens;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_groupFilterActive = false;

    // Derived forms of the filters for the per-row tests.
    QString m_foldedNameFilter;
    QSet<QString> m_groupTokenSet;
    bool m_companyFilterMatchable = false;
    qint32 m_companyFilterId = 0;
};
