#pragma once

// A flat list model that shows several source models (its groups) one after
// another, with one separator row between two neighbouring groups that show
// rows. Every change of a source is mirrored, inside the source's own signal,
// as the matching change of the combined rows, so views stay in step.
// GUI thread only; sources must live on the GUI thread and be flat lists.
//
// Look-ups are linear scans over the groups: it carries the few short lists
// of a path bar or a combo box.

#include "widgets/toolkit/GroupMap.h"
#include "widgets/toolkit/RowIterator.h"

#include <QAbstractItemModel>
#include <QMap>
#include <QPersistentModelIndex>

#include <functional>
#include <memory>
#include <vector>

class GroupListModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum CustomRules {
        CustomEditRole = 20256,  // asked of a source in place of the edit role
        GroupIdRole = 20257,
        GroupNumberRole = 20258,
        ItemTypeRole = 20259,
        CustomServiceRoles = 20456, // first role free for derived views
    };
    enum ItemType { Unknown = 0, Separator = 1, Item = 2 };
    enum Operation { Change = 0, Insert = 1, Remove = 2, Move = 3 };
    Q_ENUM(Operation)

    // Asked for item values instead of the source model when set. The index
    // is this model's own; the model is the row's source.
    class DataMaper
    {
    public:
        virtual ~DataMaper() = default;
        virtual QVariant data(const QAbstractItemModel* source, const QModelIndex& index, int role) const = 0;
        virtual QMap<int, QVariant> itemData(const QAbstractItemModel* source, const QModelIndex& index) const = 0;
    };

    // Values of the separator row that follows a group.
    using SeparatorData = std::function<QVariant(const QAbstractItemModel* source, const QVariant& groupId, int role)>;
    using SeparatorItemData =
        std::function<QMap<int, QVariant>(const QAbstractItemModel* source, const QVariant& groupId)>;

    explicit GroupListModel(QObject* parent = nullptr);
    ~GroupListModel() override;

    // False for a position outside 0..groupCounter(), a null model, this model
    // or a model that is a group already.
    bool insertGroup(int position, QAbstractItemModel* model, const QVariant& id);
    void removeGroup(const QAbstractItemModel* model);
    void removeGroup(const QVariant& id);
    void removeGroup(int position);
    void removeAllGroups();

    int groupCounter() const { return int(m_groups.size()); }
    QAbstractItemModel* getGroup(int position) const;
    QAbstractItemModel* getGroup(const QVariant& id) const;
    int groupIndex(const QAbstractItemModel* model) const;
    int groupIndex(const QVariant& id) const;
    QVariant groupId(int position) const;

    QModelIndex mapToGroup(const QModelIndex& index) const;
    QModelIndex mapFromGroup(const QModelIndex& sourceIndex) const;
    ItemType itemType(int row) const;
    ItemType itemType(const QModelIndex& index) const;

    void setSeparatorData(SeparatorData callback) { m_separatorData = std::move(callback); }
    void setSeparatorItemData(SeparatorItemData callback) { m_separatorItemData = std::move(callback); }
    DataMaper* dataMaper() const { return m_dataMaper.get(); }
    void setDataMaper(DataMaper* mapper); // takes ownership, deletes the previous one

    RowIterator begin() const { return RowIterator::begin(this); }
    RowIterator end() const { return RowIterator::end(this); }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& idx) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    bool setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // Just before the begin call and just after the end call of each change
    // (for a data change around dataChanged); `destination` is -1 but for moves.
    void rowsAboutToBeChanged(GroupListModel::Operation operation, int first, int last, int destination);
    void rowsChanged(GroupListModel::Operation operation, int first, int last, int destination);

protected slots:
    void onModelDestroyed(QObject* object);
    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeMoved(const QModelIndex& sourceParent, int sourceStart, int sourceEnd,
                              const QModelIndex& destinationParent, int destinationRow);
    void onRowsMoved(const QModelIndex& sourceParent, int sourceStart, int sourceEnd,
                     const QModelIndex& destinationParent, int destinationRow);
    void onLayoutAboutToBeChanged(const QList<QPersistentModelIndex>& parents,
                                  QAbstractItemModel::LayoutChangeHint hint);
    void onLayoutChanged(const QList<QPersistentModelIndex>& parents, QAbstractItemModel::LayoutChangeHint hint);
    void onModelAboutToBeReset();
    void onModelReset();
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);

private:
    struct GroupData
    {
        QAbstractItemModel* model = nullptr;
        const QObject* object = nullptr; // the same object, for the destroyed signal
        QVariant id;
        bool alive = true;
    };
    struct LayoutStore
    {
        const QAbstractItemModel* model = nullptr;
        std::vector<std::pair<QModelIndex, QPersistentModelIndex>> rows;
    };
    struct PendingMove
    {
        const QAbstractItemModel* model = nullptr;
        GroupMap::Range range;
        int destination = -1;
    };

    void bind(QAbstractItemModel* model);
    void unbind(QAbstractItemModel* model);
    // The group of the sending source, or -1 (also for a destroyed one).
    int senderGroup() const;
    // The sending source when it is a live group and the change is flat.
    const QAbstractItemModel* flatSender(const QModelIndex& parent) const;
    // Announces an insertion or removal (a reset is a removal); an invalid
    // range announces nothing.
    void beginChange(Operation operation, const GroupMap::Range& range);
    void endChange(Operation operation, const GroupMap::Range& range);
    const GroupData* groupOfRow(int row, int* localRow) const;
    void removeGroupAt(int position);
    void announceInsertion(const QAbstractItemModel* model, int first, int last);

    SeparatorData m_separatorData;
    SeparatorItemData m_separatorItemData;
    std::vector<GroupData> m_groups; // in step with the map's group table
    GroupMap m_map;
    std::vector<LayoutStore> m_layoutStores;
    PendingMove m_pendingMove;
    std::unique_ptr<DataMaper> m_dataMaper;
};
