#pragma once

// The device list as the device tree shows it: filtered by presence mode,
// device group, company and a search text, online devices first, then by
// name. Published to QML as "DeviceListModel"; forwards the list model's
// loading operations so that QML needs only this object. GUI thread only.
//
// The order is kept in RowSlots rather than in sorted vectors: a row whose
// status changes moves in O(log n), and a page of new devices is inserted at
// its places instead of re-sorting the list. Views hear of exact insertions,
// removals and moves; only changes with many scattered runs of rows are told
// as one layout change (order) or one reset (rows shown or hidden).

#include "signalling/devices/DevicesListModel.h"
#include "signalling/devices/RowSlots.h"

#include <QAbstractProxyModel>
#include <QSet>

class FilterProxyModel : public QAbstractProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString selectedDevice READ getSelectedDevice WRITE setSelectedDevice NOTIFY sig_selectedDeviceChanged)
public:
    enum FilterMode { AllDevices = 0, OnlineDevices = 1, OfflineDevices = 2 };

    // Up to this many runs of rows entering or leaving the view at once are
    // announced run by run; more are announced in one.
    static constexpr int kIncrementalFilterLimit = 16;

    FilterProxyModel(DevicesListModel& source, QObject* parent = nullptr);

    Q_INVOKABLE void addDevice(QString deviceJsonStr);
    Q_INVOKABLE void setListData(QString unit, int statusCode = 0);
    Q_INVOKABLE void updateListData(QString responseJsonStr);
    Q_INVOKABLE QObject* readPage(const QString& text);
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

    // Sorts by column 0; a negative column shows the list model's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    Qt::SortOrder sortOrder() const { return m_shownOrder; }
    // Filters and sorts every row anew.
    void invalidate();

    bool acceptByOnline(int row, const QModelIndex& parent, const DeviceInfo& device) const;
    bool acceptByGroup(const DeviceInfo& device) const;
    bool acceptByCompany(const DeviceInfo& device) const;
    bool acceptByLoggedInUser(const DeviceInfo& device) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

signals:
    void modelChanged();
    void sigDevicesWereInserted();
    void sigDevicesWereRemoved();
    void sigDevicesWereInsertedOrRemoved();
    void sig_selectedDeviceChanged();

protected:
    virtual bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const;

private:
    bool modeAccepts(bool online) const;
    bool groupAccepts(const QString& token) const;
    bool companyAccepts(qint32 companyId) const;
    bool userMatches(bool online, const QString& foldedUser) const;
    void applyFilterTail(bool needFiltration, bool needSort);
    void refilter();

    // ---- the order ----
    bool sorted() const { return m_sortColumn >= 0; }
    int slotCount() const;
    int slotOf(int sourceRow) const;
    std::vector<int> freshSlots() const;
    int sourceRowAt(int proxyRow) const;
    int proxyRowOf(int sourceRow) const;
    // Takes the list model's current ranks; the rows shown stay. Told as a
    // layout change when the order of the rows shown changed.
    void syncSlots(bool force, int keepFirst = -1, int keepLast = -2);
    bool takeNewRanks(int keepFirst, int keepLast);
    // Filters every row anew, with the current ranks when freshOrder.
    void refresh(bool freshOrder);
    void assignSlots(std::vector<int> fresh);
    // Shows or hides source rows, run by run, or for many runs as one block
    // at the end of the view and one layout change.
    void showRows(std::vector<int> rows);
    void hideRows(std::vector<int> rows);
    QModelIndexList persistentSources() const;
    void restorePersistent(const QModelIndexList& before, const QModelIndexList& sources);

    void onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void onSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onSourceRowsRemoved(const QModelIndex& parent, int first, int last);
    void onSourceRowsInserted(const QModelIndex& parent, int first, int last);
    void onSourceLayoutChanged();
    void onSourceAboutToBeReset();
    void onSourceReset();
    void takeSourceRows();
    void changeRow(int sourceRow);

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

    // One entry per source row: its slot and whether it is shown.
    std::vector<int> m_slotOfRow;
    std::vector<char> m_shown;
    RowSlots m_slots;
    int m_sortColumn = -1; // -1: the list model's order
    Qt::SortOrder m_shownOrder = Qt::AscendingOrder;
    quint64 m_generation = 0; // of the ranks the slots were taken from
    quint64 m_rankChanges = 0; // of the list model, when the slots took its ranks
    // Rows just inserted at the end of the view, before they are moved to
    // their places in one layout change.
    std::vector<int> m_tail;
};
