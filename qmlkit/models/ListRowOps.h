/*
 * Changes the row vector of a list model and wraps each change in the begin and end calls that Qt
 * requires, so attached views stay in step. A model's public methods forward here through a
 * short-lived object that holds just a reference to the model. Writes past the end go through
 * padTo() or the two fill methods, which first ask isPaddingAllowed(). Role names are collected
 * from incoming rows, except in appendRows(), where the caller must have done it.
 */
#pragma once

#include "qmlkit/models/RoleList.h"
#include "qmlkit/models/RowIndexRuns.h"

#include <QModelIndex>
#include <QVector>

namespace qml {

// The row operations that the library's list models share, with their
// signals in the models' order. `Model` keeps its rows in `m_rows`, makes the
// rows that fill a gap with `gapRow()` and new empty rows with `blankRow()`,
// adds the names of a row with `updateRoles(row)`,
// has the signals countChanged() and changed(), and is friends with this
// class so that it can announce through the protected item-model calls.
template <typename Model, typename Row>
class ListRowOps
{
public:
    explicit ListRowOps(Model& model) : m(model) {}

    bool isRow(int index) const { return index >= 0 && index < m.m_rows.size(); }

    void clear()
    {
        // An empty list has no valid range to announce: it would be 0 to -1.
        if (m.m_rows.isEmpty())
            return;
        m.beginRemoveRows(QModelIndex(), 0, m.m_rows.size() - 1);
        m.m_rows.clear();
        m.m_rows.squeeze();
        m.endRemoveRows();
        announceCount();
    }

    bool removeRange(int index, int removeCount)
    {
        // The 64-bit sum cannot overflow for a huge removeCount. With 5 rows, index 3 and count 2
        // pass, while count 3 is refused. A count of 0 at a valid row succeeds and still emits the
        // count signals.
        if (!isRow(index) || removeCount < 0 || qint64(index) + removeCount > m.m_rows.size())
            return false;
        if (removeCount >= 1) {
            m.beginRemoveRows(QModelIndex(), index, index + removeCount - 1);
            m.m_rows.remove(index, removeCount);
            m.endRemoveRows();
        }
        announceCount();
        return true;
    }

    bool removeIndexes(const QList<int>& indexes)
    {
        bool removed = false;
        // The runs must come from the back to the front, since each removal shifts the rows behind
        // it. The calls go through the model's own remove(), so its checks and overrides apply.
        for (const RowRun& run : descendingRuns(indexes))
            removed |= run.count == 1 ? m.remove(run.first) : m.remove(run.first, run.count);
        return removed;
    }

    int append(const Row& value)
    {
        const int row = m.m_rows.size();
        m.beginInsertRows(QModelIndex(), row, row);
        m.m_rows.append(value);
        // Done before endInsertRows(), so the new names are known when views react to the row and
        // ask for its data.
        m.updateRoles(value);
        m.endInsertRows();
        announceCount();
        return row;
    }

    bool insert(int index, const Row& value)
    {
        if (index < 0)
            return false;
        // Three cases: at the end it appends, beyond the end it pads, and inside the list it
        // shifts the later rows back by one.
        if (index == m.m_rows.size()) {
            append(value);
            emit m.changed();
            return true;
        }
        if (index > m.m_rows.size()) {
            if (!padTo(index, value))
                return false;
            emit m.changed();
            return true;
        }
        m.beginInsertRows(QModelIndex(), index, index);
        m.m_rows.insert(index, value);
        m.endInsertRows();
        m.updateRoles(value);
        announceCount();
        return true;
    }

    bool set(int index, const Row& value)
    {
        if (index < 0)
            return false;
        if (isRow(index)) {
            m.m_rows[index] = value;
            m.updateRoles(value);
            emit m.dataChanged(m.index(index), m.index(index));
        } else if (index == m.m_rows.size()) {
            append(value);
        } else if (!padTo(index, value)) {
            return false;
        }
        emit m.changed();
        return true;
    }

