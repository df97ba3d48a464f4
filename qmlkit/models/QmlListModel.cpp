/*
 * Implements a list model over JS values. The methods that change rows mostly forward to
 * ListRowOps, which calls back into updateRoles() and blankRow(); setData() and setProperty() edit
 * a row's object themselves. Reads go from a role number through m_roles to a property name and
 * then to the row's property. A role must therefore be registered before data() returns anything
 * for it.
 */
#include "qmlkit/models/QmlListModel.h"

#include "qmlkit/core/QmlDataConvertion.h"
#include "qmlkit/models/JsValueVariant.h"
#include "qmlkit/models/QmlListModelAppendSession.h"

#include <QJSValueIterator>
#include <QQmlEngine>

namespace qml {

QmlListModel::QmlListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // data() wraps QJSValue in QVariant, which needs this converter and comparator to turn it into
    // text and compare it.
    registerJsValueVariantSupport();
    m_rows.reserve(32);
}

QModelIndex QmlListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!isRow(row) || column != 0 || parent.isValid())
        return QModelIndex();
    return createIndex(row, column);
}

int QmlListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int QmlListModel::count() const
{
    return m_rows.size();
}

QVariant QmlListModel::data(const QModelIndex& index, int role) const
{
    if (!isRow(index.row()) || !m_roles.contains(role))
        return QVariant();
    // A row that is not an object, such as a gap row, yields an undefined JS value here rather
    // than an invalid QVariant.
    return QVariant::fromValue(m_rows.at(index.row()).property(m_roles.name(role)));
}

bool QmlListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A row that is undefined or a plain value cannot take a property, so the write is refused.
    if (!isRow(index.row()) || !m_rows.at(index.row()).isObject() || !m_roles.contains(role))
        return false;
    QJSValue converted;
    if (!QmlDataConvertion::qVariantToQJSValue(qmlEngine(this), value, converted))
        return false;
    // Changes the object itself, so scripts that hold the same object see the new value too.
    m_rows[index.row()].setProperty(m_roles.name(role), converted);
    emit dataChanged(index, index, {role});
    emit changed();
    return true;
}

QHash<int, QByteArray> QmlListModel::roleNames() const
{
    return m_roles.roleNames();
}

void QmlListModel::updateRoles(const QJSValue& value)
{
    if (!value.isObject())
        return;
    // Visits the object's own properties; inherited ones do not become roles.
    QJSValueIterator it(value);
    while (it.hasNext()) {
        it.next();
        m_roles.add(it.name());
    }
}

QJSValue QmlListModel::blankRow() const
{
    QJSEngine* engine = qjsEngine(this);
    if (!engine)
        engine = qmlEngine(this);
    return engine ? engine->newObject() : QJSValue();
}

void QmlListModel::clear()
{
    ops().clear();
}

bool QmlListModel::remove(int index)
{
    return isRow(index) && ops().removeRange(index, 1);
}

bool QmlListModel::remove(int index, int removeCount)
{
    return ops().removeRange(index, removeCount);
}

bool QmlListModel::remove(QList<int> indexes)
{
    return ops().removeIndexes(indexes);
}

int QmlListModel::append(QJSValue value)
{
    return ops().append(value);
}

QmlListModelAppendSession* QmlListModel::appendSession()
{
    // Created without a parent and given to the JS engine, so garbage collection deletes it; its
    // destructor then commits rows that still wait.
    auto* session = new QmlListModelAppendSession(this);
    QQmlEngine::setObjectOwnership(session, QQmlEngine::JavaScriptOwnership);
    return session;
}

bool QmlListModel::insert(int index, QJSValue value)
{
    return ops().insert(index, value);
}

QJSValue QmlListModel::get(int index)
{
    // For an object row the caller gets the same object, not a copy. Edits to it emit no signal
    // until update() is called for the row.
    return isRow(index) ? m_rows.at(index) : QJSValue();
}

bool QmlListModel::set(int index, QJSValue value)
{
    return ops().set(index, value);
}

bool QmlListModel::setProperty(int index, QString property, QJSValue value)
{
    if (index < 0)
        return false;
    if (isRow(index)) {
        if (m_rows.at(index).isObject())
            m_rows[index].setProperty(property, value);
        m_roles.add(property);
        emit dataChanged(this->index(index), this->index(index));
    } else {
        // Builds the row that will sit at index. With 2 rows and index 4, rows 2 and 3 become
        // undefined gap rows and row 4 gets the object with the property.
        QJSValue row = blankRow();
        if (row.isObject())
            row.setProperty(property, value);
        if (index == m_rows.size()) {
            append(row);
        } else {
            if (!ops().padTo(index, row))
                return false;
            // padTo() reads names from object rows alone; this registers the name even if no
            // engine could supply an object.
            m_roles.add(property);
        }
    }
    emit changed();
    return true;
}

void QmlListModel::move(int from, int to, int count)
{
    ops().move(from, to, count);
}

void QmlListModel::fill(int lastIndex, QJSValue value)
{
    ops().fillWith(lastIndex, value);
}

void QmlListModel::fill(int lastIndex)
{
    ops().fillBlank(lastIndex);
}

void QmlListModel::update(int firstIndex, int lastIndex)
{
    ops().update(firstIndex, lastIndex);
}

void QmlListModel::update(int index)
{
    update(index, index);
}

void QmlListModel::update()
{
    // On an empty list this is the range 0 to -1, which ListRowOps ignores.
    update(0, m_rows.size() - 1);
}

void QmlListModel::reserve(int count)
{
    ops().reserve(count);
}

void QmlListModel::shrink()
{
    m_rows.squeeze();
}

void QmlListModel::appendRows(const QVector<QJSValue>& rows)
{
    ops().appendRows(rows);
}

} // namespace qml
