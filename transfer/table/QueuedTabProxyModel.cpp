/*
 * Filters the transfer table by state group and path text, sorts it, and offers token and check
 * mark operations on just the rows that pass. The filter and the comparisons read the source
 * through its roles, so their results follow what the source announces. Sorting falls back from
 * the chosen column to the time and then to the order of queuing, which keeps equal rows in a
 * steady order. Check marks are written through to the source and not stored here.
 */
#include "transfer/table/QueuedTabProxyModel.h"

namespace {

// Depends on the order of the enumerators: states below Completed count as queued, those above it
// as failed. A state added to the enum joins a group by its position.
bool showsState(int flags, const QVariant& value)
{
    // A value that is not a state counts with the queued rows.
    const int state = value.canConvert<TransferState>() ? int(value.value<TransferState>()) : -1;
    if (state < int(TransferState::Completed))
        return (flags & ShowQueued) != 0;
    if (state == int(TransferState::Completed))
        return (flags & ShowSuccessful) != 0;
    return (flags & ShowFailed) != 0;
}

} // namespace

// An index hands out its model as const, hence the cast. CheckedRole changes the mark without a
// notification, so the caller has to announce it.
void QueuedTabProxyModel::AccessAdapter::setChecked(bool checked) const
{
    const_cast<QAbstractItemModel*>(model())->setData(*this, checked, QueuedTabModel::CheckedRole);
}

QueuedTabProxyModel::QueuedTabProxyModel(QueuedTabModel* model)
{
    setSourceModel(model);
    // With this on, a dataChanged from the source filters and sorts the affected rows again
    // without a call from here.
    setDynamicSortFilter(true);
}

void QueuedTabProxyModel::setShowFlags(int flags)
{
    if (flags == m_showFlags)
        return;
    m_showFlags = flags;
    invalidateFilter();
}

void QueuedTabProxyModel::updateShowFlags(int flags, bool on)
{
    // Sets or clears only the given bits; the other groups keep their setting.
    setShowFlags(on ? (m_showFlags | flags) : (m_showFlags & ~flags));
}

void QueuedTabProxyModel::setFilterString(const QString& text)
{
    m_filterString = text;
    invalidateFilter();
}

QueuedTabModel::Tokens QueuedTabProxyModel::visibleItemList() const
{
    QueuedTabModel::Tokens tokens;
    const int rows = rowCount();
    tokens.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const QVariant token = index(row, QueuedTabModel::Check).data(QueuedTabModel::TokenRole);
        bool ok = false;
        const unsigned long long value = token.toULongLong(&ok);
        // A row whose record is gone gives an invalid token and is left out, so the list can be
        // shorter than rowCount().
        if (token.isValid() && ok)
            tokens.append(value);
    }
    return tokens;
}

// Searches the shown rows only: a token whose row is filtered out gives an invalid index, just
// like an unknown one.
QModelIndex QueuedTabProxyModel::indexByToken(unsigned long long token) const
{
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex at = index(row, QueuedTabModel::Check);
        if (AccessAdapter(at).token() == token)
            return at;
    }
    return QModelIndex();
}

void QueuedTabProxyModel::checkAll(bool checked)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    // The silent writes keep the proxy from filtering and sorting again in the middle of the loop;
    // one notification for the whole range follows. Hidden rows keep their marks.
    for (int row = 0; row < rows; ++row)
        AccessAdapter(index(row, QueuedTabModel::Check)).setChecked(checked);
    emit dataChanged(index(0, QueuedTabModel::Check), index(rows - 1, QueuedTabModel::Check), {Qt::CheckStateRole});
    emit itemChecked();
}

bool QueuedTabProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    const QModelIndex first = source->index(sourceRow, QueuedTabModel::Check, sourceParent);
    // The state test comes first because it is cheap and spares building and searching the path
    // texts.
    if (!showsState(m_showFlags, first.data(QueuedTabModel::StateRole)))
        return false;
    if (m_filterString.isEmpty())
        return true;
    const auto holds = [&](int column) {
        return source->index(sourceRow, column, sourceParent)
            .data(Qt::DisplayRole)
            .toString()
            .contains(m_filterString, Qt::CaseInsensitive);
    };
    return holds(QueuedTabModel::Source) || holds(QueuedTabModel::Destination);
}

bool QueuedTabProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() == QueuedTabModel::Time)
        return lessThanByTime(left, right);
    if (left.column() == QueuedTabModel::Size)
        return lessThanBySize(left, right);
    const QVariant a = left.data(Qt::DisplayRole);
    const QVariant b = right.data(Qt::DisplayRole);
    const int order = a.toString().compare(b.toString(), Qt::CaseInsensitive);
    // Texts that differ only in case count as equal here and are ordered by time.
    if (order == 0)
        return lessThanByTime(left, right);
    return order < 0;
}

bool QueuedTabProxyModel::lessThanByTime(const QModelIndex& left, const QModelIndex& right) const
{
    const qint64 a = left.data(QueuedTabModel::TimeRole).toLongLong();
    const qint64 b = right.data(QueuedTabModel::TimeRole).toLongLong();
    // Transfers with the same time stamp are told apart by their order of queuing.
    return a == b ? lessThanByGlobalIndex(left, right) : a < b;
}

bool QueuedTabProxyModel::lessThanBySize(const QModelIndex& left, const QModelIndex& right) const
{
    const qint64 a = left.data(QueuedTabModel::SizeRole).toLongLong();
    const qint64 b = right.data(QueuedTabModel::SizeRole).toLongLong();
    return a == b ? lessThanByTime(left, right) : a < b;
}

// The last step of every comparison. Equal indexes give false both ways, as a strict ordering
// requires.
bool QueuedTabProxyModel::lessThanByGlobalIndex(const QModelIndex& left, const QModelIndex& right) const
{
    return left.data(QueuedTabModel::GlobalIndexRole).toULongLong()
           < right.data(QueuedTabModel::GlobalIndexRole).toULongLong();
}
