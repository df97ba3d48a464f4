#pragma once

#include <QColor>
#include <QPen>
#include <QQuickPaintedItem>

namespace qml {

// A gauge: a fixed background arc whose end is filled by `percentage`.
class QmlArcPieChart : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(double thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(int startAngle READ startAngle WRITE setStartAngle NOTIFY startAngleChanged)
    Q_PROPERTY(int spanAngle READ spanAngle WRITE setSpanAngle NOTIFY spanAngleChanged)
    Q_PROPERTY(double percentage READ percentage WRITE setSercentage NOTIFY percentageChanged)

public:
    explicit QmlArcPieChart(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    double thickness() const;
    void setThickness(const double& value);
    QColor color() const;
    void setColor(const QColor& value);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& value);
    int startAngle() const;
    void setStartAngle(int value);
    int spanAngle() const;
    void setSpanAngle(int value);
    double percentage() const;
    void setSercentage(const double& value);

signals:
    void thicknessChanged();
    void colorChanged();
    void backgroundColorChanged();
    void startAngleChanged();
    void spanAngleChanged();
    void percentageChanged();

private:
    int m_startAngle = -35;
    int m_spanAngle = 250;
    double m_percentage = 0;
    QPen m_foregroundPen;
    QPen m_backgroundPen;
};

} // namespace qml
