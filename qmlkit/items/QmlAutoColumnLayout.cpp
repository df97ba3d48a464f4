/*
 * Spreads visible children over equal columns and sets the item's own height from the result.
 * Child events and property setters first refresh the counts and column width they affect, then
 * call requestRelayout(), which only sets a flag and calls polish(). Qt later calls
 * updatePolish(), where relayout() moves and resizes the children once, however many requests came
 * before.
 */
#include "qmlkit/items/QmlAutoColumnLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qml {

namespace {

bool isUsableSize(double value)
{
    // NaN, which would never compare equal to the stored value, is refused together with
    // negatives; the setters then keep the old value and emit nothing.
    return !std::isnan(value) && value >= 0;
}

} // namespace

QmlAutoColumnLayout::QmlAutoColumnLayout(QQuickItem* parent)
    : QQuickItem(parent)
{
}

QmlAutoColumnLayout::~QmlAutoColumnLayout() = default;

void QmlAutoColumnLayout::setMaxColumnCount(unsigned value)
{
    // Zero is refused because this count caps the divisor in recalculateColumnWidth().
    if (value == 0 || value == m_maxColumnCount)
        return;
    m_maxColumnCount = value;
    emit maxColumnCountChanged();
    if (recalculateColumnWidth())
        requestRelayout();
}

void QmlAutoColumnLayout::setMinColumnWidth(double value)
{
    if (!isUsableSize(value) || value == m_minColumnWidth)
        return;
    m_minColumnWidth = value;
    emit minColumnWidthChanged();
    if (recalculateColumnWidth())
        requestRelayout();
}

void QmlAutoColumnLayout::setHorizontalSpacing(double value)
{
    if (!isUsableSize(value) || value == m_horizontalSpacing)
        return;
    m_horizontalSpacing = value;
    emit horizontalSpacingChanged();
    // With a single column the spacing plays no part, so a new value can leave count and width as
    // they were and need no relayout.
    if (recalculateColumnWidth())
        requestRelayout();
}

void QmlAutoColumnLayout::setVerticalSpacing(double value)
{
    if (!isUsableSize(value) || value == m_verticalSpacing)
        return;
    m_verticalSpacing = value;
    emit verticalSpacingChanged();
    requestRelayout();
}

bool QmlAutoColumnLayout::setColumnCount(unsigned value)
{
    if (value == m_columnCount)
        return false;
    m_columnCount = value;
    emit columnCountChanged();
    return true;
}

bool QmlAutoColumnLayout::setItemCount(unsigned value)
{
    if (value == m_itemCount)
        return false;
    m_itemCount = value;
    emit itemCountChanged();
    return true;
}

bool QmlAutoColumnLayout::setColumnWidth(double value)
{
    if (value == m_columnWidth)
        return false;
    m_columnWidth = value;
    emit columnWidthChanged();
    return true;
}

// Finds how many columns of the minimum width fit, then shares the width among them. n columns
// need n * minimum + (n - 1) * spacing, hence the spacing added on both sides of the division.
// With three items, a width of 320, a minimum of 100 and a spacing of 10, 330 / 110 gives 3
// columns of 100; if only 2 are allowed, each gets (320 - 10) / 2 = 155. Returns true if the count
// or the width changed.
bool QmlAutoColumnLayout::recalculateColumnWidth()
{
    const double w = width();
    const double hs = m_horizontalSpacing;
    bool changed = false;
    if (w > 0 && m_itemCount >= 2) {
        unsigned n = 1;
        // Guards the division: when minimum width and spacing are both zero, n stays 1.
        if (m_minColumnWidth + hs > 0) {
            unsigned fit = unsigned(std::floor((hs + w) / (m_minColumnWidth + hs)));
            if (fit == 0)
                fit = 1;
            const unsigned limit = std::min(m_maxColumnCount, m_itemCount);
            n = fit > limit ? limit : fit;
        }
        // The |= form calls both setters whatever the first returns; || would skip the width once
        // the count had changed.
        changed |= setColumnCount(n);
        const double avail = w - (n - 1) * hs;
        changed |= setColumnWidth(avail >= 0 ? avail / n : 0);
    } else {
        changed |= setColumnCount(1);
        changed |= setColumnWidth(w);
    }
    return changed;
}

bool QmlAutoColumnLayout::recalculateItemCount()
{
    unsigned visible = 0;
    for (const auto& entry : m_recordsByOrder) {
        if (entry.second->item->isVisible())
            ++visible;
    }
    if (!setItemCount(visible))
        return false;
    // The result can be ignored, as the callers request a relayout in any case.
    recalculateColumnWidth();
    return true;
}

