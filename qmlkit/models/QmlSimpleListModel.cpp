#include "qmlkit/models/QmlSimpleListModel.h"

#include "qmlkit/models/QmlSimpleListModelAppendSession.h"
#include "qmlkit/models/RowIndexRuns.h"

#include <QDebug>
#include <QQmlEngine>

namespace qml {

QmlSimpleListModel::QmlSimpleListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // The session type is not a QML type; QML still has to know what
    // appendSession() returns.
    qRegisterMetaType<QmlSimpleListModelAppendSession*>();
    m_rows.reserve(32);
}

QModelIndex QmlSimpleListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!isRow(row) || column != 0 || parent.isValid())
        return QModelIndex();
    return createIndex(row, column);
}

int QmlSimpleListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int QmlSimpleListModel::count() const
{
    return m_rows.size();
}

QVariant QmlSimpleListModel::data(const QModelIndex& index, int role) const
{
    if (!isRow(index.row()) || !m_roles.contains(role))
        return QVariant();
    return m_rows[index.row()][m_roles.name(role)];
}

bool QmlSimpleListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isRow(index.row()) || !m_roles.contains(role))
        return false;
    m_rows[index.row()].insert(m_roles.name(role), value);
    emit dataChanged(index, index, {role});
    emit changed();
    return true;
}

QHash<int, QByteArray> QmlSimpleListModel::roleNames() const
{
    return m_roles.roleNames();
}

void QmlSimpleListModel::updateRoles(const QVariantMap& row)
{
    for (auto it = row.keyBegin(); it != row.keyEnd(); ++it)
        m_roles.add(*it);
}

void QmlSimpleListModel::clear()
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

bool QmlSimpleListModel::remove(int index)
{
    if (!isRow(index)) {
        qWarning() << "QmlSimpleListModel::remove(): Incorrect index" << index << "count = " << m_rows.size();
        return false;
    }
    removeRun(index, index);
    return true;
}

void QmlSimpleListModel::removeRun(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
    m_rows.remove(first, last - first + 1);
    endRemoveRows();
    emit countChanged();
    emit changed();
}

bool QmlSimpleListModel::remove(QList<int> indexes)
{
    bool removed = false;
    for (const RowRun& run : descendingRuns(indexes))
        removed |= run.count == 1 ? remove(run.first) : remove(run.first, run.count);
    return removed;
}

bool QmlSimpleListModel::remove(int index, int removeCount)
{
    if (!isRow(index) || removeCount < 0 || qint64(index) + removeCount > m_rows.size())
        return false;
    if (removeCount >= 1) {
        removeRun(index, index + removeCount - 1);
        return true;
    }
    emit countChanged();
    emit changed();
    return true;
}

int QmlSimpleListModel::append(QVariantMap value)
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

QmlSimpleListModelAppendSession* QmlSimpleListModel::appendSession()
{
    auto* session = new QmlSimpleListModelAppendSession(this);
    QQmlEngine::setObjectOwnership(session, QQmlEngine::JavaScriptOwnership);
    return session;
}

void QmlSimpleListModel::padTo(int index, const QVariantMap& last)
{
    beginInsertRows(QModelIndex(), m_rows.size(), index);
    m_rows.reserve(index + 1);
    m_rows.resize(index);
    m_rows.append(last);
    updateRoles(last);
    endInsertRows();
    emit countChanged();
}

bool QmlSimpleListModel::insert(int index, QVariantMap value)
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

QVariantMap QmlSimpleListModel::get(int index)
{
    return isRow(index) ? m_rows.at(index) : QVariantMap();
}

QVariantMap& QmlSimpleListModel::at(int index)
{
    Q_ASSERT(index >= 0 && isPaddingAllowed(index));
    fill(index);
    return m_rows[index];
}

bool QmlSimpleListModel::set(int index, QVariantMap value)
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

bool QmlSimpleListModel::setProperty(int index, QString property, QVariant value)
{
    if (index < 0)
        return false;
    if (isRow(index)) {
        m_rows[index].insert(property, value);
        m_roles.add(property);
        emit dataChanged(this->index(index), this->index(index));
    } else if (index == m_rows.size()) {
        append(QVariantMap{{property, value}});
    } else {
        if (!isPaddingAllowed(index))
            return false;
        padTo(index, QVariantMap{{property, value}});
    }
    emit changed();
    return true;
}

QVariant QmlSimpleListModel::getProperty(int index, QString property)
{
    if (!isRow(index))
        return QVariant();
    return m_rows.at(index).value(property);
}

void QmlSimpleListModel::move(int from, int to, int count)
{
    MovePlan plan;
    if (!planMove(from, to, count, plan))
        return;
    fill(plan.last);
    if (!beginMoveRows(QModelIndex(), from, from + count - 1, QModelIndex(), plan.destination))
        return;
    const QVector<QVariantMap> moved = m_rows.mid(from, count);
    m_rows.remove(from, count);
    for (int i = 0; i < count; ++i)
        m_rows.insert(to + i, moved.at(i));
    endMoveRows();
}

void QmlSimpleListModel::fill(int lastIndex, QVariantMap value)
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

void QmlSimpleListModel::fill(int lastIndex)
{
    if (lastIndex < m_rows.size() || !isPaddingAllowed(lastIndex))
        return;
    beginInsertRows(QModelIndex(), m_rows.size(), lastIndex);
    m_rows.resize(lastIndex + 1);
    emit countChanged();
    endInsertRows();
    emit changed();
}

void QmlSimpleListModel::update(int firstIndex, int lastIndex)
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

void QmlSimpleListModel::update(int index)
{
    update(index, index);
}

void QmlSimpleListModel::update()
{
    update(0, m_rows.size() - 1);
}

QVariantMap QmlSimpleListModel::find(QString property, QVariant value)
{
    for (const QVariantMap& row : qAsConst(m_rows)) {
        auto found = row.constFind(property);
        if (found != row.constEnd() && found.value() == value)
            return row;
    }
    return QVariantMap();
}

QVariantMap QmlSimpleListModel::find_if(const ConstPredicate& predicate)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (predicate(i, m_rows.at(i)))
            return m_rows.at(i);
    }
    return QVariantMap();
}

void QmlSimpleListModel::reserve(int count)
{
    if (count > 0 && count <= kMaxPaddedRows)
        m_rows.reserve(count);
}

void QmlSimpleListModel::shrink()
{
    m_rows.squeeze();
}

int QmlSimpleListModel::remove_if(const Predicate& predicate)
{
    int runs = 0;
    int row = 0;
    while (row < m_rows.size()) {
        int runEnd = row;
        while (runEnd < m_rows.size() && predicate(runEnd, m_rows[runEnd]))
            ++runEnd;
        if (runEnd == row) {
            ++row;
            continue;
        }
        removeRun(row, runEnd - 1);
        ++runs;
        // The row that ended the run now sits at `row` and was already asked.
        ++row;
    }
    return runs;
}

int QmlSimpleListModel::modify_if(const Predicate& predicate)
{
    int runs = 0;
    int runStart = -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (predicate(row, m_rows[row])) {
            updateRoles(m_rows.at(row));
            if (runStart < 0)
                runStart = row;
            continue;
        }
        if (runStart >= 0) {
            emit dataChanged(index(runStart), index(row - 1));
            emit changed();
            ++runs;
            runStart = -1;
        }
    }
    if (runStart >= 0) {
        emit dataChanged(index(runStart), index(m_rows.size() - 1));
        emit changed();
        ++runs;
    }
    return runs;
}

void QmlSimpleListModel::appendRows(const QVector<QVariantMap>& rows)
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
