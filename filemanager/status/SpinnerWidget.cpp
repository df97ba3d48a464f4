/*
 * Draws an image turned a little further at each paint. Showing the widget starts the timer and
 * hiding it stops it; a tick merely requests a repaint, and paintEvent both draws and advances the
 * angle. The angle survives hiding, so the image goes on from where it stopped.
 */
#include "filemanager/status/SpinnerWidget.h"

#include "filemanager/images/FileManagerResources.h"

#include <QPainter>

namespace {
// Runs from the constructor's initialiser list, so the resources must be registered here, before
// the pixmap is loaded.
QPixmap loadImage(const QString& path)
{
    initFileManagerResources();
    return QPixmap(path);
}
} // namespace

SpinnerWidget::SpinnerWidget(const QString& imagePath, int intervalMs, unsigned long stepDegrees)
    : m_step(stepDegrees)
    , m_image(loadImage(imagePath))
{
    // The size is in device-independent pixels: an image 96 pixels wide with ratio 2 makes a
    // widget 48 wide.
    setFixedSize(m_image.size() / m_image.devicePixelRatio());
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer.setInterval(intervalMs);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &SpinnerWidget::onTimeout);
}

void SpinnerWidget::onTimeout()
{
    update();
}

void SpinnerWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void SpinnerWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void SpinnerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QSizeF size = QSizeF(m_image.size()) / m_image.devicePixelRatio();
    const qreal halfWidth = size.width() / 2;
    const qreal halfHeight = size.height() / 2;
    // Moves the origin to the centre first, so the rotation turns the image about its middle and
    // not about the corner.
    painter.translate(halfWidth, halfHeight);
    // m_angle keeps growing and is reduced only here: with a step of 30, the thirteenth paint has
    // 360 and draws at 0 again.
    painter.rotate(qreal(m_angle % 360));
    painter.drawPixmap(QPoint(int(-halfWidth), int(-halfHeight)), m_image);
    m_angle += m_step;
}
