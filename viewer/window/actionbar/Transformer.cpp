/*
 * Walks a list of widgets on a timer, changing the visibility of one per tick. The end is noticed
 * on a tick of its own, so three widgets take four ticks, about 40 ms.
 */
#include "viewer/window/actionbar/Transformer.h"

#include <QTimer>
#include <QWidget>

void Transformer::transform(const QList<QWidget*>& widgets, eTransformDirection direction)
{
    mWidgets = widgets;
    mDirection = direction;
    mIndex = 0;
    mTimer = new QTimer(this);
    mTimer->setInterval(kStepInterval);
    mTimer->setTimerType(Qt::PreciseTimer);
    connect(mTimer, &QTimer::timeout, this, &Transformer::step);
    mTimer->start();
}

void Transformer::step()
{
    emit beforeNextIteration();
    // The run's state is cleared before transformationDone, so a listener may start the next run
    // from its handler.
    if (mIndex == mWidgets.size()) {
        mTimer->stop();
        mTimer->deleteLater();
        mTimer = nullptr;
        mIndex = 0;
        emit transformationDone();
        return;
    }
    QWidget* widget = mWidgets.at(mIndex);
    // A disabled or null entry keeps its visibility but still uses up a tick.
    if (widget && widget->isEnabled())
        widget->setVisible(mDirection == Expand);
    ++mIndex;
}
