/*
 * Folds row numbers into runs by extending the current run until a gap closes it: 5, 3, 4, 4, 8
 * gives (3, 5) and (8, 8).
 */
#include "filemanager/model/RowRanges.h"

#include <algorithm>

std::vector<std::pair<int, int>> rangesFromIndexes(std::vector<int> rows, bool sorted)
{
    std::vector<std::pair<int, int>> ranges;
    if (rows.empty())
        return ranges;
    if (!sorted)
        std::sort(rows.begin(), rows.end());
    int first = rows.front();
    int previous = first;
    for (size_t i = 1; i < rows.size(); ++i) {
        const int row = rows[i];
        if (row == previous) // a row named twice is one row
            continue;
        if (row == previous + 1) {
            previous = row;
            continue;
        }
        ranges.emplace_back(first, previous);
        first = previous = row;
    }
    // The loop stores a run only on meeting the next one, so the last is still open here.
    ranges.emplace_back(first, previous);
    return ranges;
}
