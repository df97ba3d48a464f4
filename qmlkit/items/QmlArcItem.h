#pragma once

#include <QPen>
#include <QQuickPaintedItem>

namespace qml {

// What the painted progress arcs share: the two pens with their common
// thickness, the filled fraction and the painter set-up.
class QmlArcItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
    Q_PROPERTY(double percentage READ percentage WRITE setSercentage NOTIFY percentageChanged)

public:
    explicit QmlArcItem(QQuickItem* parent = nullptr);

    double thickness() const;
    void setThickness(const double& value);
    double percentage() const;
    void setSercentage(const double& value);

signals:
    void thicknessChanged();
    void percentageChanged();

protected:
    // Repaints the whole item.
    void repaint();
    static void preparePainter(QPainter* painter);

    double m_percentage = 0;
    QPen m_foregroundPen;
    QPen m_backgroundPen;
};

} // namespace qml