void QmlAutoColumnLayout::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemChildAddedChange)
        itemAdded(value.item);
    else if (change == ItemChildRemovedChange)
        itemRemoved(value.item);
    QQuickItem::itemChange(change, value);
}

void QmlAutoColumnLayout::itemAdded(QQuickItem* child)
{
    // A child already recorded keeps its place and its single pair of connections.
    if (!child || m_orderByItem.count(child))
        return;
    auto record = std::make_unique<ChildRecord>();
    record->order = m_nextOrder++;
    record->height = child->height();
    record->visible = child->isVisible();
    record->item = child;
    record->heightConnection =
        connect(child, &QQuickItem::heightChanged, this, [this, child] { onItemHeightChanged(child); });
    record->visibleConnection =
        connect(child, &QQuickItem::visibleChanged, this, [this, child] { onItemVisibleChanged(child); });
    m_orderByItem.emplace(child, record->order);
    m_recordsByOrder.emplace(record->order, std::move(record));
    if (child->isVisible()) {
        recalculateItemCount();
        requestRelayout();
    }
}

void QmlAutoColumnLayout::itemRemoved(QQuickItem* child)
{
    auto found = m_orderByItem.find(child);
    if (found != m_orderByItem.end()) {
        auto record = m_recordsByOrder.find(found->second);
        if (record != m_recordsByOrder.end()) {
            disconnect(record->second->heightConnection);
            disconnect(record->second->visibleConnection);
            m_recordsByOrder.erase(record);
        }
        m_orderByItem.erase(found);
    }
    if (m_orderByItem.empty())
        m_nextOrder = 0;
    // A hidden child took no slot in the columns, so its removal needs no new layout.
    if (child && child->isVisible()) {
        recalculateItemCount();
        requestRelayout();
    }
}

void QmlAutoColumnLayout::onItemHeightChanged(QQuickItem* item)
{
    auto found = m_orderByItem.find(item);
    if (found == m_orderByItem.end())
        return;
    ChildRecord& record = *m_recordsByOrder.at(found->second);
    if (record.height == item->height())
        return;
    record.height = item->height();
    if (record.visible || item->isVisible())
        requestRelayout();
}

void QmlAutoColumnLayout::onItemVisibleChanged(QQuickItem* item)
{
    auto found = m_orderByItem.find(item);
    if (found == m_orderByItem.end())
        return;
    ChildRecord& record = *m_recordsByOrder.at(found->second);
    // isVisible() also turns false when an ancestor is hidden, so this can run for a child whose
    // own property was never touched.
    if (record.visible != item->isVisible()) {
        recalculateItemCount();
        requestRelayout();
    }
    record.visible = item->isVisible();
}

void QmlAutoColumnLayout::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // Only the width counts: relayout() sets the height itself, and reacting to that would make
    // each layout ask for another.
    if (newGeometry.width() != oldGeometry.width() && recalculateColumnWidth())
        requestRelayout();
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
}

void QmlAutoColumnLayout::onWidthChanged()
{
    if (recalculateColumnWidth())
        requestRelayout();
}

void QmlAutoColumnLayout::requestRelayout()
{
    m_layoutPending = true;
    polish();
}

void QmlAutoColumnLayout::updatePolish()
{
    if (m_layoutPending) {
        relayout();
        m_layoutPending = false;
    }
    QQuickItem::updatePolish();
}

void QmlAutoColumnLayout::relayout()
{
    // The column count is 0 until the first recalculation, while the vector and the modulo below
    // need at least one column.
    const unsigned n = std::max(1u, m_columnCount);
    const double cw = m_columnWidth;
    const double hs = m_horizontalSpacing;
    const double vs = m_verticalSpacing;
    std::vector<double> heights(n, 0.0);
    unsigned k = 0;
    for (const auto& entry : m_recordsByOrder) {
        QQuickItem* child = entry.second->item;
        if (!child->isVisible())
            continue;
        // k counts visible children only, so hidden ones leave no hole. With 2 columns of 100,
        // spacings of 10 and 5 and heights of 30, 50 and 20, the children go to (0, 0), (110, 0)
        // and (0, 35).
        const unsigned col = k % n;
        const double x = (cw + hs) * col;
        if (child->x() != x)
            child->setX(x);
        if (child->y() != heights[col])
            child->setY(heights[col]);
        heights[col] += child->height() + vs;
        if (child->width() != cw)
            child->setWidth(cw);
        ++k;
    }
    // Each used column's sum ends with one spacing too many, which is taken off below: in the same
    // example the sums are 60 and 55, so the height becomes 55.
    const double tallest = std::max(0.0, *std::max_element(heights.begin(), heights.end()));
    setHeight(tallest - vs);
}

} // namespace qml
