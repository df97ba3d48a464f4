/*
 * Declares a ring whose colours are stored apart from the pens of its base: the setters put colour
 * and opacity combined into the pens, while the properties give back the values as they were set.
 * Each layer has a visibility flag and an opacity of its own, and either one can keep it from
 * being drawn.
 */
#pragma once

#include "qmlkit/items/QmlArcItem.h"

#include <QColor>

namespace qml {

// A ring drawn clockwise from a start angle; its background and filled layers
// can be hidden or faded separately.
class QmlCircleProgress : public QmlArcItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY startAngleChanged)
    Q_PROPERTY(double spanAngle READ spanAngle WRITE setSpanAngle NOTIFY spanAngleChanged)
    Q_PROPERTY(bool foregroundVisible READ foregroundVisible WRITE setForegroundVisible NOTIFY foregroundVisibleChanged)
    Q_PROPERTY(bool backgroundVisible READ backgroundVisible WRITE setBackgroundVisible NOTIFY backgroundVisibleChanged)
    Q_PROPERTY(double foregroundOpacity READ foregroundOpacity WRITE setForegroundOpacity NOTIFY foregroundOpacityChanged)
    Q_PROPERTY(double backgroundOpacity READ backgroundOpacity WRITE setBackgroundOpacity NOTIFY backgroundOpacityChanged)

public:
    explicit QmlCircleProgress(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    QColor color() const;
    void setColor(const QColor& value);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& value);
    double startAngle() const;
    void setStartAngle(double value);
    double spanAngle() const;
    void setSpanAngle(double value);
    bool foregroundVisible() const;
    void setForegroundVisible(bool value);
    bool backgroundVisible() const;
    void setBackgroundVisible(bool value);
    double foregroundOpacity() const;
    void setForegroundOpacity(double value);
    double backgroundOpacity() const;
    void setBackgroundOpacity(double value);

signals:
    void colorChanged();
    void backgroundColorChanged();
    void startAngleChanged();
    void spanAngleChanged();
    void foregroundVisibleChanged();
    void backgroundVisibleChanged();
    void foregroundOpacityChanged();
    void backgroundOpacityChanged();

private:
    // Defined in the .cpp file, so it can be used only there; `signal` is the change signal to
    // emit after the value is stored.
    template <typename V>
    void assign(V& member, const V& value, void (QmlCircleProgress::*signal)());
    // Returns an RGB copy of `color` with its alpha multiplied by `opacity`.
    static QColor faded(const QColor& color, double opacity);

    // Degrees, clockwise from three o'clock, so 90 starts the ring at the bottom and a span of 360
    // closes it.
    double m_startAngle = 90.0;
    double m_spanAngle = 360.0;
    // Factors applied to each colour's own alpha; 1 leaves it as it is.
    double m_backgroundOpacity = 1.0;
    double m_foregroundOpacity = 1.0;
    bool m_backgroundVisible = true;
    bool m_foregroundVisible = true;
    // The colours before fading, kept so that a new opacity is applied to the original alpha.
    QColor m_backgroundColor{QStringLiteral("grey")};
    QColor m_color{Qt::black};
};

} // namespace qml
