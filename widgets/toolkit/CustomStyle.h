#pragma once

// The console's application style for its widget windows: the platform's
// default style with its own icons for disabled and hovered controls, and
// the popup of a grouped combo box placed over the combo box itself.
// GUI thread only.

#include <QProxyStyle>

class CustomStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // A null base style means the platform's default one.
    explicit CustomStyle(QStyle* baseStyle = nullptr);

    // Drawn by the base style without the widget.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    // Normal: the pixmap itself. Active: saturation × 0.9, lightness raised by
    // 35 % of what it lacks to white. Disabled: no colour, same lightness,
    // alpha × 0.7. Other modes: the base style's.
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
};
