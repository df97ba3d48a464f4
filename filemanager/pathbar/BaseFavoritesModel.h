#pragma once

#include <QIcon>
#include <QSortFilterProxyModel>

class QStandardItemModel;

// One group of the path bar's drop-down (favourites, recents or root
// directories): a sorted face over a QStandardItemModel it owns. It sorts
// only when sort() is called. Rows and indexes are this model's own.
// GUI thread only.
class BaseFavoritesModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    enum Type { Unknown = 0, Favorites = 1, Recents = 2, RootDirs = 3 };
    Q_ENUM(Type)
    enum RootDirTypes { System = 0, External = 1 };
    Q_ENUM(RootDirTypes)
    enum Roles {
        Path = Qt::UserRole + 1, // 257
        AliasRole,               // 258
        LastAccessValueRole,     // 259
        SelectedRole,            // 260
        RootDirTypeRole,         // 261
        ModelTypeRole,           // 262
        ItemIconRole,            // 263
        End = 456,
    };

    // A row of one model.
    struct ConstIterator
    {
        const BaseFavoritesModel* model = nullptr;
        int row = -1;
        bool isValid() const { return model && row >= 0 && row < model->rowCount(); }
        QModelIndex index() const { return model ? model->index(row, 0) : QModelIndex(); }
    };

    explicit BaseFavoritesModel(QObject* parent = nullptr);

    QModelIndex operator[](int row) const { return index(row, 0); }
    // Inserts `count` rows at the source position `row` (appended when past
    // the end), runs initItem on each, and names the first new row. The
    // model has its one column from the start.
    ConstIterator insertItem(int row, int count = 1);
    void clearItems();

    virtual QString path(const QModelIndex& index) const;
    virtual void setPath(const QModelIndex& index, const QString& path);
    virtual QString alias(const QModelIndex& index) const;
    virtual void setAlias(const QModelIndex& index, const QString& alias);
    virtual quint64 lastAccessValue(const QModelIndex& index) const;
    virtual void setLastAccessValue(const QModelIndex& index, quint64 value);
    virtual bool selected(const QModelIndex& index) const;
    virtual void setSelected(const QModelIndex& index, bool selected);
    virtual RootDirTypes rootDirType(const QModelIndex& index) const;
    virtual void setRootDirType(const QModelIndex& index, RootDirTypes type);
    virtual Type type() const { return Unknown; }
    virtual void setType(const QModelIndex& index);
    virtual QIcon itemIcon(const QModelIndex& index) const;
    virtual void setItemIcon(const QModelIndex& index, const QIcon& icon);
    virtual void initItem(const QModelIndex& index);

    // Gives the rows the values 0, 1, 2, ... in their (last access, row)
    // order and returns the row count: the counter to go on from.
    quint64 eliminateOverflow();
    // The row whose path equals `path` exactly, or -1.
    int rowOfPath(const QString& path) const;

protected:
    QStandardItemModel* m_items;
};

// The favourites: alias shown, path as tooltip and edit text, a pencil
// button on each row; sorted by alias.
class FavoritesModel : public BaseFavoritesModel
{
    Q_OBJECT
public:
    using BaseFavoritesModel::BaseFavoritesModel;
    Type type() const override { return Favorites; }
    void initItem(const QModelIndex& index) override;
};

// The recents: the path shown; the most recently recorded first.
class RecentsModel : public BaseFavoritesModel
{
    Q_OBJECT
public:
    using BaseFavoritesModel::BaseFavoritesModel;
    Type type() const override { return Recents; }
    void setPath(const QModelIndex& index, const QString& path) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// The roots of the panel's file system, in the order they were given.
class RootDirsModel : public BaseFavoritesModel
{
    Q_OBJECT
public:
    using BaseFavoritesModel::BaseFavoritesModel;
    Type type() const override { return RootDirs; }
    void setPath(const QModelIndex& index, const QString& path) override;
    void initItem(const QModelIndex& index) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
