/*
 * Implements a list model whose rows are QVariantMap values, with the map keys as roles. Most
 * edits forward to ListRowOps, while setData(), setProperty() and modify_if() change maps in place
 * and announce it themselves. Rows are values: what get() and the find methods return is a copy,
 * and at() alone gives access to the stored map. The predicate methods walk the list once and
 * group neighbouring matches into runs, so views get one signal per run.
 */
#include "qmlkit/models/QmlSimpleListModel.h"

#include "qmlkit/models/QmlSimpleListModelAppendSession.h"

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
    // The const operator[] adds no key; a row without this role yields an invalid QVariant.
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
    ops().clear();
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
    // Both ends are inclusive: 2 and 4 remove three rows.
    ops().removeRange(first, last - first + 1);
}

bool QmlSimpleListModel::remove(QList<int> indexes)
{
    return ops().removeIndexes(indexes);
}

bool QmlSimpleListModel::remove(int index, int removeCount)
{
    return ops().removeRange(index, removeCount);
}

int QmlSimpleListModel::append(QVariantMap value)
{
    return ops().append(value);
}

QmlSimpleListModelAppendSession* QmlSimpleListModel::appendSession()
{
    // Has no parent and belongs to the JS engine, which deletes it once scripts drop it.
    auto* session = new QmlSimpleListModelAppendSession(this);
    QQmlEngine::setObjectOwnership(session, QQmlEngine::JavaScriptOwnership);
    return session;
}


bool QmlSimpleListModel::insert(int index, QVariantMap value)
{
    return ops().insert(index, value);
}

QVariantMap QmlSimpleListModel::get(int index)
{
    // Editing the returned map does not change the model; use set() or setProperty() for that.
    return isRow(index) ? m_rows.at(index) : QVariantMap();
}

QVariantMap& QmlSimpleListModel::at(int index)
{
    // The index must meet this condition: fill() adds no rows for a refused index, and the
    // reference below needs an existing row.
    Q_ASSERT(index >= 0 && isPaddingAllowed(index));
    fill(index);
    // The reference holds until rows are added or removed. Writes through it emit nothing and
    // register no roles, so call update(index) afterwards.
    return m_rows[index];
}

bool QmlSimpleListModel::set(int index, QVariantMap value)
{
    return ops().set(index, value);
}

bool QmlSimpleListModel::setProperty(int index, QString property, QVariant value)
{
    if (index < 0)
        return false;
    if (isRow(index)) {
        m_rows[index].insert(property, value);
        // Registered before the signal, because data() returns nothing for an unknown role.
        m_roles.add(property);
        emit dataChanged(this->index(index), this->index(index));
    } else if (index == m_rows.size()) {
        // append() and padTo() register the name from the map they are given.
        append(QVariantMap{{property, value}});
    } else if (!ops().padTo(index, QVariantMap{{property, value}})) {
        return false;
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
    ops().move(from, to, count);
}

void QmlSimpleListModel::fill(int lastIndex, QVariantMap value)
{
    ops().fillWith(lastIndex, value);
}

void QmlSimpleListModel::fill(int lastIndex)
{
    ops().fillBlank(lastIndex);
}

void QmlSimpleListModel::update(int firstIndex, int lastIndex)
{
    ops().update(firstIndex, lastIndex);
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
        // Looking the key up first keeps a row without the property from matching an invalid
        // value.
        auto found = row.constFind(property);
        if (found != row.constEnd() && found.value() == value)
            return row;
    }
    // An empty map stands for no match, and the first matching row wins.
    return QVariantMap();
}

QVariantMap QmlSimpleListModel::find_if(const ConstPredicate& predicate)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        // The predicate gets the row number as well as the row; the search stops at the first
        // match.
        if (predicate(i, m_rows.at(i)))
            return m_rows.at(i);
    }
    return QVariantMap();
}

void QmlSimpleListModel::reserve(int count)
{
    ops().reserve(count);
}

void QmlSimpleListModel::shrink()
{
    m_rows.squeeze();
}

// Returns the number of removed runs, not of rows. For A x x B x C with x matching, rows 1 to 2 go
// first, leaving A B x C; B is skipped, then row 2 goes, and the result is 2.
int QmlSimpleListModel::remove_if(const Predicate& predicate)
{
    int runs = 0;
    int row = 0;
    while (row < m_rows.size()) {
        int runEnd = row;
        // The number passed is the row's current position, after earlier removals. Each row is
        // asked once. The predicate must not add or remove rows itself, as both counters rely on
        // the size.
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

// The predicate may edit the row and returns true if it did. With rows 1, 2 and 4 of six edited,
// dataChanged() covers 1 to 2 and then 4, and the result is 2 runs.
int QmlSimpleListModel::modify_if(const Predicate& predicate)
{
    int runs = 0;
    // -1 means that no run is open.
    int runStart = -1;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (predicate(row, m_rows[row])) {
            // An edit can add keys, which must be roles before the run is announced.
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
    // A run that reaches the last row has no later row to close it, so it is announced here.
    if (runStart >= 0) {
        emit dataChanged(index(runStart), index(m_rows.size() - 1));
        emit changed();
        ++runs;
    }
    return runs;
}

void QmlSimpleListModel::appendRows(const QVector<QVariantMap>& rows)
{
    // Names in rows must already be registered, as this path adds none.
    ops().appendRows(rows);
}

} // namespace qml
