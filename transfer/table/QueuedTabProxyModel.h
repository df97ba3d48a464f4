#pragma once

#include "transfer/table/QueuedTabModel.h"

#include <QSortFilterProxyModel>

// The categories of rows the pane's filter buttons show.
enum QueuedPanelShow : int {
    ShowQueued = 1,     // every state before Completed
    ShowSuccessful = 2, // Completed
    ShowFailed = 4,     // Canceled and Error
};

// Between the transfer table and its view: hides rows by category and by a
// search text (in Source or Destination, any case), sorts them (Time and
// Size by value, the rest by text; ties by time, then order of queuing),
// and finds rows by token. It sorts and filters as the data changes: the
// table announces only the rows and columns that changed, so a
// synchronisation moves those rows and nothing else. GUI thread only.
class QueuedTabProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // A proxy index that reads the row's token and check mark.
    class AccessAdapter : public QModelIndex
    {
    public:
        AccessAdapter(const QModelIndex& index) : QModelIndex(index) {}
        unsigned long long token() const { return data(QueuedTabModel::TokenRole).toULongLong(); }
        bool checked() const { return data(QueuedTabModel::CheckedRole).toBool(); }
        void setChecked(bool checked) const;
    };

    explicit QueuedTabProxyModel(QueuedTabModel* model);

    int showFlags() const { return m_showFlags; }
    void setShowFlags(int flags);
    void updateShowFlags(int flags, bool on);
    // Always filters again, also for the same text.
    void setFilterString(const QString& text);
    QString filterString() const { return m_filterString; }

    // Tokens of the rows shown, in view order.
    QueuedTabModel::Tokens visibleItemList() const;
    // Column 0 of the first row shown with the token, or an invalid index.
    QModelIndex indexByToken(unsigned long long token) const;

public slots:
    // Checks the rows shown; hidden rows keep their marks.
    void checkAll(bool checked);

signals:
    void itemChecked();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool lessThanByTime(const QModelIndex& left, const QModelIndex& right) const;
    bool lessThanBySize(const QModelIndex& left, const QModelIndex& right) const;
    bool lessThanByGlobalIndex(const QModelIndex& left, const QModelIndex& right) const;

    QString m_filterString;
    int m_showFlags = ShowQueued | ShowSuccessful | ShowFailed;
};
