#pragma once

#include "remote/filesys/FileRecords.h"

#include <QSortFilterProxyModel>

class FileExplorerDataModel;

// The sorted face of a panel's list: ".." stays first and folders come before
// files in both orders (but the Type column puts files first when
// descending); names compare case-insensitively. It filters nothing.
// GUI thread only.
class FileExplorerFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // Installs `model` as the source and sorts by name, ascending.
    FileExplorerFilterModel(FileExplorerDataModel* model, QObject* parent = nullptr);

    FileExplorerDataModel* dataModel() const { return m_model; }

    // Whether `left` sorts before `right` in the current order, by column.
    bool compareByName(const remote::filesys::File& left, const remote::filesys::File& right) const;
    bool compareBySize(const remote::filesys::File& left, const remote::filesys::File& right) const;
    bool compareByType(const remote::filesys::File& left, const remote::filesys::File& right) const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // For a folder against a file: whether left comes first; otherwise unset.
    bool folderFirst(const remote::filesys::File& left, const remote::filesys::File& right, bool& result) const;

    FileExplorerDataModel* m_model;
};
