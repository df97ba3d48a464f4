#pragma once

#include <QGraphicsDropShadowEffect>
#include <QPixmap>

// The drop shadow of an opaque rectangular widget (the action bar), blurred
// once per widget size and kept: a repaint, such as the remote screen
// changing under the bar, draws the kept shadow and then the widget as it
// paints itself, with no blur and no picture of the widget made.
class BarShadowEffect : public QGraphicsDropShadowEffect
{
public:
    explicit BarShadowEffect(QObject* parent = nullptr);

    // How often a shadow was blurred.
    int blurs() const { return mBlurs; }

protected:
    void draw(QPainter* painter) override;

private:
    void blur(const QSize& size, qreal pixelRatio);

    QPixmap mShadow; // of a widget of mShadowFor, placed at the effect's bounds
    QSize mShadowFor;
    int mBlurs = 0;
};
