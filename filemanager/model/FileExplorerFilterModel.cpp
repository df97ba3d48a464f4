/*
 * Decides the order of a panel's rows. For each pair it compares, the proxy calls lessThan with
 * two source indexes; lessThan fetches both records by row, settles the parent entry and two
 * folders under Size itself, and leaves the rest to the comparison for the column. A descending
 * sort swaps the two arguments, so whatever must keep its place in both orders is answered
 * according to sortOrder().
 */
#include "filemanager/model/FileExplorerFilterModel.h"

#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/model/FileListNames.h"

using remote::filesys::File;

namespace {

bool nameBefore(const File& left, const File& right)
{
    return QString::compare(left.name, right.name, Qt::CaseInsensitive) < 0;
}

} // namespace

FileExplorerFilterModel::FileExplorerFilterModel(FileExplorerDataModel* model, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_model(model)
{
    setSourceModel(model);
    sort(FileExplorerDataModel::Name, Qt::AscendingOrder);
}

bool FileExplorerFilterModel::folderFirst(const File& left, const File& right, bool& result) const
{
    if (left.isDir() == right.isDir())
        return false;
    // The proxy reverses the arguments when descending: keep folders on top.
    result = sortOrder() == Qt::AscendingOrder ? left.isDir() : right.isDir();
    return true;
}

bool FileExplorerFilterModel::compareByName(const File& left, const File& right) const
{
    bool result = false;
    if (folderFirst(left, right, result))
        return result;
    return nameBefore(left, right);
}

bool FileExplorerFilterModel::compareBySize(const File& left, const File& right) const
{
    bool result = false;
    if (folderFirst(left, right, result))
        return result;
    if (left.isDir()) // two folders: equal, so the stable sort keeps the provider's order
        return false;
    // Files of equal size fall back to the name: a.txt and B.txt of 10 bytes each come out in that
    // order ascending and reversed descending.
    if (left.size != right.size)
        return left.size < right.size;
    return nameBefore(left, right);
}

bool FileExplorerFilterModel::compareByType(const File& left, const File& right) const
{
    // sortOrder() is not consulted here, so the swapped arguments of a descending sort put files
    // before folders.
    if (left.isDir() != right.isDir())
        return left.isDir();
    return nameBefore(left, right);
}

bool FileExplorerFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const File& l = m_model->getFile(left.row());
    const File& r = m_model->getFile(right.row());
    // Descending, whether ".." precedes b arrives as lessThan(b, ".."): the right-hand test must
    // then answer true and the left-hand one false.
    if (l.name == PARENT_DIR)
        return sortOrder() == Qt::AscendingOrder;
    if (r.name == PARENT_DIR)
        return sortOrder() == Qt::DescendingOrder;
    if (left.column() == FileExplorerDataModel::Size && l.isDir() && r.isDir()) {
        // Two folders have no size to compare: they keep the provider's order,
        // also when the list was sorted by another column before.
        return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
    }
    switch (left.column()) {
    case FileExplorerDataModel::Name:
        return compareByName(l, r);
    case FileExplorerDataModel::Size:
        return compareBySize(l, r);
    case FileExplorerDataModel::Type:
        return compareByType(l, r);
    default:
        return false;
    }
}
