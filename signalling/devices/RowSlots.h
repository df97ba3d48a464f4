#pragma once

// The rows a sorting proxy shows, each at its slot: slots are numbered in
// the proxy's order but need not be contiguous. A Fenwick tree over the slots
// counts the shown rows, so that a row's position and the row at a position
// cost O(log slots), and showing or hiding one row costs the same: a row that
// changes place among 100,000 moves without a pass over the others.

#include <cstddef>
#include <vector>

class RowSlots {
public:
    // Every slot empty, slots 0 .. total-1.
    void reset(int total);
    // Fills from a table of the row at each slot (-1 for none). O(total).
    void assign(std::vector<int> rowOfSlot);

    int size() const { return int(m_rowOfSlot.size()); }
    int count() const { return m_count; }
    // The source row at a slot, -1 when the slot is empty.
    int rowAt(int slot) const { return m_rowOfSlot[size_t(slot)]; }
    // How many shown rows have a slot before this one.
    int positionOf(int slot) const;
    // The slot of the shown row at position (0 .. count-1).
    int slotAt(int position) const;

    void show(int slot, int row);
    void hide(int slot);
    // Source rows from `from` on moved by delta (rows inserted or removed
    // before them). O(total).
    void shiftRows(int from, int delta);

private:
    void add(int slot, int delta);

    std::vector<int> m_rowOfSlot;
    std::vector<int> m_tree; // 1-based Fenwick tree of shown rows per slot
    int m_count = 0;
    int m_topBit = 0;
};
