/*
 * Paints the image of a QmlQImageModel into a Quick item. setModel() connects the view to the
 * model's update() and destroyed() signals, and both lead to repaint(), as does a changed layout
 * flag. On the next paint() the image is fetched from the model again, and fit() turns the item
 * size and the flags into the two rectangles for drawImage().
 */
#include "qmlkit/items/QmlQImageView.h"

#include <QPainter>

#include <algorithm>

namespace qml {

QmlQImageView::QmlQImageView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

QmlQImageModel* QmlQImageView::model() const
{
    return m_model.data();
}

void QmlQImageView::repaint()
{
    // A null rectangle marks the whole item as dirty.
    update(QRect());
}

void QmlQImageView::dropModel()
{
    disconnect(m_destroyedConnection);
    disconnect(m_updateConnection);
}

void QmlQImageView::setModel(QmlQImageModel* model)
{
    if (model == m_model.data())
        return;
    // The old connections go first, or the former model would go on triggering repaints here.
    dropModel();
    if (model) {
        m_destroyedConnection = connect(model, &QObject::destroyed, this, &QmlQImageView::modelDestroyed);
        m_updateConnection = connect(model, &QmlQImageModel::update, this, &QmlQImageView::modelUpdated);
    }
    m_model = model;
    emit modelChanged();
    repaint();
}

void QmlQImageView::setPreserveAspectRatio(bool value)
{
    if (value == m_preserveAspectRatio)
        return;
    m_preserveAspectRatio = value;
    emit preserveAspectRatioChanged();
    repaint();
}

void QmlQImageView::setFitIn(bool value)
{
    if (value == m_fitIn)
        return;
    m_fitIn = value;
    emit fitInChanged();
    repaint();
}

void QmlQImageView::setCentred(bool value)
{
    if (value == m_centred)
        return;
    m_centred = value;
    emit centredChanged();
    repaint();
}

void QmlQImageView::modelDestroyed(QObject* model)
{
    // The model is being destroyed: compare addresses only.
    if (model != static_cast<QObject*>(m_model.data()) && !m_model.isNull())
        return;
    // Reached if the address matches or the QPointer has already cleared itself, which Qt does
    // before it emits destroyed().
    dropModel();
    m_model = nullptr;
    repaint();
}

void QmlQImageView::modelUpdated()
{
    repaint();
}

void QmlQImageView::fit(QRectF& target, QRectF& source, const QImage& image) const
{
    const double iw = image.width();
    const double ih = image.height();
    // Guards the divisions below; both rectangles stay as the caller passed them.
    if (iw < 1 || ih < 1)
        return;
    const double w = width();
    const double h = height();
    if (m_fitIn && m_preserveAspectRatio) {
        // The smaller ratio lets both sides fit. A 400x100 image in a 200x100 item gives min(0.5,
        // 1) = 0.5, so the target is 200x50 and, if centred, starts at y = 25.
        const double s = std::min(w / iw, h / ih);
        target.setSize(QSizeF(s * iw, s * ih));
        source.setSize(QSizeF(iw, ih));
    } else if (m_fitIn) {
        target.setSize(QSizeF(w, h));
        source.setSize(QSizeF(iw, ih));
    } else {
        // Equal sizes on both sides mean no scaling. The 400x100 image in a 200x100 item shows a
        // 200x100 part, taken from x = 100 if centred; m_preserveAspectRatio plays no part here.
        const QSizeF cropped(std::min(iw, w), std::min(ih, h));
        target.setSize(cropped);
        source.setSize(cropped);
    }
    if (m_centred) {
        source.moveTopLeft(QPointF(iw / 2 - source.width() / 2, ih / 2 - source.height() / 2));
        target.moveTopLeft(QPointF(w / 2 - target.width() / 2, h / 2 - target.height() / 2));
    } else {
        source.moveTopLeft(QPointF(0, 0));
        target.moveTopLeft(QPointF(0, 0));
    }
}

void QmlQImageView::paint(QPainter* painter)
{
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!m_model)
        return;
    // The local shared_ptr keeps the image alive until drawing ends.
    const std::shared_ptr<QImage> image = m_model->image();
    if (!image)
        return;
    QRectF target;
    QRectF source;
    fit(target, source, *image);
    painter->drawImage(target, *image, source);
}

} // namespace qml
