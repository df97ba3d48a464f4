/*
 * Counts down in tick, which setTimeout calls once directly and the timer then calls every second.
 * Setting the time alone only shows it; start makes it run. The owner reacts to timeout, or the
 * second constructor connects it to a ConfirmDlg.
 */
#include "widgets/confirm/ConfirmDlgDownCounter.h"

#include "widgets/confirm/ConfirmDlg.h"

#include "ui_ConfirmDlgDownCounter.h"

#include <QPointer>

ConfirmDlgDownCounter::ConfirmDlgDownCounter(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::ConfirmDlgDownCounter>())
{
    ui->setupUi(this);
    mTimer.setInterval(1000);
    connect(&mTimer, &QTimer::timeout, this, &ConfirmDlgDownCounter::tick, Qt::DirectConnection);
}

ConfirmDlgDownCounter::ConfirmDlgDownCounter(int seconds, int action, QWidget* parent)
    : ConfirmDlgDownCounter(parent)
{
    for (QWidget* ancestor = parent; ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* dialog = qobject_cast<ConfirmDlg*>(ancestor)) {
            QPointer<ConfirmDlg> guard(dialog);
            // Connected before setTimeout below, so a time of 0 already calls done inside this
            // constructor.
            connect(this, &ConfirmDlgDownCounter::timeout, dialog, [guard, action] {
                if (guard)
                    guard->done(action);
            });
            break;
        }
    }
    setTimeout(seconds);
    start();
}

ConfirmDlgDownCounter::~ConfirmDlgDownCounter() = default;

void ConfirmDlgDownCounter::setTimeout(int seconds)
{
    mSeconds = seconds;
    // A fresh interval gives the new time its full first second.
    if (mTimer.isActive()) {
        mTimer.stop();
        mTimer.start();
    }
    tick();
}

void ConfirmDlgDownCounter::start()
{
    mTimer.start();
}

void ConfirmDlgDownCounter::stop()
{
    mTimer.stop();
}

QString ConfirmDlgDownCounter::text() const
{
    return ui->countDown->text();
}

void ConfirmDlgDownCounter::tick()
{
    // A negative time shows as 00:00 instead of wrapped-around numbers.
    const unsigned s = unsigned(qMax(0, mSeconds));
    const QString hh = QString::asprintf("%02u", (s / 3600) % 24);
    const QString mm = QString::asprintf("%02u", (s / 60) % 60);
    const QString ss = QString::asprintf("%02u", s % 60);
    // 3599 seconds show as 59:59, 3661 as 01:01:01.
    ui->countDown->setText((s / 3600) % 24 > 0 ? hh + QLatin1Char(':') + mm + QLatin1Char(':') + ss
                                               : mm + QLatin1Char(':') + ss);
    if (mSeconds < 1) {
        // Stopped before the signal, so a receiver can start the counter again without being
        // undone here.
        mTimer.stop();
        emit timeout();
    } else {
        --mSeconds;
    }
}
