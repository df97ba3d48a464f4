/*
 * Keeps a bar placed along its main window and slides it in and out vertically. The alignment
 * decides where updatePosition() puts the bar: a docked bar is placed afresh from the current
 * window width, a free one stays at mPosition unless it has come within snapping range. Dragging
 * changes mPosition and lets normalize() choose the alignment again.
 */
#include "viewer/window/actionbar/PositionController.h"

#include <QApplication>
#include <QDebug>
#include <QMainWindow>
#include <QPropertyAnimation>

namespace {
// Shared by all controllers in the process: while one bar slides, a show or hide request is
// dropped, not queued.
bool isAnimationInProgress = false;
}

PositionController::PositionController(QWidget* bar) : QObject(bar), mWidget(bar)
{
    mPosition = center();
}

QMainWindow* PositionController::getMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget))
            return window;
    return nullptr;
}

QPoint PositionController::center() const
{
    QMainWindow* window = getMainWindow();
    if (!window)
        return mPosition;
    return QPoint(window->geometry().width() / 2 - mWidget->geometry().width() / 2, mWidget->y());
}

QPoint PositionController::left() const
{
    return QPoint(0, mWidget->y());
}

QPoint PositionController::right() const
{
    QMainWindow* window = getMainWindow();
    if (!window)
        return mPosition;
    return QPoint(window->geometry().width() - mWidget->geometry().width(), mWidget->y());
}

// Snaps p in place and records the alignment. With a window 1000 wide and a bar 200 wide, x up to
// 20 docks left, 780 and more docks right, and 380 to 420 docks in the centre. The edges are
// tested first, so they win where the ranges overlap in a narrow window.
void PositionController::normalize(QPoint& p)
{
    if (p.x() <= kSnapDistance) {
        p = QPoint(0, mWidget->y());
        mAlignment = Left;
        return;
    }
    const QPoint r = right();
    if (p.x() >= r.x() - kSnapDistance) {
        p = r;
        mAlignment = Right;
        return;
    }
    const QPoint c = center();
    if (p.x() >= c.x() - kSnapDistance && p.x() <= c.x() + kSnapDistance) {
        p = c;
        mAlignment = Center;
        return;
    }
    mAlignment = Free;
}

void PositionController::updatePosition()
{
    switch (mAlignment) {
    case Center: mPosition = center(); break;
    case Right: mPosition = right(); break;
    case Left: mPosition = QPoint(0, mWidget->y()); break;
    case Free: normalize(mPosition); break;
    }
    mWidget->move(mPosition);
}

void PositionController::dragBegin(const QPoint& p)
{
    mDragging = true;
    mDragStartX = p.x();
}

void PositionController::dragTo(const QPoint& p)
{
    if (!mDragging)
        return;
    // The start x is not moved along, so p has to be measured relative to the bar, which itself
    // moves with each step.
    mPosition.rx() += p.x() - mDragStartX;
    normalize(mPosition);
    updatePosition();
}

void PositionController::dragEnd()
{
    mDragging = false;
}

void PositionController::show()
{
    if (mHidden)
        show(true);
}

void PositionController::hide()
{
    if (!mHidden)
        show(false);
}

void PositionController::show(bool in)
{
    if (isAnimationInProgress)
        return;
    isAnimationInProgress = true;
    auto* animation = new QPropertyAnimation(mWidget, "pos");
    animation->setDuration(kSlideDuration);
    animation->setStartValue(mWidget->pos());
    // Only y changes: a bar 40 high ends at -40, just above the top edge.
    animation->setEndValue(QPoint(mWidget->x(), in ? 0 : -mWidget->height()));
    connect(animation, &QPropertyAnimation::finished, this, [this, animation] {
        // The flag is flipped, not set from the argument, so show(bool) relies on show() and
        // hide() having checked mHidden first. Until the slide ends, isHidden() gives the old
        // state.
        mHidden = !mHidden;
        animation->deleteLater();
        isAnimationInProgress = false;
        mPosition = mWidget->pos();
        updatePosition();
    });
    animation->start();
}
