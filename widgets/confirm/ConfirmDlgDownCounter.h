#pragma once

#include <QFrame>
#include <QTimer>

#include <memory>

namespace Ui {
class ConfirmDlgDownCounter;
}

// A countdown label ("mm:ss", or "hh:mm:ss" from one hour on). Each tick of
// its 1000 ms timer shows the remaining time and counts one second off; the
// tick that shows 00:00 stops the timer and emits timeout. GUI thread only.
class ConfirmDlgDownCounter : public QFrame
{
    Q_OBJECT

public:
    explicit ConfirmDlgDownCounter(QWidget* parent = nullptr);
    // Counts down at once and ends the nearest confirmation dialog among the
    // parents with action when it reaches zero.
    ConfirmDlgDownCounter(int seconds, int action, QWidget* parent);
    ~ConfirmDlgDownCounter() override;

    // Shows the full time at once (restarting a running timer).
    void setTimeout(int seconds);
    void start();
    void stop();
    bool isActive() const { return mTimer.isActive(); }
    QString text() const;

signals:
    void timeout();

private slots:
    void tick();

private:
    std::unique_ptr<Ui::ConfirmDlgDownCounter> ui;
    QTimer mTimer;
    int mSeconds = 0;
};
