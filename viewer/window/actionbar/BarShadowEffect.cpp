/*
 * Paints a widget over a shadow picture that is rebuilt only when it no longer fits. A change of
 * radius, colour or offset marks the picture as stale, and draw() also compares the size and pixel
 * ratio before calling blur(). The widget itself is painted afresh on every draw.
 */
#include "viewer/window/actionbar/BarShadowEffect.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

BarShadowEffect::BarShadowEffect(QObject* parent) : QGraphicsDropShadowEffect(parent)
{
    // An invalid size never equals a real one, so the next draw() blurs again.
    const auto forget = [this] { mShadowFor = QSize(); };
    connect(this, &QGraphicsDropShadowEffect::blurRadiusChanged, this, forget);
    connect(this, &QGraphicsDropShadowEffect::colorChanged, this, forget);
    connect(this, &QGraphicsDropShadowEffect::offsetChanged, this, forget);
}

void BarShadowEffect::blur(const QSize& size, qreal pixelRatio)
{
    // Qt's own shadow of a rectangle of that size, rendered into a picture.
    QGraphicsScene scene;
    QGraphicsRectItem* shape = scene.addRect(QRectF(QPointF(0, 0), size), Qt::NoPen, QBrush(Qt::black));
    auto* shadow = new QGraphicsDropShadowEffect;
    shadow->setBlurRadius(blurRadius());
    shadow->setColor(color());
    shadow->setOffset(offset());
    shape->setGraphicsEffect(shadow);
    // For a 200x30 widget, blur radius 10 and offset (0, 2), the area starts at (-10, -8) and
    // measures 220x50. At pixel ratio 2 the picture has 440x100 pixels, with the widget's corner
    // at logical (10, 8).
    const QRectF area = boundingRectFor(QRectF(QPointF(0, 0), size));
    QImage picture((area.size() * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
        // Under the opaque widget nothing of the shadow shows.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(QRectF(-area.topLeft(), size), Qt::transparent);
    }
    // The block above has ended the painter, so the picture is complete when it is converted.
    mShadow = QPixmap::fromImage(picture);
    mShadowFor = size;
    ++mBlurs;
}

void BarShadowEffect::draw(QPainter* painter)
{
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (mShadowFor != source.size().toSize() || !qFuzzyCompare(mShadow.devicePixelRatioF(), pixelRatio))
        blur(source.size().toSize(), pixelRatio);
    const QRectF area = boundingRectFor(QRectF(QPointF(0, 0), mShadowFor));
    painter->drawPixmap(source.topLeft() + area.topLeft(), mShadow);
    drawSource(painter);
}
