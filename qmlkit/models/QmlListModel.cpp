#include "qmlkit/models/QmlListModel.h"

#include "qmlkit/core/QmlDataConvertion.h"
#include "qmlkit/models/JsValueVariant.h"
#include "qmlkit/models/QmlListModelAppendSession.h"
#include "qmlkit/models/RowIndexRuns.h"

#include <QJSValueIterator>
#include <QQmlEngine>

namespace qml {

QmlListModel::QmlListModel(QObject* parent)
    : QAbstractListModel(parent)
{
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
    return QVariant::fromValue(m_rows.at(index.row()).property(m_roles.name(role)));
}

bool QmlListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isRow(index.row()) || !m_rows.at(index.row()).isObject() || !m_roles.contains(role))
        return false;
    QJSValue converted;
    if (!QmlDataConvertion::qVariantToQJSValue(qmlEngine(this), value, converted))
        return false;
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
    QJSValueIterator it(value);
    while (it.hasNext()) {
        it.next();
        m_roles.add(it.name());
    }
}

QJSValue QmlListModel::newRowObject() const
{
    QJSEngine* engine = qjsEngine(this);
    if (!engine)
        engine = qmlEngine(this);
    return engine ? engine->newObject() : QJSValue();
}

void QmlListModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
    m_rows.clear();
    m_rows.squeeze();
    endRemoveRows();
    emit countChanged();
    emit changed();
}

bool QmlListModel::remove(int index)
{
    if (!isRow(index))
        return false;
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.remove(index);
    endRemoveRows();
    emit countChanged();
    emit changed();
    return true;
}

bool QmlListModel::remove(int index, int removeCount)
{
    if (!isRow(index) || removeCount < 0 || qint64(index) + removeCount > m_rows.size())
        return false;
    if (removeCount >= 1) {
        beginRemoveRows(QModelIndex(), index, index + removeCount - 1);
        m_rows.remove(index, removeCount);
        endRemoveRows();
    }
    emit countChanged();
    emit changed();
    return true;
}

bool QmlListModel::remove(QList<int> indexes)
{
    bool removed = false;
    for (const RowRun& run : descendingRuns(indexes))
        removed |= run.count == 1 ? remove(run.first) : remove(run.first, run.count);
    return removed;
}

int QmlListModel::append(QJSValue value)
{
    const int row = m_rows.size();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(value);
    updateRoles(value);
    endInsertRows();
    emit countChanged();
    emit changed();
    return row;
}

QmlListModelAppendSession* QmlListModel::appendSession()
{
    auto* session = new QmlListModelAppendSession(this);
    QQmlEngine::setObjectOwnership(session, QQmlEngine::JavaScriptOwnership);
    return session;
}

void QmlListModel::padTo(int index, const QJSValue& last)
{
    beginInsertRows(QModelIndex(), m_rows.size(), index);
    m_rows.reserve(index + 1);
    while (m_rows.size() < index)
        m_rows.append(QJSValue());
    m_rows.append(last);
    updateRoles(last);
    endInsertRows();
    emit countChanged();
}

bool QmlListModel::insert(int index, QJSValue value)
{
    if (index < 0)
        return false;
    if (index == m_rows.size()) {
        append(value);
        emit changed();
        return true;
    }
    if (index > m_rows.size()) {
        if (!isPaddingAllowed(index))
            return false;
        padTo(index, value);
        emit changed();
        return true;
    }
    beginInsertRows(QModelIndex(), index, index);
    m_rows.insert(index, value);
    endInsertRows();
    updateRoles(value);
    emit countChanged();
    emit changed();
    return true;
}

QJSValue QmlListModel::get(int index)
{
    return isRow(index) ? m_rows.at(index) : QJSValue();
}

bool QmlListModel::set(int index, QJSValue value)
{
    if (index < 0)
        return false;
    if (isRow(index)) {
        m_rows[index] = value;
        updateRoles(value);
        emit dataChanged(this->index(index), this->index(index));
    } else if (index == m_rows.size()) {
        append(value);
    } else {
        if (!isPaddingAllowed(index))
            return false;
        padTo(index, value);
    }
    emit changed();
    return true;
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
        if (index > m_rows.size() && !isPaddingAllowed(index))
            return false;
        QJSValue row = newRowObject();
        if (row.isObject())
            row.setProperty(property, value);
        if (index == m_rows.size()) {
            append(row);
        } else {
            padTo(index, row);
            m_roles.add(property);
        }
    }
    emit changed();
    return true;
}

void QmlListModel::move(int from, int to, int count)
{
    MovePlan plan;
    if (!planMove(from, to, count, plan))
        return;
    fill(plan.last);
    if (!beginMoveRows(QModelIndex(), from, from + count - 1, QModelIndex(), plan.destination))
        return;
    const QVector<QJSValue> moved = m_rows.mid(from, count);
    m_rows.remove(from, count);
    for (int i = 0; i < count; ++i)
        m_rows.insert(to + i, moved.at(i));
    endMoveRows();
}

void QmlListModel::fill(int lastIndex, QJSValue value)
{
    if (lastIndex < m_rows.size() || !isPaddingAllowed(lastIndex))
        return;
    beginInsertRows(QModelIndex(), m_rows.size(), lastIndex);
    m_rows.reserve(lastIndex + 1);
    while (m_rows.size() <= lastIndex)
        m_rows.append(value);
    updateRoles(value);
    endInsertRows();
    emit countChanged();
    emit changed();
}

void QmlListModel::fill(int lastIndex)
{
    if (lastIndex < m_rows.size() || !isPaddingAllowed(lastIndex))
        return;
    beginInsertRows(QModelIndex(), m_rows.size(), lastIndex);
    m_rows.reserve(lastIndex + 1);
    while (m_rows.size() <= lastIndex)
        m_rows.append(newRowObject());
    emit countChanged();
    endInsertRows();
    emit changed();
}

void QmlListModel::update(int firstIndex, int lastIndex)
{
    if (firstIndex > lastIndex || firstIndex < 0 || lastIndex < 0 || m_rows.isEmpty())
        return;
    const int last = m_rows.size() - 1;
    firstIndex = qMin(firstIndex, last);
    lastIndex = qMin(lastIndex, last);
    for (int row = firstIndex; row <= lastIndex; ++row)
        updateRoles(m_rows.at(row));
    emit dataChanged(index(firstIndex), index(lastIndex));
    emit changed();
}

void QmlListModel::update(int index)
{
    update(index, index);
}

void QmlListModel::update()
{
    update(0, m_rows.size() - 1);
}

void QmlListModel::reserve(int count)
{
    if (count > 0 && count <= kMaxPaddedRows)
        m_rows.reserve(count);
}

void QmlListModel::shrink()
{
    m_rows.squeeze();
}

void QmlListModel::appendRows(const QVector<QJSValue>& rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + rows.size() - 1);
    m_rows += rows;
    endInsertRows();
    emit countChanged();
    emit changed();
}

} // namespace qml
