/*
 * Gives derived dialogs their common window behaviour. The constructor centres the window; after
 * that most calls pass straight on to Qt, while changeRatio rescales the window and its
 * descendants. The mouse handlers share mDragPosition: press sets it, move follows it, release
 * clears it. Return and Enter end in done, which a derived class can override to notice the
 * closing.
 */
#include "widgets/base/BaseDialog.h"

#include "foundation/common/Version.h"
#include "widgets/images/WidgetResources.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

BaseDialog::BaseDialog(QWidget* parent)
    : QDialog(parent)
{
    initWidgetResources();
    // Virtual calls made from here, doCenterOnScreen included, reach the BaseDialog versions,
    // because the derived part is not built yet.
    BaseDialog::doSetupView();
}

BaseDialog::~BaseDialog() = default;

int BaseDialog::exec()
{
    return QDialog::exec();
}

void BaseDialog::done(int result)
{
    QDialog::done(result);
}

void BaseDialog::setModality(const bool& modal)
{
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
}

void BaseDialog::show()
{
    QWidget::show();
}

void BaseDialog::hide()
{
    QWidget::hide();
}

void BaseDialog::raise()
{
    setWindowState(Qt::WindowMinimized);
    setWindowState(Qt::WindowActive);
    QWidget::raise();
}

void BaseDialog::changeRatio(float ratio)
{
    if (ratio == 1.0f)
        return;
    const QList<QWidget*> descendants = findChildren<QWidget*>();
    // Half of the growth goes to each side: at x 100, width 400 and ratio 1.5 the window moves to
    // x 0 and becomes 600 wide, its centre still at 300. The move needs the old size, so it
    // precedes resize. Repeated calls multiply, as the factor applies to the current size.
    const float grow = (ratio - 1.0f) * 0.5f;
    move(int(float(x()) - float(width()) * grow), int(float(y()) - float(height()) * grow));
    resize(int(float(width()) * ratio), int(float(height()) * ratio));
    for (QWidget* widget : descendants) {
        widget->resize(int(float(widget->width()) * ratio), int(float(widget->height()) * ratio));
        widget->move(int(float(widget->x()) * ratio), int(float(widget->y()) * ratio));
    }
}

void BaseDialog::doSetupView()
{
    doCenterOnScreen();
}

void BaseDialog::doCenterOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // QRect::right() is left + width - 1, hence the -1 below: on a screen of 0 to 1919 a frame 401
    // wide gets x = 959 - 200 = 759.
    const int centreX = (available.left() + available.right()) / 2;
    const int centreY = (available.top() + available.bottom()) / 2;
    move(centreX - (frame.width() - 1) / 2, centreY - (frame.height() - 1) / 2);
}

void BaseDialog::setAppName(QLabel& appNameLabel, QLabel* titleLabel, const QString& title)
{
    appNameLabel.setText(common::ver::PRODUCT_NAME);
    appNameLabel.adjustSize();
    setTitle(title);
    if (titleLabel)
        titleLabel->setText(title);
}

void BaseDialog::setTitle(const QString& title)
{
    const QString text = common::ver::PRODUCT_NAME + QLatin1Char(' ') + title;
    setToolTip(text);
    setWindowTitle(text);
}

void BaseDialog::mousePressEvent(QMouseEvent* event)
{
    mDragPosition = event->localPos().toPoint();
}

void BaseDialog::mouseReleaseEvent(QMouseEvent*)
{
    mDragPosition = QPoint();
}

void BaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (mDragPosition.isNull())
        return;
    move(event->screenPos().toPoint() - mDragPosition);
}

void BaseDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    // Accepted without calling QDialog's handler, which would close the window on Escape.
    event->accept();
}
