#pragma once

// A real drag with the mouse, from one point of a window to another, as a
// user makes it; needs a platform with real input (xcb under Xvfb).

#include <QTest>
#include <QTimer>
#include <QWindow>

inline void dragWithMouse(QWindow* window, const QPoint& start, const QPoint& target)
{
    // QDrag::exec runs its own loop: the rest of the gesture comes from a timer.
    QTimer::singleShot(200, window, [window, target] {
        QTest::mouseMove(window, target - QPoint(30, 0));
        QTest::mouseMove(window, target - QPoint(5, 0));
        QTest::mouseMove(window, target);
        QTimer::singleShot(200, window,
                           [window, target] { QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, target); });
    });
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(window, start + QPoint(10, 2));
    QTest::mouseMove(window, start + QPoint(40, 4));
}
