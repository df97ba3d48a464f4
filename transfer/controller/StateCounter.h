#pragma once

#include <QHash>

#include <initializer_list>

// Counts per state for a fixed list of states; any other state counts 0 and
// changes to it are ignored.
template <typename State, typename Count>
class StateCounter
{
public:
    StateCounter(std::initializer_list<State> states)
    {
        for (const State state : states)
            m_counts.insert(state, Count(0));
    }

    Count operator[](State state) const { return m_counts.value(state, Count(0)); }

    void increment(State state) { add(state, Count(1)); }
    void decrement(State state) { add(state, Count(-1)); }
    // One row went from `from` to `to`.
    void move(State from, State to)
    {
        if (from == to)
            return;
        decrement(from);
        increment(to);
    }

private:
    void add(State state, Count delta)
    {
        const auto found = m_counts.find(state);
        if (found != m_counts.end())
            found.value() += delta;
    }

    QHash<State, Count> m_counts;
};
