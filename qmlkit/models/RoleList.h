#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>

namespace qml {

// Role names of the library's list models: numbered from 0 in the order they
// were first seen, never forgotten.
class RoleList
{
public:
    bool contains(int role) const { return role >= 0 && role < m_names.size(); }
    QString name(int role) const { return m_names.at(role); }
    void add(const QString& name)
    {
        if (!m_names.contains(name))
            m_names.append(name);
    }
    QHash<int, QByteArray> roleNames() const
    {
        QHash<int, QByteArray> names;
        for (int i = 0; i < m_names.size(); ++i)
            names.insert(i, m_names.at(i).toUtf8());
        return names;
    }

private:
    QStringList m_names;
};

// Rows that padding may create: an index beyond this fails instead of
// allocating every row up to it.
constexpr int kMaxPaddedRows = 1 << 20;

inline bool isPaddingAllowed(qint64 lastIndex)
{
    return lastIndex >= 0 && lastIndex < kMaxPaddedRows;
}

// Row arithmetic shared by the list models' move operation.
struct MovePlan
{
    int last = 0;        // highest row the move touches
    int destination = 0; // destination row as beginMoveRows wants it
};

inline bool planMove(int from, int to, int count, MovePlan& plan)
{
    if (count < 1 || from == to || from < 0 || to < 0)
        return false;
    const qint64 last = from >= to ? qint64(from) + count - 1 : qint64(to) + count - 1;
    if (!isPaddingAllowed(last))
        return false;
    plan.last = int(last);
    plan.destination = from >= to ? to : to + count;
    return true;
}

} // namespace qml
