/*
 * Keeps rows as QVariantMap values in one vector and offers them to views through the
 * QAbstractListModel overrides and to script through the invokable methods. Role numbers come from
 * a RoleList that numbers keys in the order they are first seen, so a number stays tied to its
 * key. Rows can also come in bulk: an append session registers roles through addRoles() as each
 * row arrives and later hands over the rows together through appendRows().
 */
#pragma once

#include "qmlkit/models/QmlSimpleListModelAppendSession.h"
#include "qmlkit/models/ListRowOps.h"
#include "qmlkit/models/RoleList.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <QVector>

#include <functional>

namespace qml {


// List model whose rows are QVariantMap values; its roles are the keys seen
// in the rows.
class QmlSimpleListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using ConstPredicate = std::function<bool(int, const QVariantMap&)>;
    using Predicate = std::function<bool(int, QVariantMap&)>;

    explicit QmlSimpleListModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const;

    Q_INVOKABLE virtual void clear();
    Q_INVOKABLE virtual bool remove(int index);
    // Not invokable, so script reaches only the two int forms of remove().
    virtual bool remove(QList<int> indexes);
    Q_INVOKABLE virtual bool remove(int index, int removeCount);
    Q_INVOKABLE virtual int append(QVariantMap value);
    Q_INVOKABLE virtual qml::QmlSimpleListModelAppendSession* appendSession();
    Q_INVOKABLE virtual bool insert(int index, QVariantMap value);
    Q_INVOKABLE virtual QVariantMap get(int index);
    // Gives a reference where get() gives a copy. Writing through it runs no code of this class,
    // so the write itself emits no signal and adds no role for a new key.
    virtual QVariantMap& at(int index);
    Q_INVOKABLE virtual bool set(int index, QVariantMap value);
    Q_INVOKABLE virtual bool setProperty(int index, QString property, QVariant value);
    Q_INVOKABLE virtual QVariant getProperty(int index, QString property);
    Q_INVOKABLE virtual void move(int from, int to, int count);
    Q_INVOKABLE virtual void fill(int lastIndex, QVariantMap value);
    Q_INVOKABLE virtual void fill(int lastIndex);
    Q_INVOKABLE virtual void update(int firstIndex, int lastIndex);
    Q_INVOKABLE virtual void update(int index);
    Q_INVOKABLE virtual void update();
    Q_INVOKABLE virtual QVariantMap find(QString property, QVariant value);
    virtual QVariantMap find_if(const ConstPredicate& predicate);
    Q_INVOKABLE virtual void reserve(int count);
    Q_INVOKABLE virtual void shrink();

    // The predicate takes the row by non-const reference here and in modify_if(), so it can edit a
    // row while it decides.
    int remove_if(const Predicate& predicate);
    int modify_if(const Predicate& predicate);

signals:
    void countChanged();
    void changed();
    void modificationDone();

private:
    // The session needs the private addRoles() and appendRows().
    friend class QmlSimpleListModelAppendSession;
    friend class ListRowOps<QmlSimpleListModel, QVariantMap>;

    ListRowOps<QmlSimpleListModel, QVariantMap> ops() { return ListRowOps<QmlSimpleListModel, QVariantMap>(*this); }
    // With three rows, 0 to 2 pass; an empty model accepts no index.
    bool isRow(int index) const { return index >= 0 && index < m_rows.size(); }
    void updateRoles(const QVariantMap& row);
    QVariantMap gapRow() const { return QVariantMap(); }
    QVariantMap blankRow() const { return QVariantMap(); }
    void removeRun(int first, int last);
    void addRoles(const QVariantMap& value) { updateRoles(value); }
    void appendRows(const QVector<QVariantMap>& rows);

    // Reading a role the row lacks adds the key with an invalid value.
    mutable QVector<QVariantMap> m_rows;
    // Only ever grows, so a role number a view has already read keeps its meaning after rows are
    // removed.
    RoleList m_roles;
};

} // namespace qml
