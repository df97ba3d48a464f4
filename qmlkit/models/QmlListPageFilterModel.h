/*
 * Declares a proxy model whose page is set by a start index and a length, both writable from QML.
 * It overrides the source setter, the sort and the row filter of QSortFilterProxyModel.
 */
#pragma once

#include <QSortFilterProxyModel>

namespace qml {

// One page of a source list model: the source rows startIndex to
// startIndex + itemCount - 1, in source order.
class QmlListPageFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int startIndex READ startIndex WRITE setStartIndex NOTIFY startIndexChanged)
    Q_PROPERTY(int itemCount READ itemCount WRITE setItemCount NOTIFY itemCountChanged)

public:
    explicit QmlListPageFilterModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QHash<int, QByteArray> roleNames() const override;

    // Counts the rows that passed the filter, so it can be below itemCount: 25 source rows with
    // start 20 and length 10 give 5.
    int count() const;
    int startIndex() const;
    void setStartIndex(int value);
    int itemCount() const;
    void setItemCount(int value);

public slots:
    void update();

signals:
    void countChanged();
    void changed();
    void startIndexChanged();
    void itemCountChanged();

protected slots:
    void on_rowsInsertedHandler(QModelIndex parent, int first, int last);
    void on_rowsRemovedHandler(QModelIndex parent, int first, int last);
    void on_modelResetHandler();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;

private:
    // Kept so that a change of source cuts just these three connections and not those of the base
    // class.
    QMetaObject::Connection m_inserted;
    QMetaObject::Connection m_removed;
    QMetaObject::Connection m_reset;
    int m_startIndex = 0;
    // The initial -1 accepts no row, so the page is empty until a length is set.
    int m_itemCount = -1;
};

} // namespace qml
