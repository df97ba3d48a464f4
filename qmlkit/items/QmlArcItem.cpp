/*
 * Stores the thickness and filled fraction for the arc items derived from it, and turns each
 * accepted change into a repaint request followed by a change signal. The drawing is left to the
 * subclasses, which call preparePainter() first and then select one of the two pens.
 */
#include "qmlkit/items/QmlArcItem.h"

#include "qmlkit/items/ArcGeometry.h"

#include <QPainter>

namespace qml {

QmlArcItem::QmlArcItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_foregroundPen(roundPen())
    , m_backgroundPen(roundPen())
{
}

double QmlArcItem::thickness() const
{
    return m_foregroundPen.widthF();
}

void QmlArcItem::setThickness(const double& value)
{
    // Compared with the integer width, so a fractional width is applied anew.
    if (value == m_foregroundPen.width())
        return;
    m_foregroundPen.setWidthF(value);
    m_backgroundPen.setWidthF(value);
    repaint();
    emit thicknessChanged();
}

double QmlArcItem::percentage() const
{
    return m_percentage;
}

void QmlArcItem::setSercentage(const double& value)
{
    if (value == m_percentage)
        return;
    m_percentage = value;
    repaint();
    emit percentageChanged();
}

void QmlArcItem::repaint()
{
    // The null rectangle stands for the full item; update() only schedules the painting, so
    // several changes in a row can share one paint.
    update(QRect());
}

void QmlArcItem::preparePainter(QPainter* painter)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

} // namespace qml
