/*
 * Keeps the arithmetic that lays groups of rows end to end with a one-row separator between
 * neighbours that have rows. Two tables carry the state: the groups, which hold the row counts,
 * and the elements, which hold the rows blocks and separators in display order; a group without
 * rows has no element. Changes are made in pairs: the const aboutTo... call computes the affected
 * combined range from the present state, and the matching insert, remove or clear computes the
 * same range, applies it and returns it. After a structural change updateLinks() has to run before
 * update(), because the size of a rows block is read through its link to the group.
 */
#include "widgets/toolkit/GroupMap.h"

#include <algorithm>

// ---- Queries --------------------------------------------------------------

int GroupMap::elementSize(const Element& element) const
{
    switch (element.kind) {
    case Element::Rows:
        return element.groupPosition >= 0 && element.groupPosition < groupCount()
                   ? m_groups[size_t(element.groupPosition)].rowCount
                   : 0;
    case Element::Separator:
        return 1;
    case Element::None:
        break;
    }
    return 0;
}

// Relies on the first rows being current: the total is where the last element ends, with the
// separators counted in.
int GroupMap::itemCount() const
{
    if (m_elements.empty())
        return 0;
    const Element& last = m_elements.back();
    return last.firstRow + elementSize(last);
}

int GroupMap::groupIndex(const QAbstractItemModel* model) const
{
    const auto it = getGroup(model);
    return it == m_groups.end() ? -1 : int(it - m_groups.begin());
}

// A null model finds no group. Separators carry a null model too, so null must not work as a key.
GroupMap::Groups::const_iterator GroupMap::getGroup(const QAbstractItemModel* model) const
{
    if (!model)
        return m_groups.end();
    return std::find_if(m_groups.begin(), m_groups.end(), [model](const ModelData& g) { return g.model == model; });
}

GroupMap::Elements::const_iterator GroupMap::findInMap(const QAbstractItemModel* model) const
{
    return findInMap(groupIndex(model));
}

GroupMap::Elements::const_iterator GroupMap::findInMap(int groupPosition) const
{
    const int element = mapGroupToElement(groupPosition);
    return element < 0 ? m_elements.end() : m_elements.begin() + element;
}

// Gives -1 for an unknown group and also for a known one that has no rows at present.
int GroupMap::mapGroupToElement(int groupPosition) const
{
    if (groupPosition < 0 || groupPosition >= groupCount())
        return -1;
    return m_groups[size_t(groupPosition)].elementPosition;
}

int GroupMap::mapElementToGroup(int elementPosition) const
{
    if (elementPosition < 0 || elementPosition >= int(m_elements.size()))
        return -1;
    return m_elements[size_t(elementPosition)].groupPosition;
}

GroupMap::Elements::const_iterator GroupMap::getIsertPlace(const QAbstractItemModel* model) const
{
    return getIsertPlace(groupIndex(model));
}

// Finds the element before which the rows of this group belong: its own block, or that of the
// nearest later group with rows. The end means that nothing follows and the rows are to be
// appended.
GroupMap::Elements::const_iterator GroupMap::getIsertPlace(int groupPosition) const
{
    if (groupPosition < 0)
        return m_elements.end();
    for (int g = groupPosition; g < groupCount(); ++g) {
        const auto it = findInMap(g);
        if (it != m_elements.end())
            return it;
    }
    return m_elements.end();
}

// A separator row maps to the group before it, with a local row equal to that group's row count.
// With groups of 3 and 2 rows, row 3 is the separator and gives the first group with 3, while row
// 4 gives the second with 0. Row 6, one past the end, gives the second group with 2.
int GroupMap::mapToGroup(const QAbstractItemModel*& model, int row) const
{
    model = nullptr;
    if (row < 0)
        return -1;
    for (const Element& element : m_elements) {
        if (element.kind != Element::Rows)
            continue;
        // The comparison includes the row just behind the block; that is how a separator finds its
        // group although separator elements are skipped.
        if (element.firstRow + elementSize(element) >= row) {
            const int local = row - element.firstRow;
            if (local < 0)
                return -1;
            model = element.model;
            return local;
        }
    }
    return -1;
}

// The local row has no upper check: a value equal to the row count yields the row just behind the
// block. A group without rows gives -1 even for local row 0.
int GroupMap::mapFromGroup(const QAbstractItemModel* model, int localRow) const
{
    const auto it = findInMap(model);
    if (it == m_elements.end() || localRow < 0)
        return -1;
    return it->firstRow + localRow;
}

