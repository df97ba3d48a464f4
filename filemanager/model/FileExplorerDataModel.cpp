/*
 * Holds one folder's entries as a flat list with the columns name, size and type, the parent entry
 * first when the folder isn't the root. All reads go through getFile, which joins m_files and
 * m_tail into one row sequence; m_tail holds rows only while removeMultipleItems works. An edit in
 * the view changes nothing here: setData emits sigRename, and renameItem changes the entry.
 * Changes to the rows are wrapped in the begin and end calls that keep views and proxies in step.
 */
#include "filemanager/model/FileExplorerDataModel.h"

#include "filemanager/images/FileManagerResources.h"
#include "filemanager/model/FileListNames.h"
#include "filemanager/model/RowRanges.h"
#include "widgets/toolkit/UsefulUtilities.h"

#include <QPixmap>
#include <QtDebug>

using remote::filesys::File;

namespace {

File parentEntry()
{
    File up;
    up.name = PARENT_DIR;
    up.flags = File::FLAG_DIRECTORY;
    return up;
}

// Loaded on first use, because a QPixmap needs the running GUI application and the registered
// resources.
const QPixmap& folderPixmap()
{
    static const QPixmap pixmap(QStringLiteral(":/mac-icon-folder-osx@2x.png"));
    return pixmap;
}

const QPixmap& filePixmap()
{
    static const QPixmap pixmap(QStringLiteral(":/mac-icon-file-osx@2x.png"));
    return pixmap;
}

} // namespace

FileExplorerDataModel::FileExplorerDataModel(QObject* parent) : QAbstractListModel(parent)
{
    // Must run before the first icon is painted: the static pixmaps load once, and a failed load
    // would stay empty.
    initFileManagerResources();
    // The position in this list is the column number, and its length is the column count.
    m_headers << tr("Name", "ColumnHeader") << tr("Size", "ColumnHeader") << tr("Type", "ColumnHeader");
}

int FileExplorerDataModel::rowCount(const QModelIndex&) const
{
    return int(m_files.size() + m_tail.size());
}

int FileExplorerDataModel::columnCount(const QModelIndex&) const
{
    return m_headers.size();
}

QVariant FileExplorerDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QVariant();
}

// The row must be in range, as nothing is checked here. With 3 entries in m_files and 2 in m_tail,
// row 4 is m_tail[1].
const File& FileExplorerDataModel::getFile(int row) const
{
    const auto head = int(m_files.size());
    return row < head ? m_files[size_t(row)] : m_tail[size_t(row - head)];
}

File& FileExplorerDataModel::entry(int row)
{
    return const_cast<File&>(getFile(row));
}

const File& FileExplorerDataModel::getFileByIndex(const QModelIndex& index) const
{
    return getFile(index.row());
}

bool FileExplorerDataModel::isTooLarge(const File& file) const
{
    // A negative limit means none, and a file of exactly the limit still passes.
    return !file.isDir() && m_maxTransferSize >= 0 && file.size > m_maxTransferSize;
}

QVariant FileExplorerDataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount())
        return QVariant();
    const File& file = getFile(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Name:
            return file.name;
        case Size:
            return file.isDir() ? QVariant() : QVariant(UsefulUtilities::toHumanUsualView(file.size, false));
        case Type:
            return file.isDir() ? FileTypeStr::Dir : FileTypeStr::File;
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        if (index.column() != Name)
            return QVariant();
        return file.isDir() ? folderPixmap() : filePixmap();
    case Qt::EditRole:
        return file.name;
    case Qt::ToolTipRole:
        if (isTooLarge(file))
            return tr("File transfer cannot be performed because file size exceeds 50 MB");
        return QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags FileExplorerDataModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    // Returns before any drag, drop or edit flag is added, so a disabled list takes none of these
    // actions.
    if (m_allDisabled)
        return flags & ~Qt::ItemIsEnabled;
    // The folder itself takes drops on the list's empty space; without it the
    // view refuses every drop, as it shows no drop indicator.
    if (!index.isValid())
        return flags | Qt::ItemIsDropEnabled;
    // The parent entry can take a drop but can't be dragged or renamed. It is recognised only in
    // row 0.
    if (index.row() == 0 && getFile(0).name == PARENT_DIR)
        return (flags | Qt::ItemIsDropEnabled) & ~(Qt::ItemIsDragEnabled | Qt::ItemIsEditable);
    flags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (index.column() == Name)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool FileExplorerDataModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    const QString oldName = getFile(index.row()).name;
    const QString newName = value.toString().trimmed();
    if (newName.isEmpty() || newName == oldName)
        return false;
    // The entry keeps its old name here, though true is returned. For "a.txt", typing " a.txt " is
    // trimmed to the same name and emits nothing, while "b.txt" emits the signal.
    emit sigRename(oldName, newName);
    return true;
}

// Linear search for an exact, case-sensitive match; the first one wins, and -1 means none.
int FileExplorerDataModel::rowOfName(const QString& name) const
{
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        if (getFile(row).name == name)
            return row;
    return -1;
}

QModelIndex FileExplorerDataModel::indexForName(const QString& name, eColumns column) const
{
    const int row = rowOfName(name);
    return row < 0 ? QModelIndex() : index(row, column);
}

