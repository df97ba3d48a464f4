/*
 * Adds drag reports, drop highlights and proportional columns to a table view. Drag events are
 * turned into signals carrying the index under the pointer; whoever receives them calls back
 * highlightItem, highlightView or hideHighlighter. The two rubber bands are made on first use, and
 * showing one hides the other. m_dragRow links the halves: it limits the reports and tells a
 * resize which row to outline again.
 */
#include "filemanager/model/FilesTableView.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRubberBand>

FilesTableView::FilesTableView(QWidget* parent) : QTableView(parent) {}

void FilesTableView::keyPressEvent(QKeyEvent* event)
{
    // The base class would handle Copy itself by putting the current item's text on the clipboard.
    if (event == QKeySequence::Copy || event == QKeySequence::Paste) {
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FilesTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    const int width = event->size().width();
    // Each product is cut to an integer: a width of 333 gives 233, 49 and 49, two pixels short of
    // the full width.
    setColumnWidth(0, int(width * 0.7));
    setColumnWidth(1, int(width * 0.15));
    setColumnWidth(2, int(width * 0.15));
    updateViewHightlighterGeometry();
    updateItemHightlighterGeometry();
    emit sizeChanged(size());
}

void FilesTableView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this) {
        event->ignore();
        return;
    }
    QTableView::dragEnterEvent(event);
}

void FilesTableView::dragMoveEvent(QDragMoveEvent* event)
{
    const QModelIndex index = indexAt(event->posF().toPoint());
    // Moves within one row are reported once. After a leave or drop even empty space (row -1)
    // differs from kNoRow and is reported.
    if (index.row() != m_dragRow) {
        m_dragRow = index.row();
        emit dragMoved(index);
    }
    QTableView::dragMoveEvent(event);
}

void FilesTableView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dragRow = kNoRow;
    emit dragLeft();
    QTableView::dragLeaveEvent(event);
}

void FilesTableView::dropEvent(QDropEvent* event)
{
    const QModelIndex index = indexAt(event->posF().toPoint());
    m_dragRow = kNoRow;
    emit dragDropped(index);
    QTableView::dropEvent(event);
}

void FilesTableView::scrollContentsBy(int dx, int dy)
{
    // Scrolling the viewport moves its child widgets too, so the whole-view band has to be put
    // back, while the row band travels with its row.
    QTableView::scrollContentsBy(dx, dy);
    updateViewHightlighterGeometry();
}

QRubberBand* FilesTableView::itemHighlighter()
{
    if (!m_itemHighlighter)
        m_itemHighlighter = new QRubberBand(QRubberBand::Rectangle, viewport());
    return m_itemHighlighter;
}

QRubberBand* FilesTableView::viewHighlighter()
{
    if (!m_viewHighlighter)
        m_viewHighlighter = new QRubberBand(QRubberBand::Rectangle, viewport());
    return m_viewHighlighter;
}

void FilesTableView::highlightItem(const QModelIndex& index)
{
    viewHighlighter()->hide();
    updateItemHightlighterGeometry(index);
    itemHighlighter()->show();
}

void FilesTableView::highlightView()
{
    itemHighlighter()->hide();
    viewHighlighter()->show();
    // Must follow show(), because the update skips a band that is not visible.
    updateViewHightlighterGeometry();
}

void FilesTableView::hideHighlighter()
{
    itemHighlighter()->hide();
    viewHighlighter()->hide();
}

void FilesTableView::updateItemHightlighterGeometry(const QModelIndex& index)
{
    const QRect row = visualRect(index);
    itemHighlighter()->setGeometry(QRect(QPoint(0, row.top()), QPoint(viewport()->width(), row.bottom())));
}

void FilesTableView::updateItemHightlighterGeometry()
{
    if (m_itemHighlighter && m_itemHighlighter->isVisible() && m_dragRow != kNoRow && model())
        updateItemHightlighterGeometry(model()->index(m_dragRow, 0));
}

void FilesTableView::updateViewHightlighterGeometry()
{
    if (m_viewHighlighter && m_viewHighlighter->isVisible())
        m_viewHighlighter->setGeometry(QRect(QPoint(0, 0), QPoint(viewport()->width(), viewport()->height())));
}