GroupMap::Element::Kind GroupMap::getType(int row) const
{
    if (row < 0)
        return Element::None;
    for (const Element& element : m_elements) {
        if (row >= element.firstRow && row < element.firstRow + elementSize(element))
            return element.kind;
    }
    return Element::None;
}

// ---- Group table ------------------------------------------------------------

void GroupMap::addGroup(int position, const QAbstractItemModel* model)
{
    position = qBound(0, position, groupCount());
    m_groups.insert(m_groups.begin() + position, ModelData{model, 0, -1});
    updateLinks();
}

// The group's rows must be cleared first. updateLinks() would search for the group of a left-over
// block through to the end of the table and unlink the groups it passes.
void GroupMap::eraseGroup(int position)
{
    if (position < 0 || position >= groupCount())
        return;
    m_groups.erase(m_groups.begin() + position);
    updateLinks();
}

// ---- Insertion ----------------------------------------------------------------

GroupMap::Range GroupMap::aboutToInsert(const QAbstractItemModel* model, int first, int last) const
{
    const int group = groupIndex(model);
    if (group < 0 || first < 0 || last < first)
        return Range();
    const auto own = findInMap(group);
    if (own != m_elements.end())
        return Range{own->firstRow + first, own->firstRow + last};
    // The group takes its first rows: with no other rows there is no
    // separator, otherwise one comes along (after it, or before it at the end).
    if (m_elements.empty())
        return Range{0, last};
    // One row more than the group brings, for the separator. If another group holds rows 0..3 and
    // this one gains 3, the range is 0..3 when it comes first (separator at 3) and 4..7 when it
    // comes last (separator at 4). The size is taken from last alone, so first is expected to be 0
    // here.
    const auto place = getIsertPlace(group);
    const int start = place == m_elements.end() ? itemCount() : place->firstRow;
    return Range{start, start + last + 1};
}

GroupMap::Range GroupMap::insert(const QAbstractItemModel* model, int first, int last)
{
    // Must be asked before anything changes: once the group has an element, the same question
    // would give a range without the separator.
    const Range range = aboutToInsert(model, first, last);
    if (!range.isValid())
        return range;
    const int group = groupIndex(model);
    const bool hadRows = findInMap(group) != m_elements.end();
    m_groups[size_t(group)].rowCount += last - first + 1;
    if (!hadRows) {
        const Element rows{Element::Rows, model, 0, group};
        const Element separator{Element::Separator, nullptr, 0, -1};
        if (m_elements.empty()) {
            m_elements.push_back(rows);
        } else {
            const auto place = getIsertPlace(group);
            if (place == m_elements.end()) {
                m_elements.push_back(separator);
                m_elements.push_back(rows);
            } else {
                // The separator goes in first and the rows in front of it, so the order becomes
                // rows, separator, following block. The subtraction turns the const iterator into
                // one that can modify the list.
                const auto at = m_elements.begin() + (place - m_elements.begin());
                m_elements.insert(m_elements.insert(at, separator), rows);
            }
        }
        updateLinks();
    }
    // Needed even when no element was added, since a grown block shifts all that follow it.
    update();
    return range;
}

// ---- Removal --------------------------------------------------------------------

GroupMap::RemovalKind GroupMap::removalKind(const QAbstractItemModel* model, int first, int last, int* element) const
{
    const int group = groupIndex(model);
    *element = mapGroupToElement(group);
    if (*element < 0 || first < 0 || last < first)
        return RemovalKind::None;
    if (last - first + 1 < m_groups[size_t(group)].rowCount)
        return RemovalKind::SomeRows;
    if (m_elements.size() == 1)
        return RemovalKind::OnlyElement;
    // Rows blocks and separators alternate, so the last block has a separator before it and any
    // earlier block has one after it. The neighbour look-ups in removalRange() and the erasures in
    // remove() depend on this.
    if (*element == int(m_elements.size()) - 1)
        return RemovalKind::LastElement;
    return RemovalKind::WithNextSeparator;
}

