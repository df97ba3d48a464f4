/*
 * Declares the gauge on top of the pens and fraction of its base; the colours live in those pens,
 * so only the two angles are stored here.
 */
#pragma once

#include "qmlkit/items/QmlArcItem.h"

#include <QColor>

namespace qml {

// A gauge: a fixed background arc whose end is filled by `percentage`.
class QmlArcPieChart : public QmlArcItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(int startAngle READ startAngle WRITE setStartAngle NOTIFY startAngleChanged)
    Q_PROPERTY(int spanAngle READ spanAngle WRITE setSpanAngle NOTIFY spanAngleChanged)

public:
    explicit QmlArcPieChart(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    QColor color() const;
    void setColor(const QColor& value);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& value);
    int startAngle() const;
    void setStartAngle(int value);
    int spanAngle() const;
    void setSpanAngle(int value);

signals:
    void colorChanged();
    void backgroundColorChanged();
    void startAngleChanged();
    void spanAngleChanged();

private:
    // Whole degrees, counterclockwise from three o'clock: -35 plus 250 ends at 215, which leaves a
    // gap of 110 degrees centred on six o'clock.
    int m_startAngle = -35;
    int m_spanAngle = 250;
};

} // namespace qml
