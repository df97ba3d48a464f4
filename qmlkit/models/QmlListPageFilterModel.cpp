/*
 * Shows a window of source rows by filtering on the row number. Setters and source signals lead to
 * invalidateFilter(), which makes the base class ask filterAcceptsRow() again for the source rows.
 * The order stays that of the source, since sort() does not reach the base class.
 */
#include "qmlkit/models/QmlListPageFilterModel.h"

#include <QDebug>

namespace qml {

QmlListPageFilterModel::QmlListPageFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    setSortLocaleAware(true);
    setSortRole(Qt::DisplayRole);
}

void QmlListPageFilterModel::setSourceModel(QAbstractItemModel* source)
{
    disconnect(m_inserted);
    disconnect(m_removed);
    disconnect(m_reset);
    // The base class connects to the source first. Qt calls slots in connection order, so the
    // handlers below run after the proxy has taken in the change.
    QSortFilterProxyModel::setSourceModel(source);
    if (!source)
        return;
    m_inserted = connect(source, &QAbstractItemModel::rowsInserted, this, &QmlListPageFilterModel::on_rowsInsertedHandler);
    m_removed = connect(source, &QAbstractItemModel::rowsRemoved, this, &QmlListPageFilterModel::on_rowsRemovedHandler);
    m_reset = connect(source, &QAbstractItemModel::modelReset, this, &QmlListPageFilterModel::on_modelResetHandler);
}

void QmlListPageFilterModel::sort(int column, Qt::SortOrder)
{
    // Logs the call and leaves the order alone.
    qDebug() << "QmlListPageFilterModel::sort()" << column;
}

QHash<int, QByteArray> QmlListPageFilterModel::roleNames() const
{
    if (QAbstractItemModel* source = sourceModel())
        return source->roleNames();
    return QAbstractItemModel::roleNames();
}

int QmlListPageFilterModel::count() const
{
    return rowCount(QModelIndex());
}

int QmlListPageFilterModel::startIndex() const
{
    return m_startIndex;
}

void QmlListPageFilterModel::setStartIndex(int value)
{
    if (value == m_startIndex)
        return;
    // Stored before the filter runs again, because filterAcceptsRow() reads it.
    m_startIndex = value;
    invalidateFilter();
    emit startIndexChanged();
}

int QmlListPageFilterModel::itemCount() const
{
    return m_itemCount;
}

void QmlListPageFilterModel::setItemCount(int value)
{
    if (value == m_itemCount)
        return;
    m_itemCount = value;
    invalidateFilter();
    emit itemCountChanged();
}

void QmlListPageFilterModel::update()
{
    invalidateFilter();
}

void QmlListPageFilterModel::on_rowsInsertedHandler(QModelIndex, int, int)
{
    // The base class tests just the new rows, yet an insertion also shifts the others. With a page
    // of rows 10 to 19, two rows inserted at 0 push the former rows 18 and 19 out and bring 8 and
    // 9 in.
    invalidateFilter();
}

void QmlListPageFilterModel::on_rowsRemovedHandler(QModelIndex, int, int)
{
    invalidateFilter();
}

void QmlListPageFilterModel::on_modelResetHandler()
{
    invalidateFilter();
}

bool QmlListPageFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Start 20 and count 10 accept rows 20 to 29. The 64-bit sum cannot overflow, and a count of 0
    // or less accepts nothing.
    if (sourceRow < m_startIndex || qint64(sourceRow) >= qint64(m_startIndex) + m_itemCount)
        return false;
    // A filter set on the base class can still reject rows of the page; no later rows take their
    // place.
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

bool QmlListPageFilterModel::filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const
{
    return QSortFilterProxyModel::filterAcceptsColumn(sourceColumn, sourceParent);
}

} // namespace qml