// Uses row numbers from before the removal. With groups of 3 and 2 rows, emptying the first gives
// 0..3 and emptying the second gives 3..5, both including the separator at row 3.
GroupMap::Range GroupMap::removalRange(RemovalKind kind, int element, int first, int last) const
{
    if (kind == RemovalKind::None)
        return Range();
    const Element& rows = m_elements[size_t(element)];
    const int lastRow = rows.firstRow + elementSize(rows) - 1;
    switch (kind) {
    case RemovalKind::SomeRows:
        return Range{rows.firstRow + first, rows.firstRow + last};
    case RemovalKind::OnlyElement:
        return Range{rows.firstRow, lastRow};
    case RemovalKind::LastElement:
        return Range{m_elements[size_t(element) - 1].firstRow, lastRow};
    case RemovalKind::WithNextSeparator:
        return Range{rows.firstRow, m_elements[size_t(element) + 1].firstRow};
    case RemovalKind::None:
        break;
    }
    return Range();
}

GroupMap::Range GroupMap::aboutToRemove(const QAbstractItemModel* model, int first, int last) const
{
    int element = -1;
    const RemovalKind kind = removalKind(model, first, last, &element);
    return removalRange(kind, element, first, last);
}

GroupMap::Range GroupMap::remove(const QAbstractItemModel* model, int first, int last)
{
    int element = -1;
    const RemovalKind kind = removalKind(model, first, last, &element);
    // Taken before the tables change, because it reads the old first rows and sizes.
    const Range range = removalRange(kind, element, first, last);
    if (!range.isValid())
        return range;
    ModelData& group = m_groups[size_t(groupIndex(model))];
    group.rowCount = qMax(0, group.rowCount - (last - first + 1));
    const auto at = m_elements.begin() + element;
    switch (kind) {
    case RemovalKind::SomeRows:
        break;
    case RemovalKind::OnlyElement:
        m_elements.erase(at);
        break;
    case RemovalKind::LastElement:
        m_elements.erase(at - 1, at + 1);
        break;
    case RemovalKind::WithNextSeparator:
        m_elements.erase(at, at + 2);
        break;
    case RemovalKind::None:
        break;
    }
    if (kind != RemovalKind::SomeRows)
        group.rowCount = 0;
    updateLinks();
    update();
    return range;
}

// Yields an invalid range for an unknown group or one without rows, so there is nothing to
// announce.
GroupMap::Range GroupMap::aboutToClearGroup(const QAbstractItemModel* model) const
{
    const auto group = getGroup(model);
    if (group == m_groups.end() || group->elementPosition < 0)
        return Range();
    return aboutToRemove(model, 0, group->rowCount - 1);
}

GroupMap::Range GroupMap::clearGroup(const QAbstractItemModel* model)
{
    const auto group = getGroup(model);
    if (group == m_groups.end() || group->elementPosition < 0)
        return Range();
    return remove(model, 0, group->rowCount - 1);
}

GroupMap::Range GroupMap::aboutToRemoveAll() const
{
    const int count = itemCount();
    return count > 0 ? Range{0, count - 1} : Range();
}

// The groups stay registered with a count of 0 and can receive rows again, whereas clear() drops
// them too.
GroupMap::Range GroupMap::removeAll()
{
    const Range range = aboutToRemoveAll();
    m_elements.clear();
    for (ModelData& group : m_groups)
        group.rowCount = 0;
    updateLinks();
    return range;
}

void GroupMap::clear()
{
    m_elements.clear();
    m_groups.clear();
}

// ---- Links and first rows -----------------------------------------------------

void GroupMap::update(int element)
{
    if (element < 0 || element >= int(m_elements.size()))
        return;
    int row = element == 0 ? 0 : m_elements[size_t(element) - 1].firstRow + elementSize(m_elements[size_t(element) - 1]);
    for (size_t i = size_t(element); i < m_elements.size(); ++i) {
        m_elements[i].firstRow = row;
        row += elementSize(m_elements[i]);
    }
}

// Walks both tables once, side by side, which works because blocks stand in the same order as
// their groups. Groups passed over on the way to a match have no rows and get -1. With groups A,
// B, C and B empty, the elements are A, separator, C, so A links to 0, B to -1 and C to 2.
void GroupMap::updateLinks()
{
    size_t group = 0;
    for (size_t e = 0; e < m_elements.size(); ++e) {
        Element& element = m_elements[e];
        if (element.kind != Element::Rows) {
            element.groupPosition = -1;
            continue;
        }
        element.groupPosition = -1;
        for (; group < m_groups.size(); ++group) {
            if (m_groups[group].model == element.model) {
                m_groups[group].elementPosition = int(e);
                element.groupPosition = int(group);
                ++group;
                break;
            }
            m_groups[group].elementPosition = -1;
        }
    }
    // Groups behind the last block have no element either, and may still hold a position from
    // before the change.
    for (; group < m_groups.size(); ++group)
        m_groups[group].elementPosition = -1;
}
