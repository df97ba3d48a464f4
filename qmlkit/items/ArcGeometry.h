#pragma once

#include <QPen>
#include <QRectF>
#include <QSizeF>

#include <cmath>
#include <limits>

namespace qml {

// Rectangle of an arc drawn with `pen` so that the stroke stays inside an
// item of `size`.
inline QRectF arcRect(const QPen& pen, const QSizeF& size)
{
    const int w = pen.width();
    return QRectF(w / 2.0, w / 2.0, size.width() - w, size.height() - w);
}

inline QPen roundPen()
{
    QPen pen;
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    pen.setStyle(Qt::SolidLine);
    return pen;
}

// Rounds halves away from zero; NaN stays NaN.
inline double roundAway(double value)
{
    return std::round(value);
}

// Whether an angle in sixteenths of a degree can be handed to QPainter as
// an int; NaN, the infinities and anything beyond int cannot, and the arc
// they belong to is not drawn.
inline bool isDrawableAngle(double sixteenths)
{
    return std::isfinite(sixteenths) && std::fabs(sixteenths) <= double(std::numeric_limits<int>::max());
}

} // namespace qml
