/*
 * Paints the gauge in two passes: the background arc over the full span, then the filled arc over
 * the part that ends where the background ends. The setters store a value, ask for a repaint and
 * then signal, and do nothing when the value is unchanged.
 */
#include "qmlkit/items/QmlArcPieChart.h"

#include "qmlkit/items/ArcGeometry.h"

#include <QPainter>

#include <cmath>

namespace qml {

QmlArcPieChart::QmlArcPieChart(QQuickItem* parent)
    : QmlArcItem(parent)
{
}

QColor QmlArcPieChart::color() const
{
    return m_foregroundPen.color();
}

void QmlArcPieChart::setColor(const QColor& value)
{
    if (!(value != m_foregroundPen.color()))
        return;
    m_foregroundPen.setColor(value);
    repaint();
    emit colorChanged();
}

QColor QmlArcPieChart::backgroundColor() const
{
    return m_backgroundPen.color();
}

void QmlArcPieChart::setBackgroundColor(const QColor& value)
{
    if (!(value != m_backgroundPen.color()))
        return;
    m_backgroundPen.setColor(value);
    repaint();
    emit backgroundColorChanged();
}

int QmlArcPieChart::startAngle() const
{
    return m_startAngle;
}

void QmlArcPieChart::setStartAngle(int value)
{
    if (value == m_startAngle)
        return;
    m_startAngle = value;
    repaint();
    emit startAngleChanged();
}

int QmlArcPieChart::spanAngle() const
{
    return m_spanAngle;
}

void QmlArcPieChart::setSpanAngle(int value)
{
    if (value == m_spanAngle)
        return;
    m_spanAngle = value;
    repaint();
    emit spanAngleChanged();
}

void QmlArcPieChart::paint(QPainter* painter)
{
    preparePainter(painter);

    const int a = m_startAngle * 16;
    const int s = m_spanAngle * 16;
    painter->setPen(m_backgroundPen);
    painter->drawArc(arcRect(m_backgroundPen, size()), a, s);

    // In sixteenths of a degree: with the default angles a is -560 and s is 4000, so a percentage
    // of 0.25 gives f = 1000. Below 16, less than one degree, only the background is drawn.
    const double f = roundAway(m_percentage * s);
    if (!isDrawableAngle(f) || f < 16)
        return;
    // Shifted so that the filled arc ends at a + s: for 0.25, 3000 - 560 = 2440, and 2440 + 1000 =
    // 3440.
    const double start = roundAway((1 - m_percentage) * s + a);
    if (!isDrawableAngle(start))
        return;
    painter->setPen(m_foregroundPen);
    painter->drawArc(arcRect(m_foregroundPen, size()), int(start), int(f));
}

} // namespace qml