// Goes over the rows once, so the result is in row order, and names without a row are left out.
QModelIndexList FileExplorerDataModel::indexesForNames(const std::unordered_set<QString>& names) const
{
    QModelIndexList found;
    if (names.empty())
        return found;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        if (names.count(getFile(row).name))
            found << index(row, Name);
    return found;
}

// Leaves `out` untouched when the name isn't found.
bool FileExplorerDataModel::findFileByName(const QString& name, File& out) const
{
    const int row = rowOfName(name);
    if (row < 0)
        return false;
    out = getFile(row);
    return true;
}

void FileExplorerDataModel::setFilesData(remote::filesys::FileList files, bool atRoot)
{
    beginResetModel();
    m_files.clear();
    m_tail.clear();
    endResetModel();
    // An empty root has no rows at all, and the range below would end at -1.
    if (files.empty() && atRoot)
        return;
    // Three files give the last row 2 at the root and 3 elsewhere, where the parent entry takes
    // row 0. An empty subfolder gives 0, the parent entry alone.
    const int last = int(files.size()) - (atRoot ? 1 : 0);
    beginInsertRows(QModelIndex(), 0, last);
    m_files = std::move(files);
    if (!atRoot)
        m_files.push_front(parentEntry());
    endInsertRows();
}

void FileExplorerDataModel::clearData()
{
    beginResetModel();
    m_files.clear();
    m_tail.clear();
    endResetModel();
}

// Appends without sorting or looking for a duplicate name.
void FileExplorerDataModel::addItem(const File& file)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_files.push_back(file);
    endInsertRows();
}

void FileExplorerDataModel::removeItem(const QString& name)
{
    const int row = rowOfName(name);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_files.erase(m_files.begin() + row);
    endRemoveRows();
}

void FileExplorerDataModel::removeMultipleItems(const std::unordered_set<QString>& names)
{
    if (m_files.empty() || names.empty())
        return;
    std::vector<int> rows;
    for (int row = 0; row < int(m_files.size()); ++row)
        if (names.count(m_files[size_t(row)].name))
            rows.push_back(row);
    size_t runCount = rows.empty() ? 0 : 1;
    // Adds one for each gap between neighbours: rows 2, 3 and 7 make 2 runs.
    for (size_t i = 1; i < rows.size(); ++i)
        runCount += rows[i] != rows[i - 1] + 1;
    if (runCount > kRemovalRunsBeforeReset) {
        // A sorting proxy maps every removal over all its rows: many runs at
        // once cost less as one reset.
        beginResetModel();
        // Closes the gaps in one pass: kept is the next slot to fill. Removing row 1 of a, b, c
        // leaves a in place, moves c to slot 1 and cuts from slot 2.
        size_t kept = 0;
        auto removed = rows.cbegin();
        for (size_t row = 0; row < m_files.size(); ++row) {
            if (removed != rows.cend() && size_t(*removed) == row) {
                ++removed;
                continue;
            }
            // Avoids moving an entry onto itself before the first gap.
            if (kept != row)
                m_files[kept] = std::move(m_files[row]);
            ++kept;
        }
        m_files.erase(m_files.begin() + kept, m_files.end());
        endResetModel();
        return;
    }
    // Runs are inclusive row pairs, worked from the last to the first so that the numbers of the
    // earlier ones stay valid. With rows 0 to 9 and the runs 2-3 and 7-7, rows 8 and 9 go to
    // m_tail and 7 is cut; then 4 to 6 go in front of them and 2-3 is cut.
    const auto runs = rangesFromIndexes(std::move(rows), true);
    // Erasing each run from the middle would move the rows behind it every
    // time. Instead the rows behind a run go to the front of m_tail once,
    // and the run itself is popped off the end: every row moves at most
    // twice, and getFile sees the same rows as the signals announce.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        while (int(m_files.size()) > run->second + 1) {
            m_tail.push_front(std::move(m_files.back()));
            m_files.pop_back();
        }
        beginRemoveRows(QModelIndex(), run->first, run->second);
        // The run is now the end of m_files, so cutting from its first row removes exactly the
        // run.
        m_files.erase(m_files.begin() + run->first, m_files.end());
        endRemoveRows();
    }
    // Needs no signal, since joining the two parts changes neither the row numbers nor the row
    // count.
    for (File& file : m_tail)
        m_files.push_back(std::move(file));
    // The moved-from entries would still count as rows.
    m_tail.clear();
}

// The row stays where it is, and an unknown old name is ignored.
void FileExplorerDataModel::renameItem(const QString& oldName, const QString& newName)
{
    const int row = rowOfName(oldName);
    if (row < 0)
        return;
    entry(row).name = newName;
    const QModelIndex changed = index(row, Name);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void FileExplorerDataModel::block(QObject* editor)
{
    // Only the latest editor is remembered, so the end of an earlier one doesn't lift the block.
    m_blockingEditor = editor;
    qDebug() << "model blocked";
}

void FileExplorerDataModel::unblock(QObject* editor)
{
    // The pointer is only compared, because the editor is already being destroyed when its signal
    // arrives.
    if (!editor || editor != m_blockingEditor)
        return;
    // Cleared before the signal, so that directly called slots find the model released.
    m_blockingEditor = nullptr;
    qDebug() << "model unblocked";
    emit sigUpdateReleased();
}
