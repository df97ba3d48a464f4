/*
 * Stores the rows of the path bar's groups and orders them. Item data sits in a
 * QStandardItemModel, and the setters write through the proxy into its roles. New rows go through
 * insertItem, which calls the virtual initItem so that a subclass can add its own marks; the
 * caller then fills in path, alias and access value. Order changes only when the caller runs
 * sort(), so rows stay put while one is being filled.
 */
#include "filemanager/pathbar/BaseFavoritesModel.h"

#include "filemanager/images/FileManagerResources.h"
#include "widgets/toolkit/ComboBoxWithButtons.h"
#include "widgets/toolkit/GroupListModel.h"

#include <QStandardItemModel>

#include <algorithm>
#include <numeric>

BaseFavoritesModel::BaseFavoritesModel(QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_items(new QStandardItemModel(this))
{
    initFileManagerResources();
    qRegisterMetaType<BaseFavoritesModel::Type>("BaseFavoritesModel::Type");
    qRegisterMetaType<BaseFavoritesModel::RootDirTypes>("BaseFavoritesModel::RootDirTypes");
    // One column from the start: a column added later, while the model is a
    // group of the path bar, would be a change the grouped list cannot show.
    m_items->setColumnCount(1);
    setSourceModel(m_items);
    setSortRole(Qt::DisplayRole);
    // With automatic sorting off, writing an alias or access value cannot move the row under an
    // index that is still in use.
    setDynamicSortFilter(false);
}

BaseFavoritesModel::ConstIterator BaseFavoritesModel::insertItem(int row, int count)
{
    if (count < 1)
        return {};
    const int at = std::clamp(row, 0, m_items->rowCount());
    m_items->insertRows(at, count);
    // initItem takes this model's own index, so each source row is mapped first; the two
    // numberings can differ once sort() has run. The returned row is mapped for the same reason.
    for (int i = 0; i < count; ++i)
        initItem(mapFromSource(m_items->index(at + i, 0)));
    return {this, mapFromSource(m_items->index(at, 0)).row()};
}

void BaseFavoritesModel::clearItems()
{
    m_items->removeRows(0, m_items->rowCount());
}

QString BaseFavoritesModel::path(const QModelIndex& index) const
{
    return index.data(Path).toString();
}

// Leaves Qt::DisplayRole alone: a favourite shows its alias, and the subclasses that show the path
// override this.
void BaseFavoritesModel::setPath(const QModelIndex& index, const QString& path)
{
    setData(index, path, Qt::ToolTipRole);
    setData(index, path, GroupListModel::CustomEditRole);
    setData(index, path, Path);
}

QString BaseFavoritesModel::alias(const QModelIndex& index) const
{
    return index.data(AliasRole).toString();
}

// Qt::DisplayRole is also the sort role, so a renamed favourite moves to its new place at the next
// sort().
void BaseFavoritesModel::setAlias(const QModelIndex& index, const QString& alias)
{
    setData(index, alias, Qt::DisplayRole);
    setData(index, alias, AliasRole);
}

// A row without a value reads as 0, hence as the oldest.
quint64 BaseFavoritesModel::lastAccessValue(const QModelIndex& index) const
{
    return index.data(LastAccessValueRole).toULongLong();
}

void BaseFavoritesModel::setLastAccessValue(const QModelIndex& index, quint64 value)
{
    setData(index, QVariant::fromValue<quint64>(value), LastAccessValueRole);
}

bool BaseFavoritesModel::selected(const QModelIndex& index) const
{
    return index.data(SelectedRole).toBool();
}

void BaseFavoritesModel::setSelected(const QModelIndex& index, bool selected)
{
    setData(index, selected, SelectedRole);
}

// Anything but a stored External, including a missing value, counts as System.
BaseFavoritesModel::RootDirTypes BaseFavoritesModel::rootDirType(const QModelIndex& index) const
{
    bool ok = false;
    const int value = index.data(RootDirTypeRole).toInt(&ok);
    return ok && value == External ? External : System;
}

void BaseFavoritesModel::setRootDirType(const QModelIndex& index, RootDirTypes type)
{
    setData(index, int(type), RootDirTypeRole);
}

void BaseFavoritesModel::setType(const QModelIndex& index)
{
    setData(index, int(type()), ModelTypeRole);
}

QIcon BaseFavoritesModel::itemIcon(const QModelIndex& index) const
{
    return index.data(ItemIconRole).value<QIcon>();
}

void BaseFavoritesModel::setItemIcon(const QModelIndex& index, const QIcon& icon)
{
    setData(index, icon, ItemIconRole);
}

void BaseFavoritesModel::initItem(const QModelIndex& index)
{
    setType(index);
}

// Sorts row numbers by a snapshot of the values, then writes each rank back. Values 7, 3, 3 in
// rows 0 to 2 give the order 1, 2, 0 and become 2, 0, 1, with 3 returned; the stable sort keeps
// equal values in row order.
quint64 BaseFavoritesModel::eliminateOverflow()
{
    const int rows = rowCount();
    std::vector<int> order(static_cast<size_t>(rows));
    std::iota(order.begin(), order.end(), 0);
    std::vector<quint64> values(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row)
        values[size_t(row)] = lastAccessValue(index(row, 0));
    std::stable_sort(order.begin(), order.end(), [&values](int a, int b) { return values[size_t(a)] < values[size_t(b)]; });
    for (int rank = 0; rank < rows; ++rank)
        setLastAccessValue(index(order[size_t(rank)], 0), quint64(rank));
    return quint64(rows);
}

int BaseFavoritesModel::rowOfPath(const QString& path) const
{
    for (int row = 0; row < rowCount(); ++row)
        if (this->path(index(row, 0)) == path)
            return row;
    return -1;
}

// ---- FavoritesModel ---------------------------------------------------------------

void FavoritesModel::initItem(const QModelIndex& index)
{
    BaseFavoritesModel::initItem(index);
    setData(index, true, ComboBoxWithButtons::ItemHasButtonRole);
    setData(index, QIcon(QStringLiteral(":/icons/edit.png")), ComboBoxWithButtons::ItemButtonIconRole);
    setData(index, true, ComboBoxWithButtons::ItemButtonEnabledRole);
    setData(index, true, ComboBoxWithButtons::ItemButtonIconOnlyRole);
    setData(index, QIcon(QStringLiteral(":/icons/favorite-blue-filled.png")), ComboBoxWithButtons::ItemLeftIconRole);
}

// ---- RecentsModel -----------------------------------------------------------------

namespace {

// A recent or root directory shows its path.
void setShownPath(BaseFavoritesModel& model, const QModelIndex& index, const QString& path)
{
    model.setData(index, path, Qt::ToolTipRole);
    model.setData(index, path, GroupListModel::CustomEditRole);
    model.setData(index, path, Qt::DisplayRole);
    // Alias and path are the same here, so alias() works on these rows too.
    model.setData(index, path, BaseFavoritesModel::AliasRole);
    model.setData(index, path, BaseFavoritesModel::Path);
}

// lessThan is handed source indexes, so the value is read straight from the index's own model.
quint64 sourceLastAccess(const QModelIndex& index)
{
    return index.data(BaseFavoritesModel::LastAccessValueRole).toULongLong();
}

} // namespace

void RecentsModel::setPath(const QModelIndex& index, const QString& path)
{
    setShownPath(*this, index, path);
}

bool RecentsModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const quint64 l = sourceLastAccess(left);
    const quint64 r = sourceLastAccess(right);
    // Newer counts as less, so an ascending sort puts the latest first: 9 comes before 4. Equal
    // values fall back to the path.
    if (l != r)
        return l > r;
    return left.data(Path).toString() < right.data(Path).toString();
}

// ---- RootDirsModel ----------------------------------------------------------------

void RootDirsModel::setPath(const QModelIndex& index, const QString& path)
{
    setShownPath(*this, index, path);
}

void RootDirsModel::initItem(const QModelIndex& index)
{
    BaseFavoritesModel::initItem(index);
    setData(index, QIcon(QStringLiteral(":/icons/logical-drive copy.png")), ComboBoxWithButtons::ItemLeftIconRole);
}

bool RootDirsModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int l = left.data(RootDirTypeRole).toInt();
    const int r = right.data(RootDirTypeRole).toInt();
    // System (0) goes before External (1); a row with no type reads as 0.
    if (l != r)
        return l < r;
    // CmbController::setRootDirs sets neither type nor access value, so its rows all tie here and
    // the proxy's stable sort keeps the order given.
    return sourceLastAccess(left) > sourceLastAccess(right);
}