    // Blank rows up to before `index`, then `last` at `index`, as one
    // insertion; refused far past the end instead of allocating up to it.
    bool padTo(int index, const Row& last)
    {
        if (!isPaddingAllowed(index))
            return false;
        // With 3 rows and index 5 this announces rows 3 to 5; the loop adds gap rows 3 and 4, and
        // last becomes row 5. The index must not be below the row count, or the range would be
        // invalid.
        m.beginInsertRows(QModelIndex(), m.m_rows.size(), index);
        m.m_rows.reserve(index + 1);
        while (m.m_rows.size() < index)
            m.m_rows.append(m.gapRow());
        m.m_rows.append(last);
        m.updateRoles(last);
        m.endInsertRows();
        // Leaves changed() to the callers, which emit it after padTo() succeeds.
        emit m.countChanged();
        return true;
    }

    void move(int from, int to, int count)
    {
        MovePlan plan;
        if (!planMove(from, to, count, plan))
            return;
        // Rows missing for the move are added before beginMoveRows(), because an insertion must
        // not be nested in an announced move.
        m.fill(plan.last);
        // Qt counts the destination in the list before the move: bringing row 0 to index 2 needs
        // destination 3. It returns false for a move that changes nothing.
        if (!m.beginMoveRows(QModelIndex(), from, from + count - 1, QModelIndex(), plan.destination))
            return;
        const QVector<Row> moved = m.m_rows.mid(from, count);
        m.m_rows.remove(from, count);
        // The rows are already taken out, so `to` is the final index of the first one: moving row
        // 0 of A, B, C to 2 leaves B, C, and A goes in at 2.
        for (int i = 0; i < count; ++i)
            m.m_rows.insert(to + i, moved.at(i));
        m.endMoveRows();
    }

    void fillWith(int lastIndex, const Row& value)
    {
        // lastIndex is inclusive: with 3 rows, 5 adds three rows, and 2 or less adds none.
        if (lastIndex < m.m_rows.size() || !isPaddingAllowed(lastIndex))
            return;
        m.beginInsertRows(QModelIndex(), m.m_rows.size(), lastIndex);
        m.m_rows.reserve(lastIndex + 1);
        while (m.m_rows.size() <= lastIndex)
            m.m_rows.append(value);
        m.updateRoles(value);
        m.endInsertRows();
        announceCount();
    }

    void fillBlank(int lastIndex)
    {
        if (lastIndex < m.m_rows.size() || !isPaddingAllowed(lastIndex))
            return;
        m.beginInsertRows(QModelIndex(), m.m_rows.size(), lastIndex);
        m.m_rows.reserve(lastIndex + 1);
        // A separate blankRow() call for each row keeps JS rows from sharing one object, whereas
        // fillWith() appends the same value each time.
        while (m.m_rows.size() <= lastIndex)
            m.m_rows.append(m.blankRow());
        emit m.countChanged();
        m.endInsertRows();
        emit m.changed();
    }

    void update(int firstIndex, int lastIndex)
    {
        if (firstIndex > lastIndex || firstIndex < 0 || lastIndex < 0 || m.m_rows.isEmpty())
            return;
        const int last = m.m_rows.size() - 1;
        // Bounds past the end are clamped, so 10 to 20 on a list of 5 refreshes row 4.
        firstIndex = qMin(firstIndex, last);
        lastIndex = qMin(lastIndex, last);
        // Rows can gain names without passing through the model, as a script may edit a JS object
        // it still holds.
        for (int row = firstIndex; row <= lastIndex; ++row)
            m.updateRoles(m.m_rows.at(row));
        emit m.dataChanged(m.index(firstIndex), m.index(lastIndex));
        emit m.changed();
    }

    void reserve(int count)
    {
        if (count > 0 && count <= kMaxPaddedRows)
            m.m_rows.reserve(count);
    }

    // Adds no role names; a session registers them as it receives each row.
    void appendRows(const QVector<Row>& rows)
    {
        if (rows.isEmpty())
            return;
        m.beginInsertRows(QModelIndex(), m.m_rows.size(), m.m_rows.size() + rows.size() - 1);
        m.m_rows += rows;
        m.endInsertRows();
        announceCount();
    }

private:
    void announceCount()
    {
        // Called after the end calls, so a slot already sees the final row count.
        emit m.countChanged();
        emit m.changed();
    }

    Model& m;
};

} // namespace qml
