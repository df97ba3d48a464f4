#pragma once

// Where each element of a page's top-level "data" list stands in the body's
// UTF-8 text, so that a device's portal object is kept as the portal sent it
// instead of being written out again while the page is read.

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

// [begin, end) of every element, in order; nothing for a body that is no
// object with a "data" list, or that has a member name written with escapes
// (which could be "data" too). The last "data" member counts, as in the
// parsed object.
std::optional<std::vector<std::pair<int, int>>> dataElementSlices(const QByteArray& json);
