#pragma once

#include <QList>

#include <algorithm>
#include <vector>

namespace qml {

// A run of consecutive rows: first row and number of rows.
struct RowRun
{
    int first = 0;
    int count = 0;
};

// Row indexes as runs of consecutive rows, highest run first, so that
// removing them in order never shifts a run still to come. Duplicates count
// once.
inline std::vector<RowRun> descendingRuns(QList<int> indexes)
{
    std::sort(indexes.begin(), indexes.end(), std::greater<int>());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    std::vector<RowRun> runs;
    for (int index : qAsConst(indexes)) {
        if (!runs.empty() && runs.back().first == index + 1) {
            runs.back().first = index;
            ++runs.back().count;
        } else {
            runs.push_back({index, 1});
        }
    }
    return runs;
}

} // namespace qml
