/*
 * Keeps three kinds of state: settings written from QML, read-only results that change through
 * private setters with a signal, and one record per child. The two maps describe the same children
 * and must be changed together: one finds a child's number by its pointer, the other yields the
 * records in the order of those numbers.
 */
#pragma once

#include <QQuickItem>

#include <cstdint>
#include <map>
#include <memory>

namespace qml {

// Lays its visible children out in as many equal columns as its width allows
// (one up to maxColumnCount), dealt in turn in the order they were added, and
// grows its height to the tallest column.
class QmlAutoColumnLayout : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(uint maxColumnCount READ maxColumnCount WRITE setMaxColumnCount NOTIFY maxColumnCountChanged)
    Q_PROPERTY(uint columnCount READ columnCount NOTIFY columnCountChanged)
    Q_PROPERTY(uint itemCount READ itemCount NOTIFY itemCountChanged)
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY columnWidthChanged)
    Q_PROPERTY(double minColumnWidth READ minColumnWidth WRITE setMinColumnWidth NOTIFY minColumnWidthChanged)
    Q_PROPERTY(double verticalSpacing READ verticalSpacing WRITE setVerticalSpacing NOTIFY verticalSpacingChanged)
    Q_PROPERTY(double horizontalSpacing READ horizontalSpacing WRITE setHorizontalSpacing NOTIFY horizontalSpacingChanged)

public:
    explicit QmlAutoColumnLayout(QQuickItem* parent = nullptr);
    ~QmlAutoColumnLayout() override;

    uint maxColumnCount() const { return m_maxColumnCount; }
    void setMaxColumnCount(unsigned value);
    uint columnCount() const { return m_columnCount; }
    uint itemCount() const { return m_itemCount; }
    double columnWidth() const { return m_columnWidth; }
    double minColumnWidth() const { return m_minColumnWidth; }
    void setMinColumnWidth(double value);
    double verticalSpacing() const { return m_verticalSpacing; }
    void setVerticalSpacing(double value);
    double horizontalSpacing() const { return m_horizontalSpacing; }
    void setHorizontalSpacing(double value);

public slots:
    void onWidthChanged();
    void onItemHeightChanged(QQuickItem* item);
    void onItemVisibleChanged(QQuickItem* item);

signals:
    void maxColumnCountChanged();
    void columnCountChanged();
    void itemCountChanged();
    void columnWidthChanged();
    void minColumnWidthChanged();
    void verticalSpacingChanged();
    void horizontalSpacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    // What is remembered of one child. Height and visibility hold the last values seen, so a
    // handler can tell a real change from a repeated signal; the connections are kept so that they
    // can be cut when the child leaves.
    struct ChildRecord
    {
        QMetaObject::Connection heightConnection;
        QMetaObject::Connection visibleConnection;
        std::uint64_t order = 0;
        double height = 0;
        bool visible = false;
        // Not owned; the record is dropped when the child is removed.
        QQuickItem* item = nullptr;
    };

    // The bool results of this group tell whether a value really changed, so that a needless
    // relayout can be avoided.
    bool recalculateColumnWidth();
    bool recalculateItemCount();
    bool setColumnCount(unsigned value);
    bool setItemCount(unsigned value);
    bool setColumnWidth(double value);
    void itemAdded(QQuickItem* child);
    void itemRemoved(QQuickItem* child);
    void requestRelayout();
    void relayout();

    unsigned m_maxColumnCount = 1;
    // Derived values: they start at 0 and are filled in by the recalculate methods, not by QML.
    unsigned m_columnCount = 0;
    unsigned m_itemCount = 0;
    double m_columnWidth = 0;
    double m_minColumnWidth = 0;
    double m_verticalSpacing = 0;
    double m_horizontalSpacing = 0;
    // Set by requestRelayout(); a polish that finds it false moves no child.
    bool m_layoutPending = false;
    // Number for the next child; it returns to 0 once the last child is gone.
    std::uint64_t m_nextOrder = 0;
    std::map<QQuickItem*, std::uint64_t> m_orderByItem;
    std::map<std::uint64_t, std::unique_ptr<ChildRecord>> m_recordsByOrder;
};

} // namespace qml
