#include "qmlkit/items/QmlArcPieChart.h"

#include "qmlkit/items/ArcGeometry.h"

#include <QPainter>

#include <cmath>

namespace qml {

QmlArcPieChart::QmlArcPieChart(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_foregroundPen(roundPen())
    , m_backgroundPen(roundPen())
{
}

double QmlArcPieChart::thickness() const
{
    return m_foregroundPen.widthF();
}

void QmlArcPieChart::setThickness(const double& value)
{
    // Compared with the integer width, so a fractional width is applied anew.
    if (value == m_foregroundPen.width())
        return;
    m_foregroundPen.setWidthF(value);
    m_backgroundPen.setWidthF(value);
    update(QRect());
    emit thicknessChanged();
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
    update(QRect());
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
    update(QRect());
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
    update(QRect());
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
    update(QRect());
    emit spanAngleChanged();
}

double QmlArcPieChart::percentage() const
{
    return m_percentage;
}

void QmlArcPieChart::setSercentage(const double& value)
{
    if (value == m_percentage)
        return;
    m_percentage = value;
    update(QRect());
    emit percentageChanged();
}

void QmlArcPieChart::paint(QPainter* painter)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);

    const int a = m_startAngle * 16;
    const int s = m_spanAngle * 16;
    painter->setPen(m_backgroundPen);
    painter->drawArc(arcRect(m_backgroundPen, size()), a, s);

    const double f = roundAway(m_percentage * s);
    if (std::isnan(f) || f < 16)
        return;
    const double start = roundAway((1 - m_percentage) * s + a);
    painter->setPen(m_foregroundPen);
    painter->drawArc(arcRect(m_foregroundPen, size()), int(start), int(f));
}

} // namespace qml
