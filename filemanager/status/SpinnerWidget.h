#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// A turning image over a panel's file list while a request runs. Clicks pass
// through it; it turns only while visible, one step per paint.
// GUI thread only.
class SpinnerWidget : public QWidget
{
    Q_OBJECT
public:
    SpinnerWidget(const QString& imagePath, int intervalMs, unsigned long stepDegrees);

    quint64 angle() const { return m_angle; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onTimeout();

private:
    QTimer m_timer;
    quint64 m_angle = 0;
    quint64 m_step;
    QPixmap m_image;
};
