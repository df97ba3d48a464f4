/*
 * Adapts the base style in three places: controls are drawn without their widget, a grouped combo
 * box gets its popup over itself, and icons for hovered and disabled controls are computed from
 * the normal one. The recolouring goes pixel by pixel through hue, saturation and lightness.
 */
#include "widgets/toolkit/CustomStyle.h"

#include "widgets/toolkit/GroupedComboBox.h"

#include <QImage>
#include <QPixmap>

#include <functional>

namespace {

// Rewrites every pixel through its HSL components (0 to 1).
QPixmap recolour(const QPixmap& pixmap, const std::function<void(qreal& s, qreal& l, qreal& a)>& change)
{
    // This format has four bytes per pixel and colours not multiplied by alpha, so a scan line can
    // be read as QRgb and alpha changed on its own.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = QColor::fromRgba(line[x]);
            qreal h = 0;
            qreal s = 0;
            qreal l = 0;
            qreal a = 0;
            colour.getHslF(&h, &s, &l, &a);
            change(s, l, a);
            // An achromatic pixel keeps having no hue (h is -1).
            line[x] = QColor::fromHslF(h, s, l, a).rgba();
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    // Without the ratio, a 32 pixel wide pixmap meant for 16 logical pixels would be drawn twice
    // as wide.
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

} // namespace

CustomStyle::CustomStyle(QStyle* baseStyle) : QProxyStyle(baseStyle) {}

void CustomStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget*) const
{
    baseStyle()->drawControl(element, option, painter, nullptr);
}

QRect CustomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                  const QWidget* widget) const
{
    // The rectangle is in the combo box's own coordinates, so its origin is the box's top left
    // corner.
    if (control == CC_ComboBox && subControl == SC_ComboBoxListBoxPopup && widget
        && qobject_cast<const GroupedComboBox*>(widget))
        return QRect(0, 0, widget->width(), widget->height());
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QPixmap CustomStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const
{
    switch (mode) {
    case QIcon::Normal:
        return pixmap;
    case QIcon::Active:
        // A lightness of 0.4 becomes 0.4 + 0.6 * 0.35 = 0.61 and white stays at 1, so the range is
        // never left.
        return recolour(pixmap, [](qreal& s, qreal& l, qreal&) {
            s *= 0.9;
            l += (1.0 - l) * 0.35;
        });
    case QIcon::Disabled:
        return recolour(pixmap, [](qreal& s, qreal&, qreal& a) {
            s = 0;
            a *= 0.7;
        });
    case QIcon::Selected:
        break;
    }
    return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}
