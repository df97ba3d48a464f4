/*
 * Paints a ring from a background arc and a filled arc that share one start angle. Angles and
 * visibility flags go through assign(), which stores, repaints and signals; the setters for
 * colours and opacities also recompute the colour of the pen concerned. paint() then combines
 * these with the fraction and thickness held by the base class.
 */
#include "qmlkit/items/QmlCircleProgress.h"

#include "qmlkit/items/ArcGeometry.h"

#include <QPainter>

#include <cmath>

namespace qml {

namespace {

// Layers fainter than this are not drawn.
constexpr double kVisibleOpacity = 1.0 / 256;

} // namespace

QmlCircleProgress::QmlCircleProgress(QQuickItem* parent)
    : QmlArcItem(parent)
{
}

// For members that paint() reads directly, with no pen to update. The signal comes last, so its
// handlers already see the new value.
template <typename V>
void QmlCircleProgress::assign(V& member, const V& value, void (QmlCircleProgress::*signal)())
{
    if (value == member)
        return;
    member = value;
    repaint();
    emit(this->*signal)();
}

// Scales the colour's own alpha rather than replacing it: alpha 0.5 at opacity 0.5 gives 0.25.
QColor QmlCircleProgress::faded(const QColor& color, double opacity)
{
    QColor rgb = color.toRgb();
    rgb.setAlphaF(rgb.alphaF() * opacity);
    return rgb;
}

QColor QmlCircleProgress::color() const
{
    return m_color;
}

void QmlCircleProgress::setColor(const QColor& value)
{
    if (!(value != m_color))
        return;
    m_color = value;
    // Starts from m_color and not from the pen, whose colour may already be faded; fading that
    // again would multiply the opacity in twice.
    m_foregroundPen.setColor(faded(m_color, m_foregroundOpacity));
    repaint();
    emit colorChanged();
}

QColor QmlCircleProgress::backgroundColor() const
{
    return m_backgroundColor;
}

void QmlCircleProgress::setBackgroundColor(const QColor& value)
{
    if (!(value != m_backgroundColor))
        return;
    m_backgroundColor = value;
    m_backgroundPen.setColor(faded(m_backgroundColor, m_backgroundOpacity));
    repaint();
    emit backgroundColorChanged();
}

double QmlCircleProgress::startAngle() const
{
    return m_startAngle;
}

void QmlCircleProgress::setStartAngle(double value)
{
    assign(m_startAngle, value, &QmlCircleProgress::startAngleChanged);
}

double QmlCircleProgress::spanAngle() const
{
    return m_spanAngle;
}

void QmlCircleProgress::setSpanAngle(double value)
{
    assign(m_spanAngle, value, &QmlCircleProgress::spanAngleChanged);
}

bool QmlCircleProgress::foregroundVisible() const
{
    return m_foregroundVisible;
}

void QmlCircleProgress::setForegroundVisible(bool value)
{
    assign(m_foregroundVisible, value, &QmlCircleProgress::foregroundVisibleChanged);
}

bool QmlCircleProgress::backgroundVisible() const
{
    return m_backgroundVisible;
}

void QmlCircleProgress::setBackgroundVisible(bool value)
{
    assign(m_backgroundVisible, value, &QmlCircleProgress::backgroundVisibleChanged);
}

double QmlCircleProgress::foregroundOpacity() const
{
    return m_foregroundOpacity;
}

void QmlCircleProgress::setForegroundOpacity(double value)
{
    if (value == m_foregroundOpacity)
        return;
    m_foregroundOpacity = value;
    m_foregroundPen.setColor(faded(m_color, m_foregroundOpacity));
    repaint();
    emit foregroundOpacityChanged();
}

double QmlCircleProgress::backgroundOpacity() const
{
    return m_backgroundOpacity;
}

void QmlCircleProgress::setBackgroundOpacity(double value)
{
    if (value == m_backgroundOpacity)
        return;
    m_backgroundOpacity = value;
    m_backgroundPen.setColor(faded(m_backgroundColor, m_backgroundOpacity));
    repaint();
    emit backgroundOpacityChanged();
}

void QmlCircleProgress::paint(QPainter* painter)
{
    preparePainter(painter);

    // Both layers start at the start angle: without it, or without a span,
    // there is no ring.
    const double start = roundAway(m_startAngle * 16);
    const double span = roundAway(m_spanAngle * 16);
    if (!isDrawableAngle(start) || !isDrawableAngle(span))
        return;
    // A full turn is 5760 sixteenths, so whole turns are dropped: a start of 450 degrees is 7200
    // and becomes 1440, the same as 90 degrees.
    const int a = int(start) % 5760;
    const int s = int(span);
    painter->setPen(m_backgroundPen);
    // QPainter counts positive angles counterclockwise, so start and span are negated to run
    // clockwise.
    if (m_backgroundVisible && m_backgroundOpacity >= kVisibleOpacity)
        painter->drawArc(arcRect(m_backgroundPen, size()), -a, -s);

    // The fraction is taken from the rounded span: 0.25 of a full ring is 1440, while 0.002 gives
    // 12, less than one degree, and is not drawn.
    const double f = roundAway(s * m_percentage);
    if (!isDrawableAngle(f) || f < 16)
        return;
    painter->setPen(m_foregroundPen);
    if (m_foregroundVisible && m_foregroundOpacity >= kVisibleOpacity)
        painter->drawArc(arcRect(m_foregroundPen, size()), -a, -int(f));
}

} // namespace qml
