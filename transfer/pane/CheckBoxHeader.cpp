/*
 * Draws a check box over section 0 and filters mouse input by column. A press on section 0 flips
 * the flag, repaints and posts sigChecked; other events reach QHeaderView only where the model's
 * columnsInfo marks the column sortable.
 */
#include "transfer/pane/CheckBoxHeader.h"

#include "transfer/table/QueuedTabModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

namespace {

constexpr int kBoxSize = 20;

int sectionAt(const QHeaderView* header, const QMouseEvent* event)
{
    return header->logicalIndexAt(int(std::lround(event->localPos().x())));
}

} // namespace

CheckBoxHeader::CheckBoxHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
}

// The flag is captured now, so two quick changes deliver both values in order rather than the last
// one twice.
void CheckBoxHeader::postChecked()
{
    QMetaObject::invokeMethod(
        this, [this, checked = m_checked] { emit sigChecked(checked); }, Qt::QueuedConnection);
}

void CheckBoxHeader::setChecked(bool checked)
{
    m_checked = checked;
    updateSection(0);
    postChecked();
}

void CheckBoxHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The base class may change the painter's state; restoring it keeps the box drawing
    // unaffected.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != 0)
        return;
    QStyleOptionButton option;
    // Centres the box: a 50 pixel wide section gives (50 - 20) / 2 = 15. In a section of 20 or
    // less the offset is 0 and the box keeps its size.
    const int left = rect.width() > kBoxSize ? (rect.width() - kBoxSize) / 2 : 0;
    const int top = rect.height() > kBoxSize ? (rect.height() - kBoxSize) / 2 : 0;
    option.rect = QRect(rect.x() + left, rect.y() + top, kBoxSize, kBoxSize);
    option.state = QStyle::State_Enabled | (m_checked ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter);
}

bool CheckBoxHeader::sortableAt(const QMouseEvent* event) const
{
    const auto found = QueuedTabModel::columnsInfo.find(QueuedTabModel::Columns(sectionAt(this, event)));
    return found != QueuedTabModel::columnsInfo.end() && found->second.sortable;
}

void CheckBoxHeader::mousePressEvent(QMouseEvent* event)
{
    if (sectionAt(this, event) == 0) {
        m_checked = !m_checked;
        updateSection(0);
        postChecked();
        // Returns before the base class sees the press.
        return;
    }
    if (sortableAt(event))
        QHeaderView::mousePressEvent(event);
    else
        event->accept();
}

void CheckBoxHeader::mouseReleaseEvent(QMouseEvent* event)
{
    if (sortableAt(event))
        QHeaderView::mouseReleaseEvent(event);
    else
        event->accept();
}

void CheckBoxHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (sortableAt(event))
        QHeaderView::mouseDoubleClickEvent(event);
    else
        event->accept();
}
