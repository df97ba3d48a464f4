/*
 * Keeps the table of rows by slot and the tree of counts in step: whatever fills or empties a slot
 * also adjusts the tree, and both lookups read the tree alone.
 */
#include "signalling/devices/RowSlots.h"

#include <utility>



void RowSlots::reset(int total)
{
    assign(std::vector<int>(size_t(total), -1));
}

void RowSlots::assign(std::vector<int> rowOfSlot)
{
    m_rowOfSlot = std::move(rowOfSlot);
    const size_t total = m_rowOfSlot.size();
    m_tree.assign(total + 1, 0);
    m_count = 0;
    for (size_t i = 1; i <= total; ++i) {
        if (m_rowOfSlot[i - 1] >= 0) {
            ++m_tree[i];
            ++m_count;
        }
        // Adds the lowest set bit of i, so 6 passes its finished sum to 8 and one pass builds the
        // tree.
        const size_t parent = i + (i & (~i + 1));
        if (parent <= total)
            m_tree[parent] += m_tree[i];
    }
    m_topBit = 1;
    while (size_t(m_topBit) * 2 <= total)
        m_topBit *= 2;
}

int RowSlots::positionOf(int slot) const
{
    int position = 0;
    for (int i = slot; i > 0; i -= i & -i)
        position += m_tree[size_t(i)];
    return position;
}

int RowSlots::slotAt(int position) const
{
    // The largest prefix of slots holding at most `position` rows ends
    // right before the wanted slot.
    const int total = int(m_rowOfSlot.size());
    int at = 0;
    // With rows at slots 1 and 3 of 4, position 1 refuses step 4 (2 rows), takes step 2 (1 row),
    // then step 1 (0 rows), and gives slot 3.
    for (int bit = m_topBit; bit > 0; bit /= 2) {
        const int next = at + bit;
        if (next <= total && m_tree[size_t(next)] <= position) {
            at = next;
            position -= m_tree[size_t(next)];
        }
    }
    return at;
}

void RowSlots::show(int slot, int row)
{
    // Replacing the row of a filled slot must not count it twice.
    if (m_rowOfSlot[size_t(slot)] < 0)
        add(slot, 1);
    m_rowOfSlot[size_t(slot)] = row;
}

void RowSlots::hide(int slot)
{
    if (m_rowOfSlot[size_t(slot)] < 0)
        return;
    m_rowOfSlot[size_t(slot)] = -1;
    add(slot, -1);
}

void RowSlots::shiftRows(int from, int delta)
{
    // Empty slots keep their -1 as long as from is not negative.
    for (int& row : m_rowOfSlot) {
        if (row >= from)
            row += delta;
    }
}

void RowSlots::add(int slot, int delta)
{
    m_count += delta;
    const int total = int(m_rowOfSlot.size());
    for (int i = slot + 1; i <= total; i += i & -i)
        m_tree[size_t(i)] += delta;
}
