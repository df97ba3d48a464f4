/*
 * Declares a list model that QML can fill and edit with JS values. The virtual methods are the
 * public face, and ops() supplies the shared row handling behind most of them. Rows and role names
 * are stored apart: m_rows holds the values, and m_roles maps role numbers to property names. Two
 * friends reach the private part, the row operations and the append session.
 */
#pragma once

#include "qmlkit/models/QmlListModelAppendSession.h"
#include "qmlkit/models/ListRowOps.h"
#include "qmlkit/models/RoleList.h"

#include <QAbstractListModel>
#include <QJSValue>
#include <QList>
#include <QVector>

namespace qml {


// List model whose rows are JS values (as a rule objects, held by
// reference); its roles are the property names seen in the rows.
class QmlListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit QmlListModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const;

    Q_INVOKABLE virtual void clear();
    Q_INVOKABLE virtual bool remove(int index);
    Q_INVOKABLE virtual bool remove(int index, int removeCount);
    virtual bool remove(QList<int> indexes);
    // Returns the index of the new row.
    Q_INVOKABLE virtual int append(QJSValue value);
    // The type is written with its namespace because moc records it as text, and QML looks it up
    // by that text.
    Q_INVOKABLE virtual qml::QmlListModelAppendSession* appendSession();
    Q_INVOKABLE virtual bool insert(int index, QJSValue value);
    Q_INVOKABLE virtual QJSValue get(int index);
    Q_INVOKABLE virtual bool set(int index, QJSValue value);
    Q_INVOKABLE virtual bool setProperty(int index, QString property, QJSValue value);
    Q_INVOKABLE virtual void move(int from, int to, int count);
    // All added rows refer to one object if value is an object, so an edit through one row shows
    // in the others.
    Q_INVOKABLE virtual void fill(int lastIndex, QJSValue value);
    Q_INVOKABLE virtual void fill(int lastIndex);
    Q_INVOKABLE virtual void update(int firstIndex, int lastIndex);
    Q_INVOKABLE virtual void update(int index);
    Q_INVOKABLE virtual void update();
    Q_INVOKABLE virtual void reserve(int count);
    Q_INVOKABLE virtual void shrink();

signals:
    void countChanged();
    void changed();
    void modificationDone();

private:
    friend class QmlListModelAppendSession;
    friend class ListRowOps<QmlListModel, QJSValue>;

    // Costs no more than a reference, so a fresh one is made for each call. It is non-const, which
    // keeps const methods from changing rows through it.
    ListRowOps<QmlListModel, QJSValue> ops() { return ListRowOps<QmlListModel, QJSValue>(*this); }
    bool isRow(int index) const { return index >= 0 && index < m_rows.size(); }
    void updateRoles(const QJSValue& value);
    // Rows that fill a gap are undefined; new empty rows are objects of the
    // model's engine (undefined without one).
    QJSValue gapRow() const { return QJSValue(); }
    QJSValue blankRow() const;
    // Lets the session register names while its rows still wait.
    void addRoles(const QJSValue& value) { updateRoles(value); }
    // Expects the names in rows to be registered through addRoles() beforehand.
    void appendRows(const QVector<QJSValue>& rows);

    QVector<QJSValue> m_rows;
    // clear() leaves these in place, so role numbers remain known while the list is empty.
    RoleList m_roles;
};

} // namespace qml
