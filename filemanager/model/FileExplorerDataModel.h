#pragma once

#include "remote/filesys/ListingRecords.h"

#include <QAbstractListModel>
#include <QStringList>

#include <unordered_set>

// The entries of the folder a panel shows, in the provider's order, as a
// three-column list (Name, Size, Type); folders below a root start with the
// parent entry "..". The panel controller fills and edits it; the view changes
// it only through the in-place rename, which it reports as sigRename and
// never applies itself. While a rename editor is open the model is blocked
// and the controller holds listings back until sigUpdateReleased.
// GUI thread only. Row access is O(1); removing many rows costs O(rows).
class FileExplorerDataModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum eColumns { Name = 0, Size = 1, Type = 2 };

    explicit FileExplorerDataModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Reports a changed, non-blank name as sigRename; the entry stays as it is.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The caller passes a valid row.
    const remote::filesys::File& getFile(int row) const;
    const remote::filesys::File& getFileByIndex(const QModelIndex& index) const;
    QModelIndex indexForName(const QString& name, eColumns column = Name) const;
    // Column-0 indexes of the entries named in the set, in row order.
    QModelIndexList indexesForNames(const std::unordered_set<QString>& names) const;
    bool findFileByName(const QString& name, remote::filesys::File& out) const;

    // Replaces the entries; below a root the parent entry comes first. An
    // empty root stays empty.
    void setFilesData(remote::filesys::FileList files, bool atRoot);
    void clearData();
    void addItem(const remote::filesys::File& file);
    void removeItem(const QString& name);
    // Removes the named entries one run of consecutive rows at a time, the
    // last run first; more runs than kRemovalRunsBeforeReset go in one reset.
    static constexpr size_t kRemovalRunsBeforeReset = 64;
    void removeMultipleItems(const std::unordered_set<QString>& names);
    void renameItem(const QString& oldName, const QString& newName);

    // Files larger than this get a tooltip; negative means no limit.
    void setFileTransferMaxSize(qint64 size) { m_maxTransferSize = size; }
    qint64 fileTransferMaxSize() const { return m_maxTransferSize; }
    // Every entry loses Qt::ItemIsEnabled while set; announces nothing.
    void disableAllItems(bool disabled) { m_allDisabled = disabled; }
    bool allItemsDisabled() const { return m_allDisabled; }

    void block(QObject* editor);
    void unblock(QObject* editor);
    bool isBlocked() const { return m_blockingEditor != nullptr; }

signals:
    void sigRename(QString oldName, QString newName);
    void sigUpdateReleased();

private:
    int rowOfName(const QString& name) const;
    remote::filesys::File& entry(int row);
    bool isTooLarge(const remote::filesys::File& file) const;

    remote::filesys::FileList m_files;
    // While removeMultipleItems runs: the rows after the run being removed,
    // so each row moves once; rows past m_files continue here.
    remote::filesys::FileList m_tail;
    QStringList m_headers;
    qint64 m_maxTransferSize = -1;
    bool m_allDisabled = false;
    // Only compared, never used: the editor's destroyed() unblocks.
    QObject* m_blockingEditor = nullptr;
};
