#pragma once

#include <utility>
#include <vector>

// Runs of consecutive rows as (first, last) pairs, in ascending order. The
// rows are sorted first unless `sorted` says they already are.
std::vector<std::pair<int, int>> rangesFromIndexes(std::vector<int> rows, bool sorted);
