#pragma once

#include <QTableView>

class QRubberBand;

// The file list of a panel. It reports where a drag moves and drops (the row
// under the pointer, or an invalid index over empty space) and draws the drop
// highlight the controller asks for: one row, or the whole view. It never
// accepts drags of its own rows. GUI thread only.
class FilesTableView : public QTableView
{
    Q_OBJECT
public:
    explicit FilesTableView(QWidget* parent = nullptr);

    void highlightItem(const QModelIndex& index);
    void highlightView();
    void hideHighlighter();
    QRubberBand* itemHighlighter();
    QRubberBand* viewHighlighter();
    void updateItemHightlighterGeometry(const QModelIndex& index);
    void updateItemHightlighterGeometry();
    void updateViewHightlighterGeometry();

signals:
    void sizeChanged(QSize size);
    void dragLeft();
    void dragMoved(QModelIndex index);
    void dragDropped(QModelIndex index);

protected:
    // Copy and paste go on to the panel, which turns them into transfers.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    static constexpr int kNoRow = -2; // neither a row nor the row of an invalid index

    int m_dragRow = kNoRow;
    QRubberBand* m_itemHighlighter = nullptr;
    QRubberBand* m_viewHighlighter = nullptr;
};
